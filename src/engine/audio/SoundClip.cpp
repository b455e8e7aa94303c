/*
 * Finds a baked sound by its stem, checks its bytes and works out its length without decoding any
 * audio. Load reads the whole file, hands it to ProblemOf, and turns a non-empty answer into a
 * ContentError that names the file. ProblemOf walks the pages from end to end and then asks
 * Duration, so the length that Load stores is above zero.
 */
#include "engine/audio/SoundClip.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/assets/Assets.h"

namespace paddock {
namespace {

// The length is given because the mark ends in a zero byte, which a plain literal would lose.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::string_view kHeaderMark = "\1vorbis";
constexpr size_t kSamplesSoFarOffset = 6;
// Counted from the start of kHeaderMark, unlike the other offsets, which count from the start of a
// page.
constexpr size_t kRateOffset = 12;
constexpr size_t kFlagsOffset = 5;
constexpr size_t kSegmentCountOffset = 26;
constexpr size_t kPageHeader = 27;
constexpr unsigned char kLastPageFlag = 4;

// Lowest byte first, so 44 AC 00 00 reads as 44100; bytes past the end count as zero.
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

std::string SoundClip::ProblemOf(std::string_view bytes) {
    if (bytes.empty())
        return "is empty";
    // Each page says how long it is; the last one is marked so, and the stream ends with it.
    size_t page = 0;
    unsigned char flags = 0;
    while (page < bytes.size()) {
        if (bytes.substr(page, kPageMark.size()) != kPageMark || bytes.size() < page + kPageHeader)
            return fmt::format("holds no sound page at byte {}", page);
        flags = static_cast<unsigned char>(bytes[page + kFlagsOffset]);
        const auto segments = static_cast<unsigned char>(bytes[page + kSegmentCountOffset]);
        size_t end = page + kPageHeader + segments;
        // The segment table must lie within the bytes before the loop reads it. Two segments of
        // 255 and 10 bytes put the next page 27 + 2 + 265 = 294 bytes further on.
        if (end > bytes.size())
            return "is cut short";
        for (size_t i = 0; i < segments; ++i)
            end += static_cast<unsigned char>(bytes[page + kPageHeader + i]);
        if (end > bytes.size())
            return "is cut short";
        page = end;
    }
    if ((flags & kLastPageFlag) == 0)
        return "is cut short";
    if (Duration(bytes) <= 0)
        return "is not a sound";
    return {};
}

std::shared_ptr<SoundClip> SoundClip::Load(std::string_view address) {
    auto clip = std::make_shared<SoundClip>();
    clip->name = std::filesystem::path(address).stem().string();
    const std::string baked = "sounds/" + clip->name;
    clip->file = Assets::Get().Locate(baked, ".ogg");
    const std::string bytes = Assets::Get().Read(baked, ".ogg");
    if (const std::string problem = ProblemOf(bytes); !problem.empty())
        throw ContentError(fmt::format("{}: {}", clip->file.string(), problem));
    clip->seconds = Duration(bytes);
    return clip;
}

} // namespace paddock
