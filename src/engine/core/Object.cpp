/*
 * Ties routines to the lifetime of the object that starts them: one shared token marks the object
 * as alive, and once it is gone handles read as empty and Run starts nothing.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Routines.h"

namespace paddock {
namespace {

Task<> CallLater(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("an empty " + TypeName(refType) + " was used");
}

Object::~Object() {
    Expire();
}

Routine Object::Run(Task<> task) {
    if (!mLife)
        return {};
    mHasRoutines = true;
    return Routines::Get().Start(*this, std::move(task));
}

Routine Object::After(float seconds, std::function<void()> action) {
    return Run(CallLater(seconds, std::move(action)));
}

void Object::StopRoutines() {
    if (std::exchange(mHasRoutines, false) && Routines::Exists())
        Routines::Get().StopAllOf(*this);
}

void Object::Expire() {
    // The token goes first, so code that runs while the routines are torn down already sees this
    // object as gone.
    mLife.reset();
    StopRoutines();
}

} // namespace paddock
