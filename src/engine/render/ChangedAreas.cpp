#include "engine/render/ChangedAreas.h"

#include "engine/render/DrawList.h"
#include "engine/render/Shortcuts.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace paddock {
namespace {

/// Each area costs a pass over what is drawn near it, so past this many the closest are joined.
constexpr std::size_t kMostAreas = 12;
/// More groups of changes than this are taken as one.
constexpr std::size_t kMostGroups = 64;

/// A rectangle of cells, both ends included.
struct CellBox {
    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;

    int Area() const { return (lastRow - firstRow + 1) * (lastColumn - firstColumn + 1); }
    CellBox Union(const CellBox& other) const {
        return {std::min(firstRow, other.firstRow), std::min(firstColumn, other.firstColumn),
                std::max(lastRow, other.lastRow), std::max(lastColumn, other.lastColumn)};
    }
    /// Overlapping, or side by side.
    bool Touches(const CellBox& other) const {
        return firstRow <= other.lastRow + 1 && other.firstRow <= lastRow + 1 && firstColumn <= other.lastColumn + 1 &&
               other.firstColumn <= lastColumn + 1;
    }
};

/// The boxes round each group of changed cells that touch.
std::vector<CellBox> Groups(std::vector<bool> changed) {
    constexpr int kRows = DrawList::kGridRows;
    constexpr int kColumns = DrawList::kGridColumns;
    std::vector<CellBox> boxes;
    std::vector<std::pair<int, int>> reached;
    for (int start = 0; start < kRows * kColumns; ++start) {
        if (!changed[start])
            continue;
        CellBox box{start / kColumns, start % kColumns, start / kColumns, start % kColumns};
        changed[start] = false;
        reached.assign(1, {box.firstRow, box.firstColumn});
        while (!reached.empty()) {
            const auto [row, column] = reached.back();
            reached.pop_back();
            box = box.Union({row, column, row, column});
            for (const auto [nextRow, nextColumn] : {std::pair(row - 1, column), std::pair(row + 1, column),
                                                     std::pair(row, column - 1), std::pair(row, column + 1)}) {
                const int next = nextRow * kColumns + nextColumn;
                if (nextRow >= 0 && nextRow < kRows && nextColumn >= 0 && nextColumn < kColumns && changed[next]) {
                    changed[next] = false;
                    reached.emplace_back(nextRow, nextColumn);
                }
            }
        }
        boxes.push_back(box);
    }
    return boxes;
}

/// Joins boxes that touch, and then those whose joining adds least, until there are few enough.
std::vector<CellBox> Joined(std::vector<CellBox> boxes) {
    // Joining the closest costs the cube of their number, which many scattered changes would make a frame's work.
    if (boxes.size() > kMostGroups) {
        const CellBox all = std::accumulate(boxes.begin(), boxes.end(), boxes.front(),
                                            [](const CellBox& a, const CellBox& b) { return a.Union(b); });
        boxes.assign(1, all);
    }
    while (boxes.size() > 1) {
        std::size_t best[2]{0, 1};
        int leastAdded = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < boxes.size() && leastAdded > 0; ++i) {
            for (std::size_t j = i + 1; j < boxes.size() && leastAdded > 0; ++j) {
                const int added = boxes[i].Touches(boxes[j])
                                      ? 0
                                      : boxes[i].Union(boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (added < leastAdded) {
                    leastAdded = added;
                    best[0] = i;
                    best[1] = j;
                }
            }
        }
        if (leastAdded > 0 && boxes.size() <= kMostAreas)
            break;
        boxes[best[0]] = boxes[best[0]].Union(boxes[best[1]]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best[1]));
    }
    return boxes;
}

} // namespace

std::vector<PixelRect> ChangedAreas::Since(const DrawList& list) {
    const std::span<const std::uint64_t> marks = list.CellMarks();
    if (mMarks.size() != marks.size() || mBounds != list.Bounds()) {
        mMarks.assign(marks.begin(), marks.end());
        mBounds = list.Bounds();
        ShortcutTally::Dropped(Shortcut::ChangedAreas);
        return {list.Bounds()};
    }
    std::vector<bool> changed(marks.size());
    std::size_t count = 0;
    for (std::size_t cell = 0; cell < marks.size(); ++cell) {
        changed[cell] = marks[cell] != mMarks[cell];
        count += changed[cell] ? 1 : 0;
    }
    std::ranges::copy(marks, mMarks.begin());
    std::vector<PixelRect> areas;
    if (count == 0) {
        ShortcutTally::Taken(Shortcut::ChangedAreas);
        return areas;
    }
    // Where most of the picture changes, finding out exactly where would gain nothing.
    if (2 * count > marks.size()) {
        ShortcutTally::Dropped(Shortcut::ChangedAreas);
        return {list.Bounds()};
    }
    ShortcutTally::Taken(Shortcut::ChangedAreas);
    for (const CellBox& box : Joined(Groups(std::move(changed)))) {
        if (mIsByCentres) {
            areas.push_back(list.CellCentres(box.firstRow, box.firstColumn, box.lastRow, box.lastColumn));
            continue;
        }
        const PixelRect top = list.CellPixels(box.firstRow, box.firstColumn, box.lastColumn);
        const PixelRect bottom = list.CellPixels(box.lastRow, box.firstColumn, box.lastColumn);
        areas.push_back({top.left, top.top, bottom.right, bottom.bottom});
    }
    return areas;
}

} // namespace paddock
