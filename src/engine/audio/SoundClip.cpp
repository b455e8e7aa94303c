#include "engine/audio/SoundClip.h"

#include <cstdint>

#include "engine/assets/Assets.h"

namespace paddock {
namespace {

constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::string_view kHeaderMark = "\1vorbis";
constexpr size_t kSamplesSoFarOffset = 6;
constexpr size_t kRateOffset = 12;

std::uint32_t ReadNumber(std::string_view bytes, size_t offset) {
    std::uint32_t number = 0;
    for (size_t i = 0; i < 4 && offset + i < bytes.size(); ++i)
        number |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return number;
}

/// An Ogg Vorbis file's first page gives its sample rate, and its last page the number of samples. Zero if it is none.
float Duration(std::string_view bytes) {
    const size_t header = bytes.find(kHeaderMark);
    if (!bytes.starts_with(kPageMark) || header == bytes.npos)
        return 0;
    const auto rate = static_cast<float>(ReadNumber(bytes, header + kRateOffset));
    const auto samples = static_cast<float>(ReadNumber(bytes, bytes.rfind(kPageMark) + kSamplesSoFarOffset));
    return rate > 0 ? samples / rate : 0;
}

} // namespace

std::shared_ptr<SoundClip> SoundClip::Load(std::string_view address) {
    auto clip = std::make_shared<SoundClip>();
    clip->name = std::filesystem::path(address).stem().string();
    const std::string baked = "sounds/" + clip->name;
    clip->file = Assets::Get().Locate(baked, ".ogg");
    clip->seconds = Duration(Assets::Get().Read(baked, ".ogg"));
    if (clip->seconds <= 0)
        throw ContentError(clip->file.string() + " is not a sound");
    return clip;
}

} // namespace paddock
