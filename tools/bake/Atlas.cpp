/*
 * Packs sprite drawings into PNG pages with a text index beside them, and draws a preview sheet.
 * PlanAtlases groups the plan's sprites by atlas and adds one job per group; the drawing waits
 * until a job's function is called. That function sorts its sprites, gives each one a box on a
 * page, and only then draws. Layout runs on one thread, so the parallel drawing that follows reads
 * finished boxes and the same sprites give the same pages.
 */
#include "bake/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/Files.h"
#include "bake/Parallel.h"

namespace paddock::bake {
namespace {

// Stands first in the inputs of each atlas job, so changing it changes their hashes and has the
// atlases made again. Change it when the packing or the output format changes though the sprites
// do not.
constexpr std::string_view kRevision = "atlas 2";
constexpr int kPageSize = 2048;
// Pixels kept free on each side of a sprite, so neighbours lie at least 4 apart.
constexpr int kMargin = 2;

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rounds to the nearest pixel but never below 1: 10.4 units at 2 pixels per unit are 20.8, so 21.
// The position stays 0 0 until Page::Add picks one.
Box PixelSize(const SpriteDrawing& sprite) {
    const auto pixels = [&](float units) {
        return std::max(1, static_cast<int>(std::lround(units * sprite.pixelsPerUnit)));
    };
    return {0, 0, pixels(sprite.width), pixels(sprite.height)};
}

/// A page's width or height: even, so that a window can keep it at exactly half its size.
int Even(int pixels) {
    // 101 becomes 102, while 100 stays as it is.
    return pixels + pixels % 2;
}

/// One page being filled. Its free room is a list of rectangles, and each sprite cuts the one it fits best in two.
class Page {
public:
    struct Entry {
        const SpriteDrawing* sprite;
        Box box;
    };

    // Returns false and changes nothing when no free rectangle can hold the sprite with its
    // margins.
    bool Add(const SpriteDrawing& sprite) {
        const Box size = PixelSize(sprite);
        const int width = size.width + 2 * kMargin;
        const int height = size.height + 2 * kMargin;
        auto best = mFree.end();
        for (auto room = mFree.begin(); room != mFree.end(); ++room) {
            const bool fits = room->width >= width && room->height >= height;
            // The smallest area wins, and the strict comparison keeps the earliest of equals, so
            // the choice is repeatable.
            if (fits && (best == mFree.end() || room->width * room->height < best->width * best->height)) {
                best = room;
            }
        }
        if (best == mFree.end()) {
            return false;
        }
        // A copy, because the chosen rectangle is overwritten next and the push_back may move the
        // whole list. A 100 x 50 sprite on an empty page takes 104 x 54 of 2052 x 2052: what stays
        // free is 1948 x 54 to its right and 2052 x 1998 below.
        const Box room = *best;
        *best = {room.x + width, room.y, room.width - width, height};
        mFree.push_back({room.x, room.y + height, room.width, room.height - height});
        // Keeps a pointer, so the sprites must stay where they are for as long as the page is in
        // use. The box leaves the margins out.
        mEntries.push_back({&sprite, {room.x, room.y, size.width, size.height}});
        // The page grows only as far as its sprites reach. The free room is 4 larger than the page
        // and each sprite reserves 4 more than its size, so this never passes kPageSize.
        mWidth = std::max(mWidth, room.x + size.width);
        mHeight = std::max(mHeight, room.y + size.height);
        return true;
    }

    Picture Draw() const {
        Picture page(Even(mWidth), Even(mHeight));
        // The reserved areas do not overlap: a sprite's 2 pixels of margin end where its
        // neighbour's begin.
        ParallelFor(mEntries.size(), [&](size_t index) {
            const auto& [sprite, box] = mEntries[index];
            Picture picture = Picture::FromSvg(sprite->svg, box.width, box.height, sprite->origin);
            picture.BleedColour();
            page.Place(picture, box.x, box.y, kMargin);
        });
        return page;
    }

