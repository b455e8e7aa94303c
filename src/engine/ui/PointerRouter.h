#pragma once

#include <vector>

#include "engine/ui/Pointer.h"

namespace paddock {

/// Turns the pointer's presses and movements into events for the handlers under it.
class PointerRouter {
public:
    bool IsHeld() const { return mIsHeld; }

    void Press(Vec2 point);
    void Move(Vec2 point, Vec2 delta);
    void Release(Vec2 point, bool mayClick);

private:
    PointerEvent EventAt(Vec2 point, Vec2 delta = {}) const;
    void Hover(const PointerEvent& event);
    void Drag(const PointerEvent& event);

    bool mIsHeld = false;
    bool mIsDragging = false;
    Vec2 mPressPosition{};

    // Whose handlers of each kind the present press belongs to.
    Ref<Node> mPressed;
    Ref<Node> mClicked;
    Ref<Node> mDragged;

    std::vector<Ref<Node>> mHovered;
};

} // namespace paddock
