/*
 * Turns a camera's node and lens settings into a View, and a View into a matrix from the world to
 * a rectangle's points. Enabled main cameras wait in a shared list whose last entry is the current
 * one. A CameraFrame draws the world again inside its own rectangle, through the same matrices.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Facility.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

constexpr float kLeastHalfHeight = 0.001f;

struct MainCameras {
    std::vector<Camera*> running;
};

} // namespace

REGISTER_CLASS(Camera)
REGISTER_CLASS(CameraFrame)

View View::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetView() : View();
}

Mat4 View::Projection(const Rect& frame) const {
    Mat4 lens(0);
    lens[0].x = lens[1].y = frame.Size().y / (2 * halfHeight);
    // This column supplies w. With perspective w is the depth, so dividing by it shrinks far
    // things towards the centre; otherwise w is 1. A frame 720 high with a half height of 12 gives
    // 30 points a unit at w = 1.
    lens[hasPerspective ? 2 : 3] = {frame.Centre(), 0, 1};
    return lens * fromWorld;
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& running = Single<MainCameras>().running;
    return running.empty() ? nullptr : running.back();
}

View Camera::GetView() const {
    // Scale, its own or inherited, does not zoom a camera.
    glm::mat3 axes(GetNode().WorldMatrix());
    // An axis scaled to nothing cannot be normalised, so the unturned one takes its place.
    for (int i = 0; i < 3; ++i)
        axes[i] = axes[i] == Vec3(0) ? glm::mat3(1)[i] : glm::normalize(axes[i]);
    const float halfHeight = mPerspective ? std::tan(Radians(mFieldOfView) / 2) : mOrthographicSize;
    // Transposing undoes a pure rotation. The floor on the half height keeps Projection from
    // dividing by zero.
    return {glm::translate(Mat4(glm::transpose(axes)), -GetNode().Position()), std::max(halfHeight, kLeastHalfHeight),
            mPerspective, mBackground};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const glm::vec4 point = GetView().Projection(kScreenRect) * glm::vec4(world, 1);
    return point.w != 0 ? Vec2(point) / point.w : kScreenRect.Centre();
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float depth) const {
    const View view = GetView();
    // With perspective the height seen grows with depth, so at depth 0 every screen point gives
    // the camera's own position.
    const float unitsPerPoint = 2 * view.halfHeight * (mPerspective ? depth : 1) / kScreenSize.y;
    return glm::inverse(view.fromWorld) * glm::vec4((screenPoint - kScreenRect.Centre()) * unitsPerPoint, depth, 1);
}

void Camera::OnEnable() {
    if (mMain)
        Single<MainCameras>().running.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Single<MainCameras>().running, this);
}

void CameraFrame::Draw(Painter& painter) {
    const Rect frame = GetNode().LocalRect();
    if (!mCamera || mIsDrawing || !painter.IsVisible(frame))
        return;
    const View view = mCamera->GetView();
    painter.Fill(frame, view.background);

    PaintSetting inside = painter.Setting();
    // Applied right to left: world to frame, frame to where its node stands, then whatever the
    // painter already had.
    inside.projection = inside.projection * GetNode().WorldMatrix() * view.Projection(frame);
    inside.clip = inside.clip.Intersection(painter.PixelBounds(frame));
    mIsDrawing = true;
    DrawWorld(painter, view, inside);
    mIsDrawing = false;
}

} // namespace paddock
