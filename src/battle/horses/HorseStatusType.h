#pragma once

namespace paddock {

/// The expressions that a horse's bubble can show, in the order of the horse's template.
enum class HorseStatusType {
    NONE,
    SLEEP,
    HUNGRY,
    HAPPY,
    LOVE,
    FUCK,
    STUN,
    TALK,
    REPAIR,
    THINK,
    SWEAT,
    ANGRY,
    FEAR,
    TOY,
    ROAST,
    ENDURE,
    SORRY,
};

} // namespace paddock
