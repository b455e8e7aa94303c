/*
 * Glides the training camera to a viewpoint or snaps it back to the home view. Both moves share
 * one tween and kill it first, so that an earlier glide can't go on pulling the camera away from
 * its new place.
 */
#include "scenes/training/CameraMoveCtr.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"

namespace paddock {

REGISTER_CLASS(CameraMoveCtr)

namespace {

constexpr float kGlideSeconds = 0.2f;
constexpr float kHomeTolerance = 0.01f;

} // namespace

Ref<CameraMoveCtr> CameraMoveCtr::OfMainCamera() {
    const auto camera = Camera::Main();
    return camera ? camera->GetNode().TryGet<CameraMoveCtr>() : nullptr;
}

void CameraMoveCtr::Start() {
    Listen(Constant::MSG_NOTIFY_CAMERAPOS_ZERO, [this] {
        // A running glide counts as being away even when the camera is still near home, since it
        // would carry it off afterwards.
        if (sequence.IsActive() || glm::distance(GetNode().Position(), Viewpoint(0)) > kHomeTolerance)
            SetOrigonPos();
    });
}

void CameraMoveCtr::DoMove(int index, std::function<void()> callback) {
    sequence.Kill();
    sequence = TweenMove(GetNode(), Viewpoint(index), kGlideSeconds).SetEase(Ease::Linear);
    if (callback)
        sequence.OnComplete(std::move(callback));
}

void CameraMoveCtr::SetOrigonPos() {
    sequence.Kill();
    GetNode().SetPosition(Viewpoint(0));
}

Vec3 CameraMoveCtr::Viewpoint(int index) const {
    const auto& viewpoints = mMoveTranParent->Children();
    // With four viewpoints, index 9 gives child 3 and index -1 gives child 0. The parent needs at
    // least one child, or the clamp's bounds cross.
    return viewpoints[std::clamp(index, 0, static_cast<int>(viewpoints.size()) - 1)]->Position();
}

} // namespace paddock