    std::string Describe(const std::string& file) const {
        // Uses the same even sizes as Draw, so the text agrees with the PNG.
        std::string text = fmt::format("page {} {} {}\n", file, Even(mWidth), Even(mHeight));
        for (const auto& [sprite, box] : mEntries) {
            text += fmt::format("sprite {} {} {} {} {} {} {} {} {}\n", sprite->stem, box.x, box.y, box.width,
                                box.height, sprite->width, sprite->height, fmt::join(sprite->pivot, " "),
                                fmt::join(sprite->slice, " "));
        }
        return text;
    }

private:
    // The page's own edges need no margin.
    std::vector<Box> mFree{{0, 0, kPageSize + 2 * kMargin, kPageSize + 2 * kMargin}};
    std::vector<Entry> mEntries;
    int mWidth = 0;
    int mHeight = 0;
};

void WriteAtlas(const std::string& name, std::vector<SpriteDrawing> sprites, const Path& folder) {
    // Tallest first, so that sprites of like height share a strip and little is lost beneath them.
    // Stems are unique within an atlas, which makes this a total order.
    std::ranges::sort(sprites, {},
                      [](const SpriteDrawing& one) { return std::pair(-PixelSize(one).height, one.stem); });
    std::vector<Page> pages;
    for (const SpriteDrawing& sprite : sprites) {
        // Earlier pages are tried first, and the search stops at the first that takes the sprite.
        if (!std::ranges::any_of(pages, [&](Page& page) { return page.Add(sprite); })) {
            // An empty page has room for any sprite here, since Enter has turned away those larger
            // than kPageSize.
            pages.emplace_back().Add(sprite);
        }
    }
    const auto pageFile = [&](size_t index) { return fmt::format("{}.{}.png", name, index); };
    ParallelFor(pages.size(), [&](size_t index) { pages[index].Draw().SavePng(folder / pageFile(index)); });

    std::string text;
    for (size_t index = 0; index < pages.size(); ++index) {
        text += pages[index].Describe(pageFile(index));
    }
    // Comes after the pages: if drawing one throws, no index is written.
    WriteFile(folder / (name + ".atlas"), text);
}

using SpritesByStem = std::map<std::string, const SpriteDrawing*>;

void Enter(const SpriteDrawing& sprite, SpritesByStem& atlas) {
    const Box size = PixelSize(sprite);
    if (std::max(size.width, size.height) > kPageSize) {
        throw BakeError(fmt::format("{}: \"{}\" is {} x {} pixels and a page holds {}; lower its data-scale",
                                    sprite.origin, sprite.stem, size.width, size.height, kPageSize));
    }
    // On a duplicate, emplace leaves the earlier sprite in place, so the message can name where
    // that one came from.
    if (const auto [first, isNew] = atlas.emplace(sprite.stem, &sprite); !isNew) {
        throw BakeError(fmt::format("{}: the atlas {} already has a sprite \"{}\", from {}", sprite.origin,
                                    sprite.atlas, sprite.stem, first->second->origin));
    }
}

Job AtlasJob(const std::string& name, const SpritesByStem& atlas) {
    // All that shapes the output has to go in here, since the oven compares only a hash of the
    // name and this text. The map yields sprites by stem, so their order in the plan does not
    // matter. A sprite's origin is left out, so a change to that alone remakes nothing.
    std::string inputs(kRevision);
    std::vector<SpriteDrawing> sprites;
    for (const auto& [stem, sprite] : atlas) {
        inputs += fmt::format("\n{} {} {} {} {} {} {}", stem, sprite->width, sprite->height, sprite->pixelsPerUnit,
                              fmt::join(sprite->pivot, " "), fmt::join(sprite->slice, " "), sprite->svg);
        // Copied, so that the job does not depend on the plan's sprites staying in place.
        sprites.push_back(*sprite);
    }
    return {"atlases/" + name, std::move(inputs), [name, sprites = std::move(sprites)](const Path& folder) {
                WriteAtlas(name, sprites, folder / "atlases");
            }};
}

} // namespace

void PlanAtlases(Plan& plan) {
    std::map<std::string, SpritesByStem> atlases;
    for (const SpriteDrawing& sprite : plan.sprites) {
        plan.Try([&] { Enter(sprite, atlases[sprite.atlas]); });
    }
    for (const auto& [name, atlas] : atlases) {
        plan.jobs.push_back(AtlasJob(name, atlas));
    }
}

Picture DrawPreview(const std::vector<SpriteDrawing>& sprites) {
    constexpr int kWidth = 1800;
    constexpr int kGap = 14;
    constexpr int kCaptionHeight = 20;
    constexpr int kLetterWidth = 7;
    constexpr float kLargestSide = 860;

    std::vector<Box> boxes;
    std::string backdrop;
    int x = kGap;
    int y = kGap;
    int bottom = kGap;
    for (const SpriteDrawing& sprite : sprites) {
        // Only ever shrinks: 1720 x 430 is halved to 860 x 215, while 300 x 200 stays.
        const float shrink = std::min(1.0f, kLargestSide / std::max(sprite.width, sprite.height));
        const int width = std::max(1, static_cast<int>(sprite.width * shrink));
        const int height = std::max(1, static_cast<int>(sprite.height * shrink));
        // A cell is as wide as the sprite or its caption, whichever is wider: a 20-letter stem
        // under a 50-pixel sprite needs 140 + 14.
        const int cell = std::max(width, kLetterWidth * static_cast<int>(sprite.stem.size())) + kGap;
        // The second test keeps a cell that is too wide for any row from wrapping out of an empty
        // one.
        if (x + cell > kWidth && x > kGap) {
            x = kGap;
            y = bottom;
        }
        boxes.push_back({x, y, width, height});
        backdrop += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#c4d6b4"/>)", x, y, width, height);
        backdrop += fmt::format(R"(<text x="{}" y="{}">{}</text>)", x, y + height + 15, sprite.stem);
        x += cell;
        // The next row starts below the tallest cell so far: at y 14, a height of 100 gives 14 +
        // 100 + 20 + 14 = 148. After the last sprite this is the height of the sheet.
        bottom = std::max(bottom, y + height + kCaptionHeight + kGap);
    }

    Picture preview = Picture::FromSvg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-size="13" )"
                    R"(font-family="Noto Sans CJK SC"><rect width="{0}" height="{1}" fill="#e9efe2"/>{2}</svg>)",
                    kWidth, bottom, backdrop),
        kWidth, bottom, "preview");
    // The backdrop is already drawn, so the sprites land on top of it. Their boxes are disjoint.
    ParallelFor(sprites.size(), [&](size_t index) {
        const Box& box = boxes[index];
        preview.Blend(Picture::FromSvg(sprites[index].svg, box.width, box.height, sprites[index].origin), box.x, box.y);
    });
    return preview;
}

} // namespace paddock::bake
