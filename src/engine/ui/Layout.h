#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Arranger.h"

namespace paddock {

/// Places its node's active children, whatever their scale, and can size the node to fit them.
class Layout : public Component, public Arranger {
public:
    /// The directions in which the node takes its content's size: by default, those in which it was given none.
    Axes Fit() const;

    void SetGap(Vec2 gap);

protected:
    explicit Layout(Alignment align) : mAlign(align) {}

    std::vector<Node*> Items() const;
    const Insets& Padding() const { return mPadding; }

    /// Sizes the node round content of that size, where it fits its content, and answers the room inside the padding.
    Rect FitAround(Vec2 content) const;

    /// Moves a child so that its rectangle's bottom left corner lies at a point of this node.
    static void Place(Node& child, Vec2 corner);

    Vec2 mGap{};
    Alignment mAlign;

private:
    void OnEnable() override;
    void OnNodeChanged(NodeChange) override { RequestArrange(); }

    Insets mPadding;
    std::optional<Axes> mFit;

    DESCRIBE(Layout, Component, mPadding, mGap, mAlign, mFit)
};

/// Children one after another. A child that stretches across the line spans it, and those that stretch along it share
/// the room that the others leave.
class LineLayout : public Layout {
protected:
    LineLayout(int axis, Alignment align) : Layout(align), mAxis(axis) {}

private:
    void Arrange() override;
    Vec2 Measure(const std::vector<Node*>& items) const;

    int mAxis;

    DESCRIBE(LineLayout, Layout)
};

/// Children from left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(0, {{0.5f, 0.5f}}) {}

    DESCRIBE(Row, LineLayout)
};

/// Children from top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(1, {{0.5f, 1}}) {}

    DESCRIBE(Column, LineLayout)
};

/// Children row by row, each in the middle of a cell as large as the largest of them.
class Grid final : public Layout {
public:
    Grid() : Layout({{0.5f, 1}}) {}

    bool SizesChildren() const { return mCell.has_value(); }

private:
    void Arrange() override;
    int ColumnCount(int itemCount, float step) const;

    /// Without it, as many as the width holds.
    int mColumns = 0;

    /// Gives every child this size.
    std::optional<Vec2> mCell;

    /// A last row that is not full stands in the middle, not at the left.
    bool mCentreLastRow = false;

    DESCRIBE(Grid, Layout, mColumns, mCell, mCentreLastRow)
};

/// Keeps its node out of its parent's layout.
class Loose final : public Component {
    DESCRIBE(Loose, Component)
};

} // namespace paddock
