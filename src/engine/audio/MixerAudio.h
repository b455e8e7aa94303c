#pragma once

#include "engine/audio/Audio.h"

namespace paddock {

/// Plays through SDL2_mixer. Null if the machine has no sound device.
std::unique_ptr<Audio> OpenMixerAudio();

} // namespace paddock
