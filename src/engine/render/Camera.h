#pragma once

#include "engine/render/Drawable.h"

namespace paddock {

/// How the world is seen from somewhere: along z, with x to the right and y up, until it is turned.
struct View {
    static constexpr float kUsualHalfHeight = 12;

    /// The main camera's, or if there is none, the usual view of the origin.
    static View Main();

    /// From the world to the points of a rectangle that the view fills, times w.
    Mat4 Projection(const Rect& frame) const;
    /// How far ahead a point of the world lies.
    float Depth(Vec3 world) const { return (fromWorld * glm::vec4(world, 1)).z; }

    Mat4 fromWorld{1};
    /// Half the height seen: everywhere, or with perspective at a depth of one.
    float halfHeight = kUsualHalfHeight;
    bool hasPerspective = false;
    Color background = Color::Hex(0xbfe9fa);
};

/// Shows the world from its node. The main camera fills the screen, behind the UI; any other is seen in a
/// `CameraFrame`. An orthographic camera sees every z, behind it too.
class Camera final : public Component {
public:
    /// The running main camera that was enabled last; empty if there is none.
    static Ref<Camera> Main();

    /// Half the height that it sees, in world units.
    float OrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size) { mOrthographicSize = size; }

    View GetView() const;

    Vec2 WorldToScreen(Vec3 world) const;
    /// The point under a screen point, `depth` ahead of the camera.
    Vec3 ScreenToWorld(Vec2 screenPoint, float depth = 0) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool mMain = true;
    float mOrthographicSize = View::kUsualHalfHeight;
    bool mPerspective = false;
    float mFieldOfView = 60; ///< Degrees from bottom to top.
    Color mBackground = View().background;

    DESCRIBE(Camera, Component, mMain, mOrthographicSize, mPerspective, mFieldOfView, mBackground)
};

/// Fills its node's rectangle with what a camera sees.
class CameraFrame final : public Drawable {
public:
    void SetCamera(Ref<Camera> camera) { mCamera = std::move(camera); }
    void Draw(Painter& painter) override;

private:
    Ref<Camera> mCamera;
    /// A frame that stands in the world may come into its own view.
    bool mIsDrawing = false;

    DESCRIBE(CameraFrame, Drawable, mCamera)
};

} // namespace paddock
