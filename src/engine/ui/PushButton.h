#pragma once

#include "engine/ui/Control.h"

namespace paddock {

/// Makes its node's rectangle tappable. The template's `click` handler is given `argument`, or without one the node's
/// name: as text, or as the number that it spells. A handler may take the `Node&` instead.
class PushButton final : public Control, public ClickHandler {
public:
    PushButton() : Control(true) {}

    /// Raised after the template's handler.
    Signal<> Clicked;

    /// Acts as a tap would, if it is interactable.
    void Click();
    void OnClick(const PointerEvent&) override { Click(); }

private:
    Handler mClick;
    std::string mArgument;

    DESCRIBE(PushButton, Control, mClick, mArgument)
};

} // namespace paddock
