#include "engine/render/DrawList.h"

#include "engine/render/FeatheredFan.h"
#include "engine/render/Shortcuts.h"
#include "engine/render/Texture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

namespace paddock {
namespace {

/// Fan patterns are kept padded to whole groups of eight indices, and written so, past the fan's end: whoever writes
/// one leaves room for this many more, which the next fan or the end of the run then covers.
constexpr std::size_t kFanSpill = 7;

/// Writes a fan's triangles from its kept pattern, counted from its first vertex, eight indices at a time where the
/// processor can: a moving figure's thousand or more fans a frame are most of what the list's indices are.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void WriteFan(const int* pattern, std::size_t count, int first, int* out) {
    const std::size_t padded = (count + kFanSpill) / 8 * 8;
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wpass-failed"
#pragma clang loop vectorize_width(8) interleave_count(1)
#endif
    for (std::size_t i = 0; i < padded; ++i)
        out[i] = first + pattern[i];
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
}

void Whiten(std::span<PixelVertex> vertices, const Texture& texture) {
    const glm::vec2 white = texture.WhiteUv();
    for (PixelVertex& vertex : vertices)
        vertex.uv = white;
}

/// Which of `count` equal cells across `length` holds a coordinate, or is nearest to it.
int CellAt(float coordinate, int length, int count) {
    const float cell = coordinate * static_cast<float>(count) / static_cast<float>(length);
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(count - 1))) : 0;
}

/// The corners of the smallest upright box around some points.
template <class Points, class Position = std::identity>
std::pair<glm::vec2, glm::vec2> BoxAround(const Points& points, Position position = {}) {
    glm::vec2 least(std::numeric_limits<float>::max());
    glm::vec2 most = -least;
    for (const auto& point : points) {
        least = glm::min(least, glm::vec2(std::invoke(position, point)));
        most = glm::max(most, glm::vec2(std::invoke(position, point)));
    }
    return {least, most};
}

/// Sums up some bytes in a number, in four lanes of eight bytes that the processor can multiply side by side: the
/// library's string hash takes a byte at a time, and a frame's vertices are most of a megabyte.
template <class T>
std::uint64_t Digest(std::span<const T> items, std::uint64_t seed) {
    constexpr std::uint64_t kOdd1 = 0x9e3779b185ebca87ULL;
    constexpr std::uint64_t kOdd2 = 0xc2b2ae3d27d4eb4fULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    const std::size_t size = items.size_bytes();
    const auto mix = [](std::uint64_t lane, std::uint64_t word) { return std::rotl(lane + word * kOdd2, 31) * kOdd1; };
    const auto wordAt = [bytes](std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        return word;
    };

    std::array<std::uint64_t, 4> lanes{seed + kOdd1 + kOdd2, seed + kOdd2, seed, seed - kOdd1};
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            lanes[lane] = mix(lanes[lane], wordAt(at + lane * 8));
    }
    std::uint64_t sum =
        std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18) + size;
    for (; at + 8 <= size; at += 8)
        sum = mix(sum, wordAt(at));
    if (at < size) {
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes + at, size - at);
        sum = mix(sum, rest);
    }
    sum ^= sum >> 33;
    sum *= kOdd2;
    sum ^= sum >> 29;
    return sum;
}

/// Leaves a mark on the same run of cells in each of some rows, `stride` apart. A frame marks tens of thousands, as
/// large things are drawn over most of the picture, so where the processor can it marks four at a time.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void MarkRuns(std::uint64_t* cells, int rows, int count, std::ptrdiff_t stride, std::uint64_t mark) {
    for (int row = 0; row < rows; ++row, cells += stride) {
        // Most runs are short: four at a time, with no more left over. A build that optimises little (the sanitized
        // one) may not honour the request, and need not say so.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wpass-failed"
#pragma clang loop vectorize_width(4) interleave_count(1)
#endif
        for (int i = 0; i < count; ++i)
            cells[i] = (cells[i] ^ mark) * 0x100000001b3ULL + 1;
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    }
}

std::array<float, 6> PlacingOf(const AffineMap& map) {
    return {map.origin.x, map.origin.y, map.axisX.x, map.axisX.y, map.axisY.x, map.axisY.y};
}

