// Where the race's two cameras look: the main one, and that of the small picture.

#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/HorseSelectComponent.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"

namespace paddock {
namespace {

/// How long the small picture stays on the spot where its subject has vanished.
constexpr float kLingerSeconds = 2;

} // namespace

void RaceScene::CameraUpdate(float time) {
    const RaceManager& race = RaceManager::Instance();
    const BattleUnitObjectData* followed = ControlledRunner();
    if (!followed)
        return;
    if (race.mRaceModeType == RaceModeType::ASSEMBLY && race.mCurLookHorseData)
        followed = race.mCurLookHorseData.Get();

    if (mIsFixCameraToEndPoint)
        SetCameraPosition(MoveTowards(Vec2(mBattleCameraPos), mFixedCameraPosition, mBattleCameraSpeed * time));
    else
        SetCameraPosition(followed->mPos);
}

void RaceScene::UpdateEndPointCamera() {
    const BattleRaceHorseObjectData* runner = ControlledRunner();
    if (!mIsFixCameraToEndPoint && runner && runner->mIsPlayer && runner->IsLastTrack())
        FixCameraToEndPoint();
}

void RaceScene::FixCameraToEndPoint() {
    const Node& finish = *RaceManager::Instance().mRaceComponent->mEndPointObject;
    mFixedCameraPosition = finish.Get<RacingEndPoint>()->mLookObject->Position();
    mIsFixCameraToEndPoint = true;
}

void RaceScene::ChangeCurLookHorse() {
    RaceManager& race = RaceManager::Instance();
    for (const Ref<HorseSelectComponent>& button : mHorseSelectComponentList)
        button->SetSelect(button->mPos == race.mCurLookHorse);
    race.mCurLookHorseData = race.GetAllUnitList().at(race.mCurLookHorse).get();
}

void RaceScene::ShowSmallScreen(std::shared_ptr<BattleBaseObjectData> data, float seconds) {
    mCurLookData = std::move(data);
    mLookTimer = seconds;
    mSmallScreenUIObject->GetNode().SetActive(true);
}

void RaceScene::SetSmallScreenPos(float x, float y) {
    mSmallScreenCameraObject->SetLocalPosition({x, y, 0});
}

void RaceScene::HideSmallScreen() {
    mSmallScreenUIObject->GetNode().SetActive(false);
}

void RaceScene::SmallScreenCameraUpdate(float time) {
    if (mCurLookData && mCurLookData->mIsActive) {
        SetSmallScreenPos(mCurLookData->mPos.x, mCurLookData->mPos.y);
    } else if (mCurLookData) {
        mLookTimer = kLingerSeconds;
        mCurLookData = nullptr;
    }

    mLookTimer = std::max(mLookTimer - time, 0.0f);
    if (mLookTimer == 0) {
        // Or a subject that vanished later would start the timer again, for a picture that is closed.
        mCurLookData = nullptr;
        HideSmallScreen();
    }
}

} // namespace paddock
