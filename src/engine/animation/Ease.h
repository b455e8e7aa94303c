#pragma once

#include "engine/core/Describe.h"

namespace paddock {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, OutCubic, InQuint, InBack, OutBack };
DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, OutCubic, InQuint, InBack, OutBack)

/// How far along a movement is when the share `t` of its time has passed.
float Eased(Ease ease, float t);

} // namespace paddock