/// What tells one item's drawing from another's: its vertices and indices, or what its maker told them apart by.
std::uint64_t MarkOf(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
                     const PixelRect& clip, std::span<const float> placing = {},
                     std::span<const std::uint64_t> identity = {}) {
    const std::array<std::uint64_t, 4> setting{texture ? texture->Id() : 0, texture ? texture->Revision() : 0,
                                               static_cast<std::uint64_t>(clip.left) << 32 | std::uint32_t(clip.top),
                                               static_cast<std::uint64_t>(clip.right) << 32 |
                                                   std::uint32_t(clip.bottom)};
    std::uint64_t mark = Digest(std::span<const std::uint64_t>(setting), 1);
    mark = Digest(vertices, mark);
    mark = Digest(indices, mark);
    mark = Digest(identity, mark);
    return Digest(placing, mark);
}

} // namespace

void DrawList::Reset(int width, int height, Pixel background) {
    // What the frame just drawn held, while its batches still hold it.
    mMostHeld.resize(std::max(mMostHeld.size(), mBatchCount));
    for (std::size_t i = 0; i < mBatchCount; ++i) {
        mMostHeld[i].vertices = std::max(mMostHeld[i].vertices, mBatches[i].vertices.size());
        mMostHeld[i].indices = std::max(mMostHeld[i].indices, mBatches[i].indices.size());
    }
    if (++mFramesSinceFitted >= kFramesBetweenFittings)
        FitToRecentFrames();
    mBounds = {0, 0, width, height};
    mBackground = background;
    mBatchCount = 0;
    const std::uint64_t start = (std::uint64_t{background.r} << 24 | std::uint64_t{background.g} << 16 |
                                 std::uint64_t{background.b} << 8 | background.a) +
                                1;
    std::ranges::fill(mCellMarks, start);
    mItems.clear();
}

std::size_t DrawList::HeldBytes() const {
    std::size_t bytes = 0;
    for (const Batch& batch : mBatches)
        bytes += batch.vertices.capacity() * sizeof(PixelVertex) + batch.indices.capacity() * sizeof(int);
    return bytes;
}

void DrawList::FitToRecentFrames() {
    const auto fit = [](auto& store, std::size_t needed) {
        // Small stores are not worth the copy.
        constexpr std::size_t kLeastWorthFreeing = 4096;
        if (store.capacity() > std::max(2 * needed, kLeastWorthFreeing)) {
            std::remove_reference_t<decltype(store)> fitted;
            fitted.reserve(needed);
            store.swap(fitted);
        }
    };
    std::size_t used = 0;
    for (std::size_t i = 0; i < mMostHeld.size(); ++i) {
        fit(mBatches[i].vertices, mMostHeld[i].vertices);
        fit(mBatches[i].indices, mMostHeld[i].indices);
        if (mMostHeld[i].vertices > 0 || mMostHeld[i].indices > 0)
            used = i + 1;
    }
    mBatches.resize(std::max(used, mBatchCount));
    mCoverage.resize(mBatches.size());
    mMostHeld.assign(mBatches.size(), {});
    mFramesSinceFitted = 0;
}

PixelRect DrawList::CellPixels(int row, int firstColumn, int lastColumn) const {
    const auto edge = [](int cell, int length, int count) { return cell * length / count; };
    const PixelRect cells{edge(firstColumn, mBounds.right, kGridColumns) - 1, edge(row, mBounds.bottom, kGridRows) - 1,
                          edge(lastColumn + 1, mBounds.right, kGridColumns) + 1,
                          edge(row + 1, mBounds.bottom, kGridRows) + 1};
    return cells.Intersection(mBounds);
}

int DrawList::ColumnOfPixel(int x) const {
    return CellAt(static_cast<float>(x) + 0.5f, mBounds.right, kGridColumns);
}

int DrawList::RowOfPixel(int y) const {
    return CellAt(static_cast<float>(y) + 0.5f, mBounds.bottom, kGridRows);
}

