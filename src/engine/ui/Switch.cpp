/*
 * Keeps a switch's state, its two marks and its group in step. Taps and calls from code meet in
 * Set, which turns the others off first.
 */
#include "engine/ui/Switch.h"

#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(Switch)
REGISTER_CLASS(SwitchGroup)

void Switch::OnClick(const PointerEvent&) {
    const Ref<SwitchGroup> group = GetNode().GetAbove<SwitchGroup>();
    // Without AllowsNone, a tap on the group's lit switch does nothing; SetOn is not held to that.
    if (IsInteractable() && (!mOn || !group || group->AllowsNone()))
        SetOn(!mOn);
}

void Switch::Set(bool on, bool raise) {
    if (std::exchange(mOn, on) == on)
        return;
    if (const Ref<SwitchGroup> group = GetNode().GetAbove<SwitchGroup>(); group && on) {
        for (const Ref<Switch>& other : group->GetNode().GetAllBelow<Switch>()) {
            // A switch whose nearest group is a nested one belongs to that group and is left
            // alone.
            if (other != this && other->GetNode().GetAbove<SwitchGroup>() == group)
                other->Set(false, raise);
        }
    }
    ShowState();
    if (raise) {
        Raise(mChange, GetNode().Name(), on);
        Changed.Emit(on);
    }
}

void Switch::ShowState() const {
    if (mOnMark)
        mOnMark->SetActive(mOn);
    if (mOffMark)
        mOffMark->SetActive(!mOn);
}

} // namespace paddock
