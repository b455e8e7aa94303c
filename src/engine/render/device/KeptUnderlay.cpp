/*
 * Redraws the changed areas of a picture by copying back what lies under the first new item there
 * and drawing only the rest over it. Draw plans each area first: it finds that item, then sums the
 * marks under it cell by cell. Where the sums equal the stored ones the texture is copied;
 * elsewhere the lower items are drawn, read back from the output and stored with their sums. The
 * texture, the cell sums and the last list's marks depend on one another, so losing the picture or
 * changing its size also empties the sums.
 */
#include "engine/render/device/KeptUnderlay.h"

#include "engine/render/device/SdlDevice.h"

#include <algorithm>
#include <bit>

namespace paddock {
namespace {

/// Nothing kept in a cell.
constexpr std::uint64_t kNothing = 0;

/// The sum of a cell with nothing drawn over its background.
std::uint64_t StartOf(Pixel background) {
    // The four packed channels stay below 2^32, so adding the constant neither wraps nor gives
    // kNothing: a cell that keeps bare background differs from one that keeps nothing.
    return (std::uint64_t{background.r} << 24 | std::uint64_t{background.g} << 16 | std::uint64_t{background.b} << 8 |
            background.a) +
           0x9e3779b97f4a7c15ULL;
}

// The multiplier is odd, so two different sums remain different after the same mark, even when
// they wrap. The order of the marks counts as well as their values.
std::uint64_t Added(std::uint64_t sum, std::uint64_t mark) {
    return (sum ^ mark) * 0x100000001b3ULL + 1;
}

/// The bits of the columns from first to last.
std::uint64_t ColumnsBetween(int first, int last) {
    // The right shift clears just the bits above last only on a grid of 64 columns. There, first 2
    // and last 4 shift by 2 and 59, which leaves bits 2, 3 and 4.
    constexpr std::uint64_t kWholeRow = ~std::uint64_t{0};
    return (kWholeRow << first) & (kWholeRow >> (DrawList::kGridColumns - 1 - last));
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

} // namespace

void KeptUnderlay::Draw(SdlDevice& device, const DrawList& list, glm::ivec2 at, std::span<PixelRect> areas) {
    SDL_Renderer* renderer = device.Renderer();
    // Must come before the plans, since a new texture empties the sums they compare with.
    SDL_Texture* texture = TextureFor(renderer, list.Bounds());
    const std::span<const DrawList::Batch> batches = list.Batches();
    mBatchStarts.assign(batches.size(), 0);
    mBatchEnds.resize(batches.size());
    for (std::size_t i = 0; i < batches.size(); ++i)
        mBatchEnds[i] = static_cast<std::uint32_t>(batches[i].indices.size());
    mPlans.resize(std::max(mPlans.size(), areas.size()));
    const std::span<Plan> plans = std::span(mPlans).first(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        PlanFor(list, areas[i], plans[i]);
        areas[i] = plans[i].area;
    }

    device.BeginLayers(list, at.x, at.y);
    // What lies under the changes where it is not yet kept: drawn first, and read once it has all been drawn.
    bool isKeeping = false;
    for (Plan& plan : plans) {
        if (!texture)
            plan.split = 0;
        if (plan.split == 0 || plan.isKept)
            continue;
        device.DrawLayer(list, plan.area, {mBatchStarts, plan.above, true});
        isKeeping = true;
    }
    if (isKeeping) {
        // Keep reads at places in the whole output, so the viewport is lifted for it. It is set
        // again afterwards because the copies below are placed relative to the list.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderSetViewport(renderer, nullptr);
        for (const Plan& plan : plans) {
            if (plan.split != 0 && !plan.isKept)
                Keep(renderer, at, plan);
        }
        const SDL_Rect viewport{at.x, at.y, list.Bounds().Width(), list.Bounds().Height()};
        SDL_RenderSetViewport(renderer, &viewport);
    }
    for (const Plan& plan : plans) {
        if (plan.split != 0)
            ShortcutTally::Instance().Note(Shortcut::KeptUnderlay, plan.isKept);
        if (plan.split == 0) {
            device.DrawLayer(list, plan.area, {mBatchStarts, mBatchEnds, true});
            continue;
        }
        // Where it has only now been kept, the output shows it already.
        if (plan.isKept) {
            const SDL_Rect where = ToSdl(plan.area);
            SDL_RenderSetClipRect(renderer, &where);
            SDL_RenderCopy(renderer, texture, &where, &where);
        }
        device.DrawLayer(list, plan.area, {plan.above, mBatchEnds, false});
    }
    device.EndLayers();
    // Replaced only now, as the plans had to compare this list with the one before. FirstNewIn
    // searches the marks by halves, so they must be sorted.
    mLastMarks.clear();
    for (const DrawList::Item& item : list.Items())
        mLastMarks.push_back(item.mark);
    std::ranges::sort(mLastMarks);
}

void KeptUnderlay::PlanFor(const DrawList& list, PixelRect area, Plan& plan) const {
    area = area.Intersection(list.Bounds());
    plan.firstColumn = list.ColumnOfPixel(area.left);
    // The right side is exclusive: an area from 10 to 20 ends in the column of pixel 19. The max
    // keeps an empty area from ending before it begins.
    plan.lastColumn = list.ColumnOfPixel(std::max(area.left, area.right - 1));
    plan.firstRow = list.RowOfPixel(area.top);
    plan.lastRow = list.RowOfPixel(std::max(area.top, area.bottom - 1));
    plan.area = list.CellCentres(plan.firstRow, plan.firstColumn, plan.lastRow, plan.lastColumn);
    plan.split = FirstNewIn(list, plan);
    plan.isKept = false;
    if (plan.split == 0)
        return;
    SumUnder(list, plan);
    plan.isKept = true;
    const int columns = plan.lastColumn - plan.firstColumn + 1;
    for (int row = plan.firstRow; row <= plan.lastRow; ++row) {
        const std::uint64_t* kept = mKept.data() + static_cast<std::ptrdiff_t>(row) * DrawList::kGridColumns;
        if (!std::equal(kept + plan.firstColumn, kept + plan.lastColumn + 1,
                        plan.sums.begin() + static_cast<std::ptrdiff_t>(row - plan.firstRow) * columns))
            plan.isKept = false;
    }

    // Each batch's items follow one another in the order in which they were added, so those from the split on are
    // the end of its indices.
    const std::span<const DrawList::Item> items = list.Items();
    // A batch with no item from the split on stays at its end, so its upper layer is empty. With
    // items starting at indices 0, 12 and 18 of 30 and the split at the second, the lower layer
    // takes 0 to 12 and the upper 12 to 30.
    plan.above.assign(mBatchEnds.begin(), mBatchEnds.end());
    std::vector<bool> isFound(plan.above.size());
    for (std::size_t i = plan.split; i < items.size(); ++i) {
        if (!isFound[items[i].batch]) {
            isFound[items[i].batch] = true;
            plan.above[items[i].batch] = items[i].firstIndex;
        }
    }
}

// Whatever touches the area before the returned item was in the last list too. Returning the item
// count puts the whole list under the split, as where something was only taken away.
std::size_t KeptUnderlay::FirstNewIn(const DrawList& list, const Plan& plan) const {
    const std::uint64_t columns = ColumnsBetween(plan.firstColumn, plan.lastColumn);
    const std::span<const DrawList::Item> items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawList::Cells& cells = items[i].cells;
        const bool isIn =
            (cells.columns & columns) != 0 && cells.firstRow <= plan.lastRow && cells.lastRow >= plan.firstRow;
        if (isIn && !std::ranges::binary_search(mLastMarks, items[i].mark))
            return i;
    }
    return items.size();
}

void KeptUnderlay::SumUnder(const DrawList& list, Plan& plan) const {
    const int columnCount = plan.lastColumn - plan.firstColumn + 1;
    plan.sums.assign(static_cast<std::size_t>(columnCount) * (plan.lastRow - plan.firstRow + 1),
                     StartOf(list.Background()));
    const std::uint64_t columns = ColumnsBetween(plan.firstColumn, plan.lastColumn);
    for (const DrawList::Item& item : list.Items().first(plan.split)) {
        const std::uint64_t over = item.cells.columns & columns;
        const int firstRow = std::max(item.cells.firstRow, plan.firstRow);
        const int lastRow = std::min(item.cells.lastRow, plan.lastRow);
        for (int row = firstRow; over != 0 && row <= lastRow; ++row) {
            std::uint64_t* sums = plan.sums.data() + static_cast<std::ptrdiff_t>(row - plan.firstRow) * columnCount;
            // Each pass handles the lowest set bit and clears it: bits 2 and 3 with a first column
            // of 2 update sums 0 and 1.
            for (std::uint64_t bits = over; bits != 0; bits &= bits - 1) {
                std::uint64_t& sum = sums[std::countr_zero(bits) - plan.firstColumn];
                sum = Added(sum, item.mark);
            }
        }
    }
    // A sum of kNothing would match a cell that holds no picture yet, and Draw would copy whatever
    // the texture had there.
    for (std::uint64_t& sum : plan.sums)
        sum = sum == kNothing ? kNothing + 1 : sum;
}

void KeptUnderlay::Keep(SDL_Renderer* renderer, glm::ivec2 at, const Plan& plan) {
    const PixelRect& area = plan.area;
    mRead.resize(static_cast<std::size_t>(area.Width()) * area.Height());
    const SDL_Rect output{at.x + area.left, at.y + area.top, area.Width(), area.Height()};
    const SDL_Rect within = ToSdl(area);
    const int pitch = area.Width() * static_cast<int>(sizeof(Pixel));
    // Kept as it was read from the output, the picture is the same to the last bit when it is copied back.
    if (SDL_RenderReadPixels(renderer, &output, SDL_PIXELFORMAT_RGBA32, mRead.data(), pitch) != 0 ||
        SDL_UpdateTexture(mTexture.get(), &within, mRead.data(), pitch) != 0)
        return;
    // The sums are stored only after both calls succeed. After a failure the old ones stay, and
    // this frame is still whole, because the output already shows the lower items.
    const int columns = plan.lastColumn - plan.firstColumn + 1;
    for (int row = plan.firstRow; row <= plan.lastRow; ++row)
        std::copy_n(plan.sums.begin() + static_cast<std::ptrdiff_t>(row - plan.firstRow) * columns, columns,
                    mKept.begin() + static_cast<std::ptrdiff_t>(row) * DrawList::kGridColumns + plan.firstColumn);
}

void KeptUnderlay::Forget() {
    // Without marks, each item of the next list counts as new; without sums, no area is copied
    // before it has been kept again.
    std::ranges::fill(mKept, kNothing);
    mLastMarks.clear();
}

void KeptUnderlay::Drop() {
    mTexture.reset();
    Forget();
}

SDL_Texture* KeptUnderlay::TextureFor(SDL_Renderer* renderer, const PixelRect& bounds) {
    if (mTexture && bounds == mBounds)
        return mTexture.get();
    // Sums and texture are replaced together. If the texture cannot be made, the result is null
    // and the next call tries again.
    mBounds = bounds;
    mKept.assign(static_cast<std::size_t>(DrawList::kGridRows) * DrawList::kGridColumns, kNothing);
    mTexture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bounds.Width(), bounds.Height()));
    if (mTexture) {
        SDL_SetTextureBlendMode(mTexture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(mTexture.get(), SDL_ScaleModeNearest);
    }
    return mTexture.get();
}

} // namespace paddock
