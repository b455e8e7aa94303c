#include "framework/dialogs/Settling.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Facility.h"

namespace paddock {
namespace {

double Now() {
    return Clock::Exists() ? Clock::Get().UnscaledTime() : 0;
}

struct LastUncovered {
    double time = -std::numeric_limits<double>::infinity();
};

} // namespace

void Settling::Uncovered() {
    Single<LastUncovered>().time = Now();
}

void Settling::Arrived() {
    mArrivedAt = Now();
}

bool Settling::AdmitsPress() const {
    return Now() - std::max(mArrivedAt, Single<LastUncovered>().time) >= kSeconds;
}

} // namespace paddock
