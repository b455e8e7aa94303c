#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace paddock {

class Image;

/// A line chart that grows by one point at a time, drawn by a hand that then goes on to write in the point's slot.
///
/// The start point's height in its parent, the plot, stands for the first value and the plot's origin for zero. The
/// plot slides up and down in its own parent to keep the line in the middle, so a small frame can show small changes.
class CurveWidget final : public Component {
public:
    void InitItem(float firstValue);

    /// `index` picks the look of the point and its segment. Speed 0 draws at once; otherwise the drawing takes
    /// 2.7 / speed seconds and calls back as the hand reaches the slot. With no slot left it only calls back.
    void AddPoint(float addValue, int index, float speed, std::function<void()> callBack = {});

private:
    Image& AddSegment(Vec2 to, int index);
    Image& AddCopy(const Image& original, Vec2 position, const SpritePtr& sprite);
    float PlotHeightToShow(Vec2 point);
    void DrawByHand(Image& segment, Image& point, float plotHeight, float speed, std::function<void()> callBack);
    void MoveOn(Node& point);
    Node& Plot() const;

    Ref<Image> mStartPoint;
    Ref<Image> mLine;
    std::vector<Ref<Node>> mPointObjs;
    float Width = 145.2f;
    std::vector<SpritePtr> mLineSprite;
    std::vector<SpritePtr> mPointSprite;
    Ref<Image> mHandObj;

    Vec2 mStartPointValue{};
    Vec2 mCurPointValue{};
    Ref<Node> mOldPoint;
    Vec2 mHandStartPosition{};
    int mPointIndex = 0;
    float mInitValue = 0;
    float mLowest = 0;
    float mHighest = 0;
    Sequence mSeq;

    DESCRIBE(CurveWidget, Component, mStartPoint, mLine, mPointObjs, Width, mLineSprite, mPointSprite, mHandObj)
};

} // namespace paddock
