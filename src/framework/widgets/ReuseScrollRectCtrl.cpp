/*
 * Shows a long list with a small pool of cells, giving each cell a new entry as the view scrolls.
 * InitComponent picks the axis, connects to the scroll view and stores the source; InitData sizes
 * the content, gets the cells from the source and places the first entries. After that
 * OnScrollRectDrag moves the window between mHead and Tail one entry at a time. ReloadScroll
 * repeats InitData and does nothing until a source is set.
 */
#include "framework/widgets/ReuseScrollRectCtrl.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace paddock {

REGISTER_CLASS(ReuseScrollRectCtrl)

namespace {

constexpr int kAcross = 0;
constexpr int kDown = 1;
constexpr int kSpareLines = 2;

} // namespace

void ReuseScrollRectCtrl::InitComponent(IReuseScrollRect* source) {
    scrollRect = GetNode().Get<ScrollView>();
    // Equal flags mean both directions or neither; the call then returns before it connects or
    // stores the source.
    if (scrollRect->IsVertical() == scrollRect->IsHorizontal()) {
        Log::Warning("该组件暂时只支持上下或者左右滑动");
        return;
    }
    mAxis = scrollRect->IsVertical() ? kDown : kAcross;
    // Keeps a repeated call from handling each scroll twice.
    scrollRect->Scrolled.Disconnect(*this);
    scrollRect->Scrolled.Connect(*this, [this](Vec2 position) { OnScrollRectDrag(position); });
    reuseScroll = source;
    InitData();
}

void ReuseScrollRectCtrl::ReloadScroll() {
    if (reuseScroll)
        InitData();
}

void ReuseScrollRectCtrl::InitData() {
    itemSize = reuseScroll->GetItemSize();
    itemGap = reuseScroll->GetItemGap();
    allDataCount = std::max(reuseScroll->GetAllDataCount(), 0);
    mItemsPerLine = mAxis == kDown ? reuseScroll->GetEachLineCount() : 1;
    // Both values are divisors below, so they must be above zero.
    if (mItemsPerLine < 1 || Step() <= 0)
        throw std::invalid_argument("a recycling list needs cells that have a size, and at least one in a line");
    // A view 500 long with a step of 120 gives 5 + 2 = 7 lines.
    lineCount = CeilToInt(GetNode().Size()[mAxis] / Step()) + kSpareLines;

    ClearUIItems();
    SizeContent();
    uiItems = reuseScroll->CreateUIItems(std::min(allDataCount, mItemsPerLine * lineCount));
    mHead = 0;
    for (int i = 0; i <= Tail(); ++i)
        ShowItem(i);

    // The list may have become too short for where the view stands. This also brings the cells to the view.
    scrollRect->SetPosition(glm::clamp(scrollRect->Position(), 0.0f, 1.0f));
}

void ReuseScrollRectCtrl::SizeContent() {
    // Rounds up: 10 entries at 3 to a line need (10 + 2) / 3 = 4 lines.
    const int lines = (allDataCount + mItemsPerLine - 1) / mItemsPerLine;
    Vec2 size = scrollRect->Content().Size();
    size[mAxis] = static_cast<float>(lines) * Step();
    scrollRect->Content().SetSize(size);
}

void ReuseScrollRectCtrl::ClearUIItems() {
    for (const Ref<Node>& cell : std::exchange(uiItems, {})) {
        if (cell && OnDestroyAction)
            OnDestroyAction(cell);
        else if (cell)
            cell->Destroy();
    }
}

float ReuseScrollRectCtrl::DistanceOf(int dataIndex) const {
    const int line = dataIndex / mItemsPerLine;
    return itemSize[mAxis] * 0.5f + Step() * static_cast<float>(line);
}

void ReuseScrollRectCtrl::ShowItem(int dataIndex) {
    const Rect content = scrollRect->Content().LocalRect();
    Vec2 position(content.min.x + DistanceOf(dataIndex), 0);
    if (mAxis == kDown) {
        const float widthAndGap = itemSize.x + itemGap.x;
        const float startSpaceX = (itemGap.x + GetNode().Size().x - widthAndGap * mItemsPerLine) * 0.5f;
        const float column = static_cast<float>(dataIndex % mItemsPerLine);
        position = {content.min.x + startSpaceX + widthAndGap * (column + 0.5f), content.max.y - DistanceOf(dataIndex)};
    }
    // The pool works as a ring: with 21 cells, entry 21 takes over cell 0 from entry 0.
    const int itemIndex = dataIndex % static_cast<int>(uiItems.size());
    uiItems[itemIndex]->SetLocalPosition(Vec3(position, 0));
    reuseScroll->UpdateItem(itemIndex, dataIndex);
}

// A line leaves once its middle is more than a step outside the view, and comes back only a step further in, so no
// cell flips to and fro at a standstill.
void ReuseScrollRectCtrl::OnScrollRectDrag(Vec2 position) {
    if (uiItems.empty())
        return;
    const float range = std::max(scrollRect->Content().Size()[mAxis] - GetNode().Size()[mAxis], 0.0f);
    // The vertical position is flipped so that scrolled grows from the start of the list on both
    // axes.
    const float scrolled = Clamp01(mAxis == kDown ? 1 - position.y : position.x) * range;

    // With cells of 100 and a step of 120, entry 0 has its middle at 50 and gives up its cell once
    // scrolled passes 170.
    while (Tail() < allDataCount - 1 && scrolled - DistanceOf(mHead) > Step()) {
        ++mHead;
        ShowItem(Tail());
    }
    // The head is lowered before the call, so the new first entry takes the cell that the old last
    // one held.
    while (mHead > 0 && DistanceOf(Tail()) - scrolled > Step() * static_cast<float>(lineCount - 1))
        ShowItem(--mHead);
}

} // namespace paddock
