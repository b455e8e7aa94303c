/*
 * Turns the label picked in the chooser into a new action at the end of the list.
 */
#include "combat/actions/EventData.h"

#include <stdexcept>

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(EventData)

void EventData::AddAction() {
    if (ActionTypeName == kNoActionChosen)
        return;
    const ActionAttribute& chosen = ActionAttribute::Find(ActionTypeName);
    if (!chosen.createWithReason)
        throw std::invalid_argument("an action labelled " + ActionTypeName + " cannot be added to a list");
    ActionList.push_back(chosen.createWithReason(mReason));
    // Without the reset, a second call would append another action of the same class.
    ActionTypeName = kNoActionChosen;
}

} // namespace paddock::inline Velmo::Combat
