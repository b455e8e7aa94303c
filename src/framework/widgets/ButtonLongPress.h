#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace paddock {

/// A button that tells a click from a press-and-hold. A template binds handlers to its events, and code connects to
/// the signals that follow them.
class ButtonLongPress final : public Component, public PressHandler, public HoverHandler, public ClickHandler {
public:
    void SetHoldTime(float seconds) { holdTime = seconds; }
    void OnLongPress();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Keeps the click from whatever the button stands on.
    void OnClick(const PointerEvent&) override {}

    bool IsPointerOver() const { return isEnter; }

    /// Let go before the hold time.
    Signal<> Clicked;
    Signal<> LongPressed;

    /// Let go after a long press.
    Signal<> UpPressed;

    /// These two are raised only if the template has bound a handler to the event.
    Signal<> Entered;
    Signal<> Exited;

private:
    void Show(const SpritePtr& sprite) const;
    void Raise(const std::vector<Handler>& handlers, const Signal<>& signal) const;

    float holdTime = 0.02f;
    bool held = false;
    bool isEnter = false;
    std::vector<Handler> onClick;
    std::vector<Handler> onLongPress;
    std::vector<Handler> onUpPress;
    std::vector<Handler> onEnterEvent;
    std::vector<Handler> onExitEvent;
    SpritePtr mNormalSprite;
    SpritePtr mPressedSprite;
    Routine mHolding;

    DESCRIBE(ButtonLongPress, Component, holdTime, onClick, onLongPress, onUpPress, onEnterEvent, onExitEvent,
             mNormalSprite, mPressedSprite)
};

} // namespace paddock
