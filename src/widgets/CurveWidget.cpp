/*
 * Grows a line chart by copying a point and a line segment for each new value. InitItem must run
 * first, as it fixes the scale and starts the range of heights; AddPoint then places the copies,
 * which begin transparent, and either reveals them at once or leaves that to DrawByHand's
 * sequence. Both ways end in MoveOn, which makes the new point the one that the next segment
 * starts from.
 */
#include "widgets/CurveWidget.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiTweens.h"

namespace paddock {

namespace {

constexpr float kStrokeSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSegmentFadesAt = 0.3f;
constexpr float kWritingReach = 30;

} // namespace

void CurveWidget::InitItem(float firstValue) {
    mInitValue = firstValue;
    mOldPoint = &mStartPoint->GetNode();
    mCurPointValue = mStartPointValue = mOldPoint->LocalPosition();
    mLowest = mHighest = mStartPointValue.y;
    // Index 0 is left to the start point, so 5 slots leave room for 4 added points.
    mPointIndex = 1;
    mHandStartPosition = mHandObj->GetNode().Position();
}

void CurveWidget::AddPoint(float addValue, int index, float speed, std::function<void()> callBack) {
    if (!callBack)
        callBack = [] {};
    // Until its drawing has ended a point is not the last one, and this one would be put in the same place.
    mSeq.Complete();
    if (mPointIndex >= std::ssize(mPointObjs))
        return callBack();

    // With a first value of 200 at height 80, a value of 250 gives 1.25 and height 100. A first
    // value of 0 or less puts the points at height 0 instead of dividing by it.
    const float ofFirstValue = mInitValue > 0 ? addValue / mInitValue : 0;
    const Vec2 position{mCurPointValue.x + Width, ofFirstValue * mStartPointValue.y};
    Image& segment = AddSegment(position, index);
    Image& point = AddCopy(*mStartPoint, position, mPointSprite.at(index));
    const float plotHeight = PlotHeightToShow(position);
    if (speed != 0)
        return DrawByHand(segment, point, plotHeight, speed, std::move(callBack));

    segment.SetAlpha(1);
    point.SetAlpha(1);
    Plot().SetOffset({Plot().Offset().x, plotHeight});
    callBack();
    MoveOn(point.GetNode());
}

Image& CurveWidget::AddSegment(Vec2 to, int index) {
    Image& segment = AddCopy(*mLine, mCurPointValue, mLineSprite.at(index));
    const Vec2 step = to - mCurPointValue;
    Node& node = segment.GetNode();
    node.SetSize({glm::length(step), node.Size().y});
    // A step that rises as far as it runs turns the segment by 45 degrees.
    node.SetAngle(Degrees(std::atan2(step.y, step.x)));
    // Keeps the line behind the points it joins.
    node.MoveToBack();
    return segment;
}

Image& CurveWidget::AddCopy(const Image& original, Vec2 position, const SpritePtr& sprite) {
    Image& copy = *Instantiate(original, &Plot());
    copy.SetSprite(sprite);
    copy.SetColor({1, 1, 1, 0});
    copy.GetNode().SetActive(true);
    copy.GetNode().SetScale(1);
    copy.GetNode().SetLocalPosition({position, 0});
    return copy;
}

float CurveWidget::PlotHeightToShow(Vec2 point) {
    mLowest = std::min(mLowest, point.y);
    mHighest = std::max(mHighest, point.y);
    // Heights from 80 to 100 have their middle at 90, so the plot moves to -90.
    return -(mLowest + mHighest) / 2;
}

void CurveWidget::DrawByHand(Image& segment, Image& point, float plotHeight, float speed,
                             std::function<void()> callBack) {
    const float stroke = kStrokeSeconds / speed;
    const float fade = kFadeSeconds / speed;
    // Targets are worked out before the plot has slid, so the pending slide is added; without it
    // the hand would miss the points by that much. From offset -80 to -90, a target drops by 10.
    const auto afterSlide = [&](const Node& onPlot) {
        return Plot().ToWorld(onPlot.LocalPosition() + Vec3(0, plotHeight - Plot().Offset().y, 0));
    };
    const Vec3 slot = mPointObjs.at(mPointIndex)->Position();
    Node& hand = mHandObj->GetNode();

    mHandObj->SetAlpha(1);
    mSeq = Sequence(*this)
               .Append(TweenMove(hand, afterSlide(*mOldPoint), stroke))
               .Join(TweenOffsetY(Plot(), plotHeight, stroke))
               .Append(TweenMove(hand, afterSlide(point.GetNode()), stroke))
               .Append(TweenFade(point, 1, fade))
               .Append(TweenMove(hand, slot - Vec3(kWritingReach, 0, 0), stroke))
               .AppendCallback(std::move(callBack))
               .Append(TweenMoveX(hand, slot.x + kWritingReach, stroke))
               .Append(TweenFade(*mHandObj, 0, stroke))
               .AppendCallback([this, drawn = Ref(&point.GetNode())] { MoveOn(*drawn); })
               .Insert(kSegmentFadesAt, TweenFade(segment, 1, fade));
}

void CurveWidget::MoveOn(Node& point) {
    mHandObj->GetNode().SetPosition({mHandStartPosition, 0});
    mCurPointValue = point.LocalPosition();
    mOldPoint = &point;
    ++mPointIndex;
}

Node& CurveWidget::Plot() const {
    return *mStartPoint->GetNode().Parent();
}

REGISTER_CLASS(CurveWidget)

} // namespace paddock
