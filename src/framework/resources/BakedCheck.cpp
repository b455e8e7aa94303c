/*
 * Checks the baked files against the ledger that lists them and collects a readable text for each
 * problem. `CheckBakedFiles` walks the ledger, finds each file among the roots and tests it by its
 * kind: an atlas is read and its pages examined, a sound is handed to `SoundClip`, and other files
 * just have to exist. `CheckInstalledBakedFiles` runs this for the installed game and stores the
 * texts that `BakedFindings` returns. Atlases that are missing or unreadable are also reported to
 * `Atlas` as damaged.
 */
#include "framework/resources/BakedCheck.h"

#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/assets/Assets.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Facility.h"
#include "engine/core/Strings.h"
#include "engine/render/Atlas.h"

namespace paddock {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedger = "ledger.txt";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// A chunk's length, type and check, around its data.
constexpr size_t kChunkFrame = 12;
constexpr size_t kHeaderLength = 13;

struct Findings {
    std::vector<std::string> texts;
};

// Does not report failure: a file whose size cannot be told gives an empty string, and bytes that
// cannot be read stay zero. `PageProblem` calls either one no picture.
std::string ReadBytes(const fs::path& file) {
    std::error_code unreadable;
    const auto size = fs::file_size(file, unreadable);
    std::string bytes(unreadable ? 0 : size, '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

// The caller makes sure that four bytes follow `at`. The cast matters where `char` is signed: a
// byte of 0x89 would otherwise turn negative and overwrite the higher bits. The bytes 0, 0, 1, 0
// give 256.
std::uint32_t BigEndian(std::string_view bytes, size_t at) {
    std::uint32_t number = 0;
    for (size_t i = 0; i < 4; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// What is wrong with a page, or nothing if it is a whole PNG of that size: every chunk there and intact, up to the
/// last.
std::string PageProblem(std::string_view bytes, int width, int height) {
    if (!bytes.starts_with(kPngSignature))
        return "is no picture";
    size_t chunk = kPngSignature.size();
    for (bool isFirst = true;; isFirst = false) {
        // Even an empty chunk takes 12 bytes, so this has to hold before the length can be read.
        if (bytes.size() < chunk + kChunkFrame)
            return "is cut short";
        const std::uint32_t length = BigEndian(bytes, chunk);
        // Subtracts what is already known to fit instead of adding the length, because that sum
        // could wrap where `size_t` has 32 bits.
        if (bytes.size() - chunk - kChunkFrame < length)
            return "is cut short";
        const std::string_view type = bytes.substr(chunk + 4, 4);
        // A PNG chunk's check covers its type and data but not its length. The check itself
        // follows them, at 8 + length from the chunk's start.
        const std::string_view checked = bytes.substr(chunk + 4, 4 + length);
        if (crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()) !=
            BigEndian(bytes, chunk + 8 + length))
            return fmt::format("is damaged at byte {}", chunk);
        if (isFirst) {
            if (type != "IHDR" || length < kHeaderLength)
                return "is no picture";
            // The data begins 8 bytes into the chunk, after length and type, with the width first
            // and the height 4 bytes on.
            const std::uint32_t ownWidth = BigEndian(bytes, chunk + 8);
            const std::uint32_t ownHeight = BigEndian(bytes, chunk + 12);
            if (ownWidth != static_cast<std::uint32_t>(width) || ownHeight != static_cast<std::uint32_t>(height))
                return fmt::format("is {}x{}, where its atlas says {}x{}", ownWidth, ownHeight, width, height);
        }
        // The first chunk starts at 8, behind the signature. With 13 bytes of data it takes 25, so
        // the second starts at 33.
        chunk += kChunkFrame + length;
        if (type == "IEND")
            return {};
    }
}

/// Adds what is wrong with an atlas and its pages, and marks it damaged if it cannot be read.
void CheckAtlas(const fs::path& file, std::string_view address, std::vector<std::string>& findings) {
    std::shared_ptr<Atlas> atlas;
    try {
        atlas = Atlas::Read(file, ReadBytes(file));
    } catch (const std::exception& error) {
        // Only a failed read marks the atlas. Problems with its pages are listed below without
        // marking it.
        Atlas::MarkDamaged(address);
        findings.emplace_back(error.what());
        return;
    }
    for (const Atlas::Page& page : atlas->Pages()) {
        std::error_code absent;
        const std::string problem = fs::is_regular_file(page.file, absent)
                                        ? PageProblem(ReadBytes(page.file), page.width, page.height)
                                        : "is missing";
        if (!problem.empty())
            findings.push_back(fmt::format("{}: {}", page.file.string(), problem));
    }
}

/// Where the game reads a baked file, if anywhere.
std::optional<fs::path> Locate(const std::vector<fs::path>& roots, const std::string& address) {
    // The first root that has the file wins, so the copy that gets checked may lie outside the
    // baked folder.
    for (const fs::path& root : roots) {
        std::error_code absent;
        if (fs::is_regular_file(root / address, absent))
            return root / address;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> CheckBakedFiles(const fs::path& baked, const std::vector<fs::path>& roots) {
    std::error_code absent;
    if (!fs::is_regular_file(baked / kLedger, absent))
        return {fmt::format("{}: is missing, so the baked files cannot be told whole; bake them again",
                            (baked / kLedger).string())};

    std::vector<std::string> findings;
    const std::string ledger = ReadBytes(baked / kLedger);
    // Each line: the job, a hash of what it was made from, and the files that it made.
    for (const std::string_view line : Split(ledger, '\n')) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        // The first two cells are not files. A line with fewer than three cells, such as an empty
        // one at the end, adds nothing.
        for (size_t i = 2; i < cells.size(); ++i) {
            const std::string address(cells[i]);
            const fs::path extension = fs::path(address).extension();
            const bool isAtlas = extension == Atlas::kExtension;
            // Pages are read with their atlas, and templates with the other templates.
            if (extension == ".png")
                continue;
            const std::optional<fs::path> file = Locate(roots, address);
            if (!file) {
                if (isAtlas)
                    Atlas::MarkDamaged(address);
                findings.push_back(fmt::format("{}: is missing", (baked / address).string()));
            } else if (isAtlas) {
                CheckAtlas(*file, address, findings);
            } else if (extension == ".ogg") {
                if (const std::string problem = SoundClip::ProblemOf(ReadBytes(*file)); !problem.empty())
                    findings.push_back(fmt::format("{}: {}", file->string(), problem));
            }
        }
    }
    return findings;
}

void CheckInstalledBakedFiles() {
    const std::vector<fs::path> installed = Assets::InstalledRoots();
    // Compares the last part of each root's path, so the folder is found wherever the game is
    // installed.
    const auto baked = std::ranges::find(installed, fs::path("baked"), &fs::path::filename);
    Single<Findings>().texts = baked == installed.end() ? std::vector<std::string>{"the game has no baked folder"}
                                                        : CheckBakedFiles(*baked, Assets::Get().Roots());
}

// The list is empty before `CheckInstalledBakedFiles` has run as well as after a run without
// findings. The reference stays valid, but the next run replaces its contents.
const std::vector<std::string>& BakedFindings() {
    return Single<Findings>().texts;
}

} // namespace paddock
