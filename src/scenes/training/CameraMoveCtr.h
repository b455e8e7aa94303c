#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "framework/CustomBehaviour.h"

namespace paddock {

/// Moves the training ground's camera between its home view and the views of the buildings.
class CameraMoveCtr final : public CustomBehaviour {
public:
    /// The mover on the main camera; null in a scene that has none.
    static Ref<CameraMoveCtr> OfMainCamera();

    /// Glides to a viewpoint, or to the last when there are fewer. A glide under way stops without its callback.
    void DoMove(int index, std::function<void()> callback = {});

    /// Jumps home, and ends any glide.
    void SetOrigonPos();

private:
    void Start() override;
    Vec3 Viewpoint(int index) const;

    /// Child 0 is home, and child n is the view of the building of type n.
    Ref<Node> mMoveTranParent;
    Tween sequence;

    DESCRIBE(CameraMoveCtr, CustomBehaviour, mMoveTranParent)
};

} // namespace paddock
