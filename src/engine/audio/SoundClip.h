#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace paddock {

/// A baked effect or piece of music. It is found by the stem of its address, so "Sound/win.mp3" and "Sound/win" are
/// the same clip. Only a device that plays it decodes it.
struct SoundClip {
    /// Throws `ContentError` for a sound that is missing or broken.
    static std::shared_ptr<SoundClip> Load(std::string_view address);
    /// What is wrong with a baked file's bytes, or nothing if they are a whole Ogg Vorbis stream: one that is cut
    /// short, or has lost its first pages, is none.
    static std::string ProblemOf(std::string_view bytes);

    std::string name; ///< "win"
    std::filesystem::path file;
    float seconds = 0;
};

} // namespace paddock
