#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/ui/Image.h"

namespace paddock {

/// Of anything with `Alpha` and `SetAlpha`: a graphic, a group, a sprite in the world.
template <class Target>
Tween TweenFade(Target& target, float to, float seconds) {
    return TweenProperty(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
}

/// Of anything with `GetColor` and `SetColor`.
template <class Target>
Tween TweenColor(Target& target, Color to, float seconds) {
    return TweenProperty(
        target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, to,
        seconds);
}

inline Tween TweenFill(Image& image, float to, float seconds) {
    return TweenProperty(
        image, [&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, to,
        seconds);
}

} // namespace paddock
