// The training ground's controls for trying a horse out by hand. They are idle until a developer picks one to steer.

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "model/training/TrainInfo.h"
#include "scenes/training/TrainScene.h"

namespace paddock {
namespace {

constexpr float kUsualCameraSize = 12;
constexpr float kWideCameraSize = 24;
constexpr Vec3 kFarAway{0, 200, 0};
constexpr float kPointerDepth = 20;
constexpr float kLineZ = -25;

// Each name must equal the name its button sends to OnClick; a new destination needs only a row
// here.
constexpr std::pair<std::string_view, BuildingType> kDestinations[] = {
    {"GotoSwim", BuildingType::Swim},
    {"GotoPool", BuildingType::Pool},
    {"GotoSlope", BuildingType::Slope},
    {"GotoObstacle", BuildingType::Obstacle},
    {"GotoCircle", BuildingType::Circle},
    {"GotoPower", BuildingType::Power},
    {"GotoDrink", BuildingType::RestaurantDrink},
    {"GotoEat", BuildingType::RestaurantEat},
};

// RandomMove and MoveChange act whatever the horse is doing, while a destination is ignored unless
// the horse has no action. An unknown name has no effect.
void Steer(BattleHorseObjectData& horse, std::string_view button) {
    if (button == "RandomMove")
        horse.StartWalkToTarget(kFarAway);
    if (button == "MoveChange")
        horse.mHorseMoveState =
            horse.mHorseMoveState == HorseMoveState::WALK ? HorseMoveState::RUN : HorseMoveState::WALK;
    for (const auto& [name, building] : kDestinations) {
        if (button == name && horse.IsNotHaveAction())
            horse.GotoBuildingByType(building);
    }
}

} // namespace

void TrainScene::OnClick(std::string_view name) {
    Log::Debug("OnClick OnClick OnClick {}", name);
    // The camera button works without a steered horse; the other names need one. Any size other
    // than the usual 12 goes back to 12.
    if (name == "CameraChange")
        mCurCameraOrthographicSize =
            mCurCameraOrthographicSize == kUsualCameraSize ? kWideCameraSize : kUsualCameraSize;
    else if (const auto& steered = Manager().mCurControllHorse)
        Steer(*steered->mBattleHorseObjectData, name);
}

void TrainScene::UpdateDrawnLine() {
    BattleManager& manager = Manager();
    const Vec2 pointer = Input::PointerPosition();
    // The top bar belongs to the interface: with a screen 1000 high and a bar of 100, a pointer at
    // y 900 or above is ignored, releases included.
    if (!manager.mCurControllHorse || pointer.y >= kScreenSize.y - mTopBarHeight)
        return;

    BattleHorseObjectData& horse = *manager.mCurControllHorse->mBattleHorseObjectData;
    // Only x and y come from the camera; the fixed z keeps the points of the line in one plane.
    const Vec3 point{Vec2(Camera::Main()->ScreenToWorld(pointer, kPointerDepth)), kLineZ};
    const Vec2 moved = pointer - previousPosition;

    // Letting go sends the horse to the release point itself, not along the drawn points. If it is
    // busy, the request is dropped.
    if (Input::WasPointerReleased()) {
        if (horse.IsNotHaveAction())
            horse.StartNavigationToTarget(point);
    } else if (Input::WasPointerPressed()) {
        // A press starts a new line with two points, the horse's place and the pointer.
        manager.ClearLineMsg();
        manager.AddLineMsg({Vec2(horse.mPos), kLineZ});
        manager.AddLineMsg(point);
        previousPosition = pointer;
        // Squared lengths are compared, so a limit of 100 means more than 10 pixels.
        // previousPosition moves only when a point is added, which lets slow dragging add up until
        // it passes the limit.
        canDraw = true;
    } else if (Input::IsPointerHeld() && canDraw && glm::dot(moved, moved) > static_cast<float>(sqrMinPixelMove)) {
        manager.AddLineMsg(point);
        previousPosition = pointer;
    }
}

} // namespace paddock