PixelRect DrawList::CellCentres(int firstRow, int firstColumn, int lastRow, int lastColumn) const {
    // The first pixel whose centre lies in a cell or past it, found from an estimate a pixel or two short of it.
    const auto firstFrom = [](int cell, int length, int count, auto cellOf) {
        if (cell >= count)
            return length;
        int pixel = std::max(0, cell * length / count - 2);
        while (pixel < length && cellOf(pixel) < cell)
            ++pixel;
        return pixel;
    };
    const auto column = [this](int x) { return ColumnOfPixel(x); };
    const auto row = [this](int y) { return RowOfPixel(y); };
    return {firstFrom(firstColumn, mBounds.right, kGridColumns, column),
            firstFrom(firstRow, mBounds.bottom, kGridRows, row),
            firstFrom(lastColumn + 1, mBounds.right, kGridColumns, column),
            firstFrom(lastRow + 1, mBounds.bottom, kGridRows, row)};
}

void DrawList::Mark(const Cells& cells, std::uint64_t mark) {
    if (cells.columns == 0)
        return;
    // A rectangle's columns are one run, which a plain loop over it lets the compiler mark several at a time.
    const int first = std::countr_zero(cells.columns);
    const int count = kGridColumns - std::countl_zero(cells.columns) - first;
    MarkRuns(mCellMarks.data() + static_cast<std::ptrdiff_t>(cells.firstRow) * kGridColumns + first,
             cells.lastRow - cells.firstRow + 1, count, kGridColumns, mark);
}

void DrawList::Add(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
                   const PixelRect& clip) {
    const auto [least, most] = BoxAround(vertices, &PixelVertex::position);
    Add(vertices, indices, texture, clip, least, most);
}

std::uint64_t DrawList::Add(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
                            const PixelRect& clip, glm::vec2 least, glm::vec2 most) {
    if (indices.empty())
        return 0;
    const std::uint64_t mark = MarkOf(vertices, indices, texture, clip);
    AddMarked(vertices, indices, texture, clip, least, most, mark);
    return mark;
}

void DrawList::AddMarked(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
                         const PixelRect& clip, glm::vec2 least, glm::vec2 most, std::uint64_t mark) {
    if (indices.empty())
        return;
    const Cells cells = CellsBetween(least, most);
    Batch& batch = Open(texture, clip, cells, mark);
    AppendIndices(batch, indices);
    const std::size_t firstVertex = batch.vertices.size();
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    if (!texture && batch.texture)
        Whiten(std::span(batch.vertices).subspan(firstVertex), *batch.texture);
}

void DrawList::AddPlaced(std::span<const PlainVertex> vertices, std::span<const int> fans, const AffineMap& map,
                         const PixelRect& clip, const KnownTriangles& known) {
    if (fans.empty())
        return;
    const Cells cells = CellsPlaced(known.least, known.most, map);
    const std::array identity{known.identity};
    Batch& batch = Open(nullptr, clip, cells, MarkOf({}, {}, nullptr, clip, PlacingOf(map), identity));

    std::size_t indexCount = 0;
    for (const int points : fans)
        indexCount += FeatheredFan::IndexCount(points);
    const std::size_t firstIndex = batch.indices.size();
    batch.indices.resize(firstIndex + indexCount + kFanSpill);
    int* index = batch.indices.data() + firstIndex;
    int first = static_cast<int>(batch.vertices.size());
    for (const int points : fans) {
        WriteFan(FanPattern(points).data(), FeatheredFan::IndexCount(points), first, index);
        index += FeatheredFan::IndexCount(points);
        first += 2 * points;
    }
    batch.indices.resize(firstIndex + indexCount);

    const glm::vec2 uv = batch.texture ? batch.texture->WhiteUv() : glm::vec2(0);
    const std::size_t firstVertex = batch.vertices.size();
    batch.vertices.resize(firstVertex + vertices.size());
    PixelVertex* out = batch.vertices.data() + firstVertex;
    for (const PlainVertex& vertex : vertices)
        *out++ = {map(vertex.position), vertex.color, uv};
}

void DrawList::BeginFans(const PixelRect& clip, const AffineMap& placing, std::optional<Box> likely) {
    const std::size_t batches = mBatchCount;
    std::size_t chosen = 0;
    if (likely)
        chosen = BatchFor(nullptr, clip, CellsPlaced(likely->first, likely->second, placing));
    else
        chosen = batches > 0 && mBatches[batches - 1].clip == clip ? batches - 1 : BeginBatch(clip);
    const Batch& batch = mBatches[chosen];
    mOpenFans = {chosen,
                 batch.vertices.size(),
                 batch.indices.size(),
                 batch.vertices.size(),
                 batch.indices.size(),
                 clip,
                 chosen == batches,
                 likely.has_value(),
                 batch.texture ? batch.texture->WhiteUv() : glm::vec2(0)};
}

