/*
 * Scrolls by shifting the content's offset, and reckons everything as travel: where the view's
 * bottom left corner lies relative to the content's. A drag moves the content at once, while the
 * wheel only adds to a distance still to go. Each LateUpdate settles the layout, lets one of grip,
 * wheel or coasting have its turn, in that order, and then reports the position if it changed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Arranger.h"

namespace paddock {
namespace {

// Scrolling keeps its pace whatever the clock's time scale.
constexpr float kStep = Clock::kFrameSeconds;

constexpr float kPullGive = 0.35f;
constexpr float kSpringSeconds = 0.1f;
constexpr float kSpringRest = 0.5f;
constexpr float kSpeedKeptEachFrame = 0.96f;
constexpr float kSlowestSpeed = 20;
constexpr float kSpeedFollowing = 0.4f;
constexpr float kWheelNotch = 160;
constexpr float kWheelShareEachFrame = 0.3f;

} // namespace

REGISTER_CLASS(ScrollView)

Node& ScrollView::Content() const {
    if (!mContent && GetNode().ChildCount() == 0)
        throw std::logic_error(GetNode().Path() + " has nothing to scroll");
    return mContent ? *mContent : GetNode().Child(0);
}

Vec2 ScrollView::Position() const {
    const Rect range = TravelRange();
    const Vec2 span = range.Size();
    const Vec2 along = Travel() - range.min;
    // An axis without room to travel reads as its resting end: 0 for left, 1 for top.
    return {span.x > 0 ? along.x / span.x : 0, span.y > 0 ? along.y / span.y : 1};
}

void ScrollView::SetPosition(Vec2 position) {
    Arranger::SettleAll();
    StopMoving();
    const Rect range = TravelRange();
    SetTravel(range.min + range.Size() * Vec2(Clamp01(position.x), Clamp01(position.y)));
    Report();
}

void ScrollView::SetHorizontalPosition(float x) {
    Arranger::SettleAll();
    SetPosition({x, Position().y});
}

void ScrollView::SetVerticalPosition(float y) {
    Arranger::SettleAll();
    SetPosition({Position().x, y});
}

bool ScrollView::IsMoving() const {
    return mGrip || mVelocity != Vec2(0) || mWheelLeft != Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMoving();
    mLastTravel = Travel();
    if (const std::optional<Vec2> point = ScreenToLocal(GetNode(), event.pressPosition))
        mGrip = Travel() + *point;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(GetNode(), event.position);
    if (!mGrip || !point)
        return;
    // With a travel of 100 and the pointer at 30 the grip is 130; moving the pointer to 10 asks
    // for a travel of 120.
    const Vec2 wanted = *mGrip - *point;
    // An elastic view keeps 0.35 of the excess, so a pull 100 past the end shows as 35; a rigid
    // one keeps none.
    SetTravel(wanted - Overshoot(wanted) * (mElastic ? 1 - kPullGive : 1));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    mGrip.reset();
    // With inertia the velocity gathered while dragging is left in place for Coast to spend.
    if (!mInertia)
        StopMoving();
}

void ScrollView::OnWheel(float notches) {
    mVelocity = {};
    // The vertical axis takes the wheel when both are enabled. Positive notches lead towards the
    // top, or towards the left in a view that is only horizontal.
    mWheelLeft += (mAxis.y ? Vec2(0, notches) : Vec2(-notches, 0)) * kWheelNotch;
}

void ScrollView::Start() {
    Arranger::SettleAll();
    SetTravel(Travel() - Overshoot(Travel()));
}

void ScrollView::OnDisable() {
    mGrip.reset();
    StopMoving();
}

void ScrollView::LateUpdate() {
    Arranger::SettleAll();
    // Moves 40% of the way to this frame's speed, so one still frame before the release turns 1000
    // into 600 rather than ending the fling.
    if (mGrip)
        mVelocity = Lerp(mVelocity, (Travel() - std::exchange(mLastTravel, Travel())) / kStep, kSpeedFollowing);
    else if (mWheelLeft != Vec2(0))
        Roll();
    else
        Coast();
    Report();
}

Vec2 ScrollView::Travel() const {
    Vec2 corner = Content().LocalRect().min;
    // The climb ends only at the view's own node, so the content must lie somewhere below it.
    // Positions alone are summed; scale and rotation play no part.
    for (Ref<Node> node = &Content(); node != &GetNode(); node = node->Parent())
        corner += Vec2(node->LocalPosition());
    return GetNode().LocalRect().min - corner;
}

// Content smaller than the view rests at its top left.
Rect ScrollView::TravelRange() const {
    const Vec2 excess = Content().Size() - GetNode().Size();
    // Content of 300 by 500 in a view of 400 by 600 has an excess of (-100, -100). Both bounds are
    // then 0 across and -100 up, which pins it to the top left.
    return {{0, std::min(excess.y, 0.0f)}, {std::max(excess.x, 0.0f), excess.y}};
}

Vec2 ScrollView::Overshoot(Vec2 travel) const {
    const Rect range = TravelRange();
    return (travel - glm::clamp(travel, range.min, range.max)) * Vec2(mAxis.x, mAxis.y);
}

void ScrollView::SetTravel(Vec2 travel) {
    // The content moves against the travel, and a disabled axis is multiplied away.
    const Vec2 shift = (Travel() - travel) * Vec2(mAxis.x, mAxis.y);
    if (shift != Vec2(0))
        Content().SetOffset(Content().Offset() + shift);
}

void ScrollView::Roll() {
    // 160 left gives a step of 48 and leaves 112. Below 1 the whole remainder is taken, since a
    // fixed share would never use it up.
    const Vec2 step = glm::length(mWheelLeft) < 1 ? mWheelLeft : mWheelLeft * kWheelShareEachFrame;
    const Vec2 wanted = Travel() + step;
    // Meeting an end discards what the wheel had left, so that it does not keep pushing there.
    mWheelLeft = Overshoot(wanted) == Vec2(0) ? mWheelLeft - step : Vec2(0);
    SetTravel(wanted - Overshoot(wanted));
}

void ScrollView::Coast() {
    Vec2 travel = Travel();
    const Vec2 overshoot = Overshoot(travel);
    for (const int axis : {0, 1}) {
        float& speed = mVelocity[axis];
        const float end = travel[axis] - overshoot[axis];
        if (overshoot[axis] == 0) {
            speed = std::abs(speed) < kSlowestSpeed ? 0 : speed * kSpeedKeptEachFrame;
            travel[axis] += speed * kStep;
        } else if (std::abs(overshoot[axis]) > kSpringRest && mElastic) {
            travel[axis] = SmoothDamp(travel[axis], end, speed, kSpringSeconds, kStep);
        } else {
            travel[axis] = end;
            speed = 0;
        }
    }
    // An elastic view may coast past its end and is sprung back from the next frame on; a rigid
    // one is cut off at the end.
    SetTravel(mElastic ? travel : travel - Overshoot(travel));
}

void ScrollView::Report() {
    const Vec2 position = Position();
    // Nothing is stored at first, so the first report is raised whatever the position. The new
    // value is stored before emitting, so a handler that scrolls again compares against it.
    if (std::exchange(mReported, position) != position)
        Scrolled.Emit(position);
}

} // namespace paddock
