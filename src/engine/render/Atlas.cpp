#include "engine/render/Atlas.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/render/PngRows.h"
#include "engine/render/Texture.h"

namespace paddock {
namespace {

constexpr int kLargestPage = 8192;
constexpr std::size_t kPageNumbers = 2;
constexpr std::size_t kSpriteNumbers = 12;

/// A page that stays on disk until it is drawn.
class AtlasPage final : public Texture {
public:
    /// Room for the white rows, far enough below the art not to show in it when it is drawn small.
    static constexpr int kSpareRows = 8;

    AtlasPage(std::filesystem::path file, int width, int height)
        : Texture(width, height + kSpareRows), mFile(std::move(file)) {}

    bool IsDrawnReduced() const override { return true; }

    /// A page that cannot be read is logged, and its sprites stay blank.
    std::shared_ptr<const Bitmap> Pixels() const override {
        auto pixels = std::make_shared<Bitmap>();
        if (!Guarded("an atlas page", [&] { *pixels = Decode(); }))
            *pixels = Bitmap(Width(), Height());
        PaintWhiteRows(*pixels);
        return pixels;
    }

    /// Pages are mostly drawn at half their size or less, and whole they would take four times the memory for a
    /// moment.
    Bitmap HalvedPixels() const override {
        Bitmap half;
        if (Guarded("an atlas page", [&] { half = DecodeHalved(); }))
            return half;
        return Texture::HalvedPixels();
    }

    /// A page drawn at its own size in a few places only is kept so there and smaller elsewhere.
    Bitmap PixelsWithin(const PixelRect& area) const override {
        Bitmap within;
        if (Guarded("an atlas page", [&] { within = DecodeWithin(area); }))
            return within;
        return Texture::PixelsWithin(area);
    }

    /// A page is as large as a few screens of pixels: a window uploads it a band of rows at a time.
    void EachRow(RowTaker& taker) const override {
        bool isRead = false;
        Guarded("an atlas page", [&] {
            isRead = ReadRows(Height(), [&](int y, const std::vector<Pixel>& row) { taker.Take(y, row.data()); });
        });
        if (!isRead)
            Texture::EachRow(taker);
    }

private:
    Bitmap Decode() const {
        Bitmap pixels = Bitmap::Load(mFile, kSpareRows);
        if (pixels.Width() != Width() || pixels.Height() != Height())
            throw ContentError(mFile.string() + " is not the size that its atlas says");
        for (int y = Height() - kSpareRows; y < Height(); ++y)
            std::copy_n(pixels.Row(y - 1), Width(), pixels.Row(y));
        return pixels;
    }

    /// What `Pixels` would give, halved, read a row at a time.
    Bitmap DecodeHalved() const {
        Bitmap half(std::max(Width() / 2, 1), std::max(Height() / 2, 1));
        std::vector<Pixel> above(static_cast<std::size_t>(Width()));
        const bool isRead = ReadRows(Height(), [&](int y, const std::vector<Pixel>& row) {
            if (y % 2 == 0) {
                above = row;
                // A last row without a partner below is halved with itself.
                if (y + 1 == Height() && y / 2 < half.Height())
                    Bitmap::HalveRows(above.data(), row.data(), Width(), half.Row(y / 2));
            } else {
                Bitmap::HalveRows(above.data(), row.data(), Width(), half.Row(y / 2));
            }
        });
        return isRead ? half : Pixels()->Halved();
    }

    /// What `Pixels` would give within an area, read a row at a time down to the area's last row.
    Bitmap DecodeWithin(const PixelRect& area) const {
        Bitmap within(area.Width(), area.Height());
        const bool isRead = ReadRows(area.bottom, [&](int y, const std::vector<Pixel>& row) {
            if (y >= area.top)
                std::copy_n(row.begin() + area.left, area.Width(), within.Row(y - area.top));
        });
        return isRead ? within : Pixels()->Cut(area);
    }

    /// Hands over the first rows of what `Pixels` would give, one at a time: the art's rows, its last row again in the
    /// spare rows, and the white rows. False, with nothing handed over, for a file not baked as the game bakes it.
    template <class Take>
    bool ReadRows(int rows, Take take) const {
        std::optional<PngRows> file;
        try {
            file.emplace(mFile);
        } catch (const std::runtime_error&) {
            return false;
        }
        if (file->Width() != Width() || file->Height() + kSpareRows != Height())
            throw ContentError(mFile.string() + " is not the size that its atlas says");
        std::vector<Pixel> row(static_cast<std::size_t>(Width()));
        for (int y = 0; y < rows; ++y) {
            if (y < file->Height())
                file->Read(row.data());
            else if (y >= Height() - kWhiteRows)
                std::ranges::fill(row, kWhitePixel);
            take(y, row);
        }
        return true;
    }

