#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Facility.h"

namespace paddock {

struct SoundClip;

/// Where sound comes out: one piece of music and many overlapping effects. `SoundPlayer` is what the game uses.
class Audio : public Facility<Audio> {
public:
    /// Names one playing of a clip. Once that has ended, calls that name it do nothing.
    using Voice = std::int64_t;

    /// The machine's sound device if it is wanted and there is one, and otherwise a `SilentAudio`.
    static std::unique_ptr<Audio> Open(bool useDevice);

    virtual ~Audio() = default;

    virtual Voice Start(const SoundClip& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
};

} // namespace paddock
