#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace paddock {

class ScrollView;

/// What a recycling list asks of the screen that owns it.
class IReuseScrollRect {
public:
    virtual Vec2 GetItemSize() = 0;
    virtual Vec2 GetItemGap() = 0;
    virtual int GetAllDataCount() = 0;

    /// Makes so many cells under the scroll view's content, with their pivots in the middle.
    virtual std::vector<Ref<Node>> CreateUIItems(int count) = 0;

    /// Shows a data item in the cell that `CreateUIItems` answered at `itemIndex`.
    virtual void UpdateItem(int itemIndex, int dataIndex) = 0;

    /// The cells in a row of a vertical list.
    virtual int GetEachLineCount() = 0;

protected:
    virtual ~IReuseScrollRect() = default;
};

/// Turns the scroll view on its node into a list of any length that has only the cells in view and two lines more.
/// They form a ring: the cell that scrolls out at one end comes back in at the other with the next item.
class ReuseScrollRectCtrl final : public Component {
public:
    /// Builds the cells, in place of any earlier ones. The source must outlive the list, as its screen does.
    void InitComponent(IReuseScrollRect* source);

    /// Builds them again after the number of items has changed. The view stays where it is, as far as it can.
    void ReloadScroll();

    /// If set, it is given each cell that is no longer wanted, which is then not destroyed.
    std::function<void(Ref<Node>)> OnDestroyAction;

    /// The space between cells across and down, and the cells in a line of a vertical list, as the list's template
    /// gives them, so that a source can answer `GetItemGap` and `GetEachLineCount` with them.
    Vec2 Gap() const { return mGap; }
    int Columns() const { return mColumns; }

private:
    void OnDestroy() override { ClearUIItems(); }

    void InitData();
    void SizeContent();
    void ClearUIItems();
    void OnScrollRectDrag(Vec2 position);
    void ShowItem(int dataIndex);

    /// From the content's leading edge to the middle of an item's line.
    float DistanceOf(int dataIndex) const;
    float Step() const { return itemSize[mAxis] + itemGap[mAxis]; }
    int Tail() const { return mHead + static_cast<int>(uiItems.size()) - 1; }

    IReuseScrollRect* reuseScroll = nullptr;
    Ref<ScrollView> scrollRect;
    Vec2 itemSize{};
    Vec2 itemGap{};
    int allDataCount = 0;
    int lineCount = 0;
    int mItemsPerLine = 1;
    int mAxis = 1;

    /// Item d is always shown by the cell at d modulo their number.
    std::vector<Ref<Node>> uiItems;

    /// The first item that has a cell.
    int mHead = 0;

    Vec2 mGap{};
    int mColumns = 1;

    DESCRIBE(ReuseScrollRectCtrl, Component, mGap, mColumns)
};

} // namespace paddock
