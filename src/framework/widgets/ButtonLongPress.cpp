/*
 * Turns pointer presses into either a click or a long press followed by its release. Pressing
 * starts a timer; if it runs out before the release, held is set and the long press is raised, and
 * the release reads held to choose its event. Bound handlers run before the matching signal.
 */
#include "framework/widgets/ButtonLongPress.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace paddock {

REGISTER_CLASS(ButtonLongPress)

void ButtonLongPress::OnPointerDown(const PointerEvent&) {
    Show(mPressedSprite);
    held = false;
    mHolding.Stop();
    mHolding = After(holdTime, [this] { OnLongPress(); });
}

void ButtonLongPress::OnLongPress() {
    Show(mPressedSprite);
    held = true;
    Raise(onLongPress, LongPressed);
}

void ButtonLongPress::OnPointerUp(const PointerEvent&) {
    Show(mNormalSprite);
    // Without this, a quick tap would still raise a long press after the release.
    mHolding.Stop();
    if (held)
        Raise(onUpPress, UpPressed);
    else
        Raise(onClick, Clicked);
}

void ButtonLongPress::OnPointerEnter(const PointerEvent&) {
    // Without a bound handler isEnter is not set either, so IsPointerOver stays false.
    if (onEnterEvent.empty())
        return;
    Show(mPressedSprite);
    isEnter = true;
    Raise(onEnterEvent, Entered);
}

void ButtonLongPress::OnPointerExit(const PointerEvent&) {
    if (onExitEvent.empty())
        return;
    Show(mNormalSprite);
    isEnter = false;
    Raise(onExitEvent, Exited);
}

void ButtonLongPress::Show(const SpritePtr& sprite) const {
    if (sprite)
        GetNode().Get<Image>()->SetSprite(sprite);
}

void ButtonLongPress::Raise(const std::vector<Handler>& handlers, const Signal<>& signal) const {
    for (const Handler& handler : handlers)
        handler({.sender = &GetNode(), .name = GetNode().Name()});
    signal.Emit();
}

} // namespace paddock
