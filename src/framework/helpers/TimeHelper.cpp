/*
 * Takes milliseconds from the shared Clock, derives whole seconds from them, and hands the
 * formatting of a duration to Utils.
 */
#include "framework/helpers/TimeHelper.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "framework/helpers/Utils.h"

namespace paddock {

int64_t TimeHelper::ClientNow() {
    return Clock::Get().NowMs();
}

int64_t TimeHelper::ClientNowSeconds() {
    return ClientNow() / 1000;
}

int64_t TimeHelper::Now() {
    return ClientNow();
}

std::string TimeHelper::ToTimeFormat(float time) {
    return Utils::GetTimeMS(ToInt(time));
}

} // namespace paddock