    std::filesystem::path mFile;
};

/// What follows a line's first word: a name, which may hold spaces, and then so many numbers.
struct Entry {
    Entry(std::span<const std::string_view> words, std::size_t count) {
        if (words.size() < count + 2)
            throw std::invalid_argument(fmt::format("a name and {} numbers should follow", count));
        name = fmt::to_string(fmt::join(words.subspan(1, words.size() - count - 1), " "));
        for (const std::string_view word : words.last(count))
            numbers.push_back(TextForm<float>::Parse(word));
    }

    Vec2 Pair(std::size_t first) const { return {numbers[first], numbers[first + 1]}; }

    std::string name;
    std::vector<float> numbers;
};

Atlas::Page ReadPage(const Entry& entry, const std::filesystem::path& folder) {
    const int width = ToInt(entry.numbers[0]);
    const int height = ToInt(entry.numbers[1]);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestPage)
        throw std::invalid_argument("no page can be that size");
    return {folder / entry.name, width, height};
}

/// White throughout, so that a stand-in is drawn in its image's colour and a panel still lies under its words.
class PlainPage final : public Texture {
public:
    PlainPage() : Texture(1, 1 + kWhiteRows) {}

    bool IsDrawnReduced() const override { return false; }

    std::shared_ptr<const Bitmap> Pixels() const override {
        auto pixels = std::make_shared<Bitmap>(Width(), Height());
        for (int y = 0; y < Height(); ++y)
            std::fill_n(pixels->Row(y), Width(), kWhitePixel);
        return pixels;
    }
};

struct DamagedAtlases {
    std::set<std::string, std::less<>> addresses;
    std::shared_ptr<const Texture> plain = std::make_shared<PlainPage>();
};

Sprite::Cut ReadCut(const Entry& entry, const Texture& page) {
    const std::vector<float>& numbers = entry.numbers;
    const Sprite::Cut cut{{entry.Pair(0), entry.Pair(0) + entry.Pair(2)},
                          entry.Pair(4),
                          entry.Pair(6),
                          {numbers[8], numbers[9], numbers[10], numbers[11]}};
    const Rect whole{{}, {page.Width(), page.Height() - AtlasPage::kSpareRows}};
    if (cut.pixels.Intersection(whole) != cut.pixels || !(cut.size.x > 0 && cut.size.y > 0))
        throw std::invalid_argument("the sprite is empty or does not lie on its page");
    return cut;
}

} // namespace

std::shared_ptr<Atlas> Atlas::Load(std::string_view address) {
    const std::string withExtension = std::string(address).append(kExtension);
    return Read(Assets::Get().Locate(withExtension, kExtension), Assets::Get().Read(withExtension, kExtension));
}

std::shared_ptr<Atlas> Atlas::Read(const std::filesystem::path& file, std::string_view text) {
    std::string folders = file.stem().string();
    std::ranges::replace(folders, '.', '/');

    auto atlas = std::make_shared<Atlas>();
    std::shared_ptr<const Texture> page;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            continue;
        try {
            if (words[0] == "page") {
                const Page& read = atlas->mPages.emplace_back(ReadPage(Entry(words, kPageNumbers), file.parent_path()));
                page = std::make_shared<AtlasPage>(read.file, read.width, read.height);
            } else if (words[0] == "sprite" && page) {
                const Entry entry(words, kSpriteNumbers);
                atlas->mSprites[entry.name] =
                    std::make_shared<Sprite>(folders + '/' + entry.name, page, ReadCut(entry, *page));
            } else {
                throw std::invalid_argument("this is neither a page nor a sprite on one");
            }
        } catch (const std::invalid_argument& error) {
            throw ContentError(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
        }
    }
    return atlas;
}

void Atlas::MarkDamaged(std::string_view address) {
    Single<DamagedAtlases>().addresses.emplace(Assets::WithoutExtension(address));
}

bool Atlas::IsDamaged(std::string_view address) {
    return Single<DamagedAtlases>().addresses.contains(Assets::WithoutExtension(address));
}

SpritePtr Atlas::StandIn(std::string address) {
    return std::make_shared<Sprite>(std::move(address), Single<DamagedAtlases>().plain,
                                    Sprite::Cut{.pixels = {{0, 0}, {1, 1}}, .size = {1, 1}});
}

SpritePtr Atlas::Find(const StringMap<SpritePtr>& sprites, std::span<const std::string_view> path) {
    auto found = sprites.find(fmt::to_string(fmt::join(path.last(2), "/")));
    if (found == sprites.end())
        found = sprites.find(path.back());
    return found == sprites.end() ? nullptr : found->second;
}

} // namespace paddock
