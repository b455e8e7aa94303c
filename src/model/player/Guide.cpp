#include "model/player/Guide.h"

namespace paddock {
namespace {

Guide* current = nullptr;

} // namespace

Guide& Guide::Instance() {
    static Guide none;
    return current ? *current : none;
}

Guide::~Guide() {
    if (current == this)
        current = nullptr;
}

void Guide::Install(Guide* guide) {
    current = guide;
}

} // namespace paddock
