/*
 * Records each start in a queue of at most 4096 entries, numbering voices onwards as old ones drop
 * off.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

#include "engine/audio/SoundClip.h"

namespace paddock {

constexpr size_t kRemembered = 4096;

int SilentAudio::TimesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(mPlayed, name, &Playing::name));
}

Audio::Voice SilentAudio::Start(const SoundClip& clip, float volume, bool loop) {
    if (mPlayed.size() == kRemembered) {
        mPlayed.pop_front();
        ++mFirstVoice;
    }
    mPlayed.push_back({clip.name, volume, loop});
    // The 4097th start drops voice 0, so this gives 1 + 4096 - 1 = 4096.
    return mFirstVoice + std::ssize(mPlayed) - 1;
}

} // namespace paddock