PixelVertex* DrawList::AddFan(int points) {
    Batch& batch = mBatches[mOpenFans.batch];
    const std::size_t count = FeatheredFan::IndexCount(points);
    const std::size_t vertexEnd = mOpenFans.vertexEnd + 2 * static_cast<std::size_t>(points);
    const std::size_t indexEnd = mOpenFans.indexEnd + count;
    if (vertexEnd > batch.vertices.size() || indexEnd + kFanSpill > batch.indices.size())
        RoomForFans(batch, vertexEnd, indexEnd + kFanSpill);
    const int first = static_cast<int>(mOpenFans.vertexEnd);
    WriteFan(FanPattern(points).data(), count, first, batch.indices.data() + mOpenFans.indexEnd);
    mOpenFans.vertexEnd = vertexEnd;
    mOpenFans.indexEnd = indexEnd;
    return batch.vertices.data() + first;
}

void DrawList::RoomForFans(Batch& batch, std::size_t vertexEnd, std::size_t indexEnd) {
    // Grown within what the batch already holds, up to twice what is wanted, so that most fans of a run find room
    // without asking; beyond it, by just what is wanted, as the store then grows by its own measure.
    const auto grow = [](auto& store, std::size_t wanted) {
        if (wanted > store.size())
            store.resize(std::max(wanted, std::min(store.capacity(), 2 * wanted)));
    };
    grow(batch.vertices, vertexEnd);
    grow(batch.indices, indexEnd);
}

void DrawList::EndFans(const KnownTriangles& known, const AffineMap& placing) {
    const OpenFans& open = mOpenFans;
    Batch& batch = mBatches[open.batch];
    batch.vertices.resize(open.vertexEnd);
    batch.indices.resize(open.indexEnd);
    if (open.indexEnd == open.firstIndex) {
        if (open.ownBatch)
            --mBatchCount;
        return;
    }
    const Cells cells = CellsPlaced(known.least, known.most, placing);
    const std::array identity{known.identity};
    const std::uint64_t mark = MarkOf({}, {}, nullptr, open.clip, PlacingOf(placing), identity);
    Mark(cells, mark);
    // The run's own batch is among those that will do, and it has not yet been told where the run lies.
    const std::size_t chosen = BatchFor(nullptr, open.clip, cells);
    if (open.isGuessed)
        ShortcutTally::Instance().Note(Shortcut::FigureBatch, chosen == open.batch);
    std::size_t firstIndex = open.firstIndex;
    if (chosen != open.batch) {
        firstIndex = mBatches[chosen].indices.size();
        MoveFans(chosen);
        if (open.ownBatch)
            --mBatchCount;
    }
    mCoverage[chosen].Include(cells);
    mItems.push_back({cells, mark, static_cast<std::uint32_t>(chosen), static_cast<std::uint32_t>(firstIndex)});
}

void DrawList::MoveFans(std::size_t to) {
    Batch& from = mBatches[mOpenFans.batch];
    Batch& batch = mBatches[to];
    const auto vertices = std::span(from.vertices).subspan(mOpenFans.firstVertex);
    const auto indices = std::span(from.indices).subspan(mOpenFans.firstIndex);
    const int shift = static_cast<int>(batch.vertices.size()) - static_cast<int>(mOpenFans.firstVertex);
    const std::size_t firstIndex = batch.indices.size();
    batch.indices.resize(firstIndex + indices.size());
    std::ranges::transform(indices, batch.indices.data() + firstIndex, [shift](int i) { return i + shift; });
    const std::size_t firstVertex = batch.vertices.size();
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    const glm::vec2 uv = batch.texture ? batch.texture->WhiteUv() : glm::vec2(0);
    for (PixelVertex& vertex : std::span(batch.vertices).subspan(firstVertex))
        vertex.uv = uv;
    from.vertices.resize(mOpenFans.firstVertex);
    from.indices.resize(mOpenFans.firstIndex);
}

const std::vector<int>& DrawList::MakeFanPattern(int points) {
    if (points >= std::ssize(mFanPatterns))
        mFanPatterns.resize(points + 1);
    std::vector<int>& pattern = mFanPatterns[points];
    pattern.resize((FeatheredFan::IndexCount(points) + kFanSpill) / 8 * 8);
    FeatheredFan::WriteIndices(points, 0, pattern.data());
    return pattern;
}

