/*
 * Opens the mixer if asked and falls back to SilentAudio, so the caller never gets null.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"

namespace paddock {

std::unique_ptr<Audio> Audio::Open(bool useDevice) {
    std::unique_ptr<Audio> device = useDevice ? OpenMixerAudio() : nullptr;
    return device ? std::move(device) : std::make_unique<SilentAudio>();
}

} // namespace paddock
