/*
 * Maps a share of time to a share of movement by a formula for each ease, with both ends pinned to
 * 0 and 1.
 */
#include "engine/animation/Ease.h"

namespace paddock {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    if (t <= 0 || t >= 1)
        return Clamp01(t);

    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * kPi)) / 2;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InBack:
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
        // Mirrors `InBack`, which gives about -0.088 at t = 0.5, so this gives about 1.088 there
        // and overshoots before it settles.
        return 1 - Eased(Ease::InBack, rest);
    }
    return t;
}

} // namespace paddock
