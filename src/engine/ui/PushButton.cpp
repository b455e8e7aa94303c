/*
 * Turns a tap into the template's handler and then the signal, with the node's name standing in
 * for an empty argument.
 */
#include "engine/ui/PushButton.h"

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(PushButton)

void PushButton::Click() {
    if (!IsInteractable())
        return;
    const std::string& argument = mArgument.empty() ? GetNode().Name() : mArgument;
    // "2.5" passes 2.5; text that spells no number passes 1 for "true" and otherwise 0.
    Raise(mClick, argument, ParseNumber<float>(argument).value_or(argument == "true"));
    Clicked.Emit();
}

} // namespace paddock