DrawList::Batch& DrawList::Open(const Texture* texture, const PixelRect& clip, const Cells& cells, std::uint64_t mark) {
    Mark(cells, mark);
    const std::size_t chosen = BatchFor(texture, clip, cells);
    mCoverage[chosen].Include(cells);

    Batch& batch = mBatches[chosen];
    mItems.push_back(
        {cells, mark, static_cast<std::uint32_t>(chosen), static_cast<std::uint32_t>(batch.indices.size())});
    if (texture && !batch.texture) {
        batch.texture = texture;
        Whiten(batch.vertices, *texture);
    }
    return batch;
}

void DrawList::AppendIndices(Batch& batch, std::span<const int> indices) {
    const int firstVertex = static_cast<int>(batch.vertices.size());
    const std::size_t firstIndex = batch.indices.size();
    batch.indices.resize(firstIndex + indices.size());
    std::ranges::transform(indices, batch.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                           [firstVertex](int index) { return index + firstVertex; });
}

int DrawList::TriangleCount() const {
    std::size_t indices = 0;
    for (const Batch& batch : Batches())
        indices += batch.indices.size();
    return static_cast<int>(indices / 3);
}

DrawList::Cells DrawList::CellsBetween(glm::vec2 least, glm::vec2 most) const {
    constexpr std::uint64_t kWholeRow = ~std::uint64_t{0};
    // A rasteriser moves corners to its grid of fractions of a pixel, which may bring a centre just beyond the box
    // under a triangle; OpenGL's grid is at most a 256th.
    constexpr float kSnap = 1.0f / 64;
    least -= kSnap;
    most += kSnap;
    const int firstColumn = CellAt(least.x, mBounds.right, kGridColumns);
    const int lastColumn = CellAt(most.x, mBounds.right, kGridColumns);
    return {.firstRow = CellAt(least.y, mBounds.bottom, kGridRows),
            .lastRow = CellAt(most.y, mBounds.bottom, kGridRows),
            .columns = (kWholeRow << firstColumn) & (kWholeRow >> (kGridColumns - 1 - lastColumn))};
}

DrawList::Cells DrawList::CellsPlaced(glm::vec2 low, glm::vec2 high, const AffineMap& map) const {
    // The corners of the bounds before the map hold every point after it, which is all that batching asks.
    const auto [least, most] = BoxAround(std::array{map(low), map(high), map({low.x, high.y}), map({high.x, low.y})});
    return CellsBetween(least, most);
}

// The earliest batch that will do leaves the most room for what is yet to come.
std::size_t DrawList::BatchFor(const Texture* texture, const PixelRect& clip, const Cells& cells) {
    std::size_t earliest = mBatchCount;
    for (std::size_t i = mBatchCount; i-- > 0;) {
        const Batch& batch = mBatches[i];
        if (batch.clip == clip && (!texture || !batch.texture || batch.texture == texture))
            earliest = i;
        if (mCoverage[i].Touches(cells))
            break;
    }
    return earliest < mBatchCount ? earliest : BeginBatch(clip);
}

std::size_t DrawList::BeginBatch(const PixelRect& clip) {
    if (mBatchCount == mBatches.size()) {
        mBatches.emplace_back();
        mCoverage.emplace_back();
    }
    Batch& batch = mBatches[mBatchCount];
    batch.texture = nullptr;
    batch.clip = clip;
    batch.vertices.clear();
    batch.indices.clear();
    mCoverage[mBatchCount] = {};
    return mBatchCount++;
}

bool DrawList::Coverage::Touches(const Cells& cells) const {
    if ((columns & cells.columns) == 0)
        return false;
    const int last = std::min(lastRow, cells.lastRow);
    for (int row = std::max(firstRow, cells.firstRow); row <= last; ++row) {
        if (rows[row] & cells.columns)
            return true;
    }
    return false;
}

void DrawList::Coverage::Include(const Cells& cells) {
    if (cells.columns == 0)
        return;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row)
        rows[row] |= cells.columns;
    columns |= cells.columns;
    firstRow = std::min(firstRow, cells.firstRow);
    lastRow = std::max(lastRow, cells.lastRow);
}

} // namespace paddock
