/*
 * Arranges a node's children in a line or a grid. `Arrange` gathers the items, measures their
 * content, lets `FitAround` size the node where it fits that content, and then places each child
 * in the room inside the padding. The node has to be sized first, because alignment and stretching
 * depend on that room. Lines serve both directions by indexing vectors with `mAxis`, 0 for x and 1
 * for y.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(Layout)
REGISTER_CLASS(LineLayout)
REGISTER_CLASS(Row)
REGISTER_CLASS(Column)
REGISTER_CLASS(Grid)
REGISTER_CLASS(Loose)

Axes Layout::Fit() const {
    return mFit ? *mFit : UnsizedAxes(GetNode());
}

void Layout::SetGap(Vec2 gap) {
    mGap = gap;
    RequestArrange();
}

void Layout::OnEnable() {
    // Settled before the first arrangement, since `FitAround` gives the node a size, after which
    // it would no longer count as unsized.
    mFit = Fit();
    RequestArrange();
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActive() && !child->IsDoomed() && !child->TryGet<Loose>())
            items.push_back(child.get());
    }
    return items;
}

Rect Layout::FitAround(Vec2 content) const {
    Node& node = GetNode();
    const Vec2 before(mPadding.left, mPadding.bottom);
    const Vec2 after(mPadding.right, mPadding.top);
    const Vec2 whole = before + content + after;
    if (Fit().x || Fit().y)
        node.SetSize({Fit().x ? whole.x : node.Size().x, Fit().y ? whole.y : node.Size().y});
    return {node.LocalRect().min + before, node.LocalRect().max - after};
}

void Layout::Place(Node& child, Vec2 corner) {
    // A child 40 wide with its origin in the middle has -20 as its least x, so a corner at 10 puts
    // its origin at 30.
    child.SetLocalPosition({corner - child.LocalRect().min, child.LocalPosition().z});
}

// A child that stretches has no size of its own that way.
Vec2 LineLayout::Measure(const std::vector<Node*>& items) const {
    const int across = 1 - mAxis;
    Vec2 content{};
    for (const Node* item : items) {
        const Axes stretched = StretchedAxes(*item);
        // A stretching child adds no length here, but its gap still counts.
        content[mAxis] += (stretched[mAxis] ? 0 : item->Size()[mAxis]) + (item == items.front() ? 0 : mGap[mAxis]);
        content[across] = std::max(content[across], stretched[across] ? 0 : item->Size()[across]);
    }
    return content;
}

void LineLayout::Arrange() {
    const int across = 1 - mAxis;
    const std::vector<Node*> items = Items();
    const Vec2 content = Measure(items);
    const Rect room = FitAround(content);

    const auto springs = std::ranges::count_if(items, [&](const Node* item) { return StretchedAxes(*item)[mAxis]; });
    // With 100 of content in 200 of room, a single stretching child gets 100. In 80 of room it
    // gets 0, and the content overflows by 20, half of it at each end if the share is 0.5.
    const float spare = room.Size()[mAxis] - content[mAxis];
    const float springLength = springs > 0 ? std::max(spare, 0.0f) / static_cast<float>(springs) : 0;
    const float unused = springs > 0 ? std::min(spare, 0.0f) : spare;

    // A column is filled from its lowest item up, so that both kinds of line advance the same way.
    Vec2 corner{};
    corner[mAxis] = room.min[mAxis] + unused * mAlign.share[mAxis];
    for (size_t i = 0; i < items.size(); ++i) {
        Node& item = *items[mAxis == 0 ? i : items.size() - 1 - i];
        const Axes stretched = StretchedAxes(item);
        Vec2 size = item.Size();
        if (stretched[mAxis])
            size[mAxis] = springLength;
        if (stretched[across])
            size[across] = room.Size()[across];
        if (size != item.Size())
            item.SetSize(size);
        corner[across] = room.min[across] + (room.Size()[across] - size[across]) * mAlign.share[across];
        Place(item, corner);
        corner[mAxis] += size[mAxis] + mGap[mAxis];
    }
}

int Grid::ColumnCount(int itemCount, float step) const {
    if (mColumns > 0)
        return mColumns;
    if (Fit().x || step <= 0)
        return std::max(itemCount, 1);
    constexpr float kSlack = 0.01f;
    const float width = GetNode().Size().x - Padding().left - Padding().right;
    // A number of columns needs as many steps, less one gap. A width of 320 with cells of 100 and
    // gaps of 10 gives 330 / 110, or 3, and the slack keeps a rounding error from making that 2.
    return std::max(FloorToInt((width + mGap.x + kSlack) / step), 1);
}

void Grid::Arrange() {
    const std::vector<Node*> items = Items();
    Vec2 cell = mCell.value_or(Vec2(0));
    if (!mCell) {
        for (const Node* item : items)
            cell = glm::max(cell, item->Size());
    }

    const int count = static_cast<int>(items.size());
    const Vec2 step = cell + mGap;
    const int columns = ColumnCount(count, step.x);
    const int rows = count == 0 ? 0 : (count - 1) / columns + 1;
    const Vec2 content = glm::max(step * Vec2(columns, rows) - mGap, 0.0f);
    const Rect room = FitAround(content);
    const Vec2 topLeft = room.min + (room.Size() - content) * mAlign.share + Vec2(0, content.y);

    for (int i = 0; i < count; ++i) {
        Node& item = *items[i];
        if (mCell)
            item.SetSize(cell);
        // Seven items in three columns leave 2 places empty, so the last item moves right by one
        // column, into the middle.
        const int emptyPlaces = mCentreLastRow && i / columns == rows - 1 ? rows * columns - count : 0;
        const Vec2 place = Vec2(i % columns, i / columns) + Vec2(emptyPlaces, 0) * 0.5f;
        // Rows count downwards while y grows upwards.
        const Vec2 centre = topLeft + (step * place + cell * 0.5f) * Vec2(1, -1);
        Place(item, centre - item.Size() * 0.5f);
    }
}

} // namespace paddock
