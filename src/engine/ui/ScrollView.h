#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/ui/Axes.h"
#include "engine/ui/Clip.h"

namespace paddock {

/// A window, its node's rectangle, on a larger child that is dragged, flung or wheeled past it, and that springs back
/// when pulled beyond its ends.
class ScrollView final : public Clip, public DragHandler, public WheelHandler {
public:
    /// Given the new `Position`, whenever that changes.
    Signal<Vec2> Scrolled;

    /// The first child, unless the template names another.
    Node& Content() const;
    bool IsHorizontal() const { return mAxis.x; }
    bool IsVertical() const { return mAxis.y; }

    /// x is 0 at the left end and 1 at the right; y is 1 at the top and 0 at the bottom. A pull goes beyond these.
    Vec2 Position() const;

    /// These settle the layout, stop any movement, and raise `Scrolled` before they return.
    void SetPosition(Vec2 position);
    void SetHorizontalPosition(float x);
    void SetVerticalPosition(float y);

    void StopMoving() { mVelocity = mWheelLeft = {}; }
    bool IsMoving() const;

    void OnGrab(const PointerEvent&) override { StopMoving(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// How far the view's bottom left corner lies from the content's, and the bounds within which that rests.
    Vec2 Travel() const;
    Rect TravelRange() const;
    Vec2 Overshoot(Vec2 travel) const;
    void SetTravel(Vec2 travel);
    void Roll();
    void Coast();
    void Report();

    Ref<Node> mContent;
    Axes mAxis{.y = true};
    bool mInertia = true;
    bool mElastic = true;

    /// While dragging: the travel plus the pointer's place in the view, which a drag keeps constant.
    std::optional<Vec2> mGrip;
    Vec2 mVelocity{};
    Vec2 mWheelLeft{};
    Vec2 mLastTravel{};
    std::optional<Vec2> mReported;

    DESCRIBE(ScrollView, Clip, mContent, mAxis, mInertia, mElastic)
};

} // namespace paddock
