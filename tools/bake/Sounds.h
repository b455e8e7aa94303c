#pragma once

#include "bake/Plan.h"

namespace paddock::bake {

/// Adds a job for each score sounds/NAME.abc, which writes sounds/NAME.ogg. Comment lines of the score steer it:
///
///     %peak -6          the level of its loudest sample, in dB below full scale
///     %loop 72          a loop of so many seconds: what rings on after the end is mixed into the start
///     %length 0.4       an effect fades out by then, instead of when it falls silent
///     %room 0.3         how much reverberation, 0 to 1
///     %sox pitch 300    effects applied to the rendered instruments
void PlanSounds(Plan& plan);

} // namespace paddock::bake
