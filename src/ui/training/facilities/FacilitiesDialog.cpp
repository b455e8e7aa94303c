/*
 * Fills the page for one chosen building and redraws it after each choice or purchase. Opening
 * hands out the tabs, picks a first building and slides the page in. From then on tab taps and
 * purchases come together in RefreshChooseFacility, which moves the camera and shows the locked,
 * the unbuilt or the built view. The views work from the stored choice, so it is set before they
 * run. Purchases report back through callbacks, which also announce the new level to the rest of
 * the game.
 */
#include "ui/training/facilities/FacilitiesDialog.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"
#include "model/training/Training.h"
#include "scenes/training/CameraMoveCtr.h"
#include "ui/training/facilities/FacilitiesItem.h"
#include "ui/training/facilities/FacilityDisplay.h"
#include "widgets/Prices.h"

namespace paddock {

REGISTER_CLASS(FacilitiesDialog)

namespace {

constexpr float kSlideDistance = 900;
constexpr float kSlideSeconds = 0.4f;
constexpr float kLightSeconds = 0.42f;

/// The building that the main task asks for, and otherwise the circle.
BuildingType FirstChoice() {
    const UserModel& player = UserModel::Instance();
    const auto* task = StaticDataInterface::Task.GetMainGuideTask(player.mGuideTaskID);
    // FinishCondition is read as a building only for a BuildLevel task, and used only if the
    // player has an entry for it: Start finds the tab with at, which throws on a missing key. The
    // circle is returned unchecked, so it must have a tab.
    if (task && task->TaskType == static_cast<int>(TaskType::BuildLevel)) {
        if (const auto type = static_cast<BuildingType>(task->FinishCondition); player.mTrainBuildInfos.Contains(type))
            return type;
    }
    return BuildingType::Circle;
}

} // namespace

void FacilitiesDialog::Start() {
    InitTabs();
    const BuildingType first = FirstChoice();
    mTempList.at(first)->SetLightObj(true, true);
    RefreshChooseFacility(first);

    const Vec3 rest = mRoot->LocalPosition();
    // Kept for SlideOut. With a rest at y 0 the page starts at -900 and rises in 0.4 s.
    mRootPy = rest.y;
    mRoot->SetLocalPosition(rest - Vec3(0, kSlideDistance, 0));
    TweenLocalMoveY(*mRoot, mRootPy, kSlideSeconds).SetEase(Ease::OutBack);
}

void FacilitiesDialog::InitTabs() {
    for (const BuildingType type : UserModel::Instance().mTrainBuildInfos.Keys()) {
        // The number of tabs handed out so far is the next free slot, so it is read before the map
        // grows. If the player has more buildings than the page has tabs, at throws.
        const Ref<FacilitiesItem> tab = mfacilitiesItems.at(mTempList.size());
        tab->Init(type, [this](BuildingType chosen) { RefreshChooseFacility(chosen); });
        mTempList[type] = tab;
    }
}

void FacilitiesDialog::RefreshChooseFacility(BuildingType type) {
    // RefreshAll comes here again for the building already chosen, whose tab must not be hidden
    // then.
    if (mCurChooseBuildType != BuildingType::None && mCurChooseBuildType != type)
        mTempList.at(mCurChooseBuildType)->Hide();
    mCurChooseBuildType = type;
    if (const auto camera = CameraMoveCtr::OfMainCamera())
        camera->DoMove(static_cast<int>(type));

    const auto* row = FacilityRow(type);
    if (!row)
        return;
    ShowFacilityLevel(*row, {mBuildImg, mNameTxt, mExpProfit, mGoldProfit});
    mLvTxt->SetNumber(row->Level);
    ShowShortNumber(mGoldTxt, GameFunction::GetBuildGold());
    ShowShortNumber(mExpTxt, static_cast<std::int64_t>(GameFunction::GetTrainExpReward()));

    // Exactly one of three cases holds: locked, unlocked at level 0, or unlocked at level 1 and
    // up. The lock wins over the level.
    const bool isUnlocked = GameFunction::IsUnLockBuilding(type);
    const bool isBuilt = isUnlocked && row->Level > 0;
    mLockBuildingObj->SetActive(!isUnlocked);
    mBuildingObj->SetActive(isUnlocked && !isBuilt);
    mAfterBuildingObj->SetActive(isBuilt);
    mCommonObj->SetActive(isBuilt);
    if (isBuilt)
        ShowBuiltView(*row);
    else if (isUnlocked)
        ShowBuildView(*row);
    else
        ShowLockedView();
}

void FacilitiesDialog::ShowLockedView() {
    mBuildingUnLockTxt2->SetText(FacilityUnlockText(mCurChooseBuildType));
    ShowEventText(*mLockBuildingGetEventTxt);
    // One price label serves all three views, so each sets its visibility; otherwise it would keep
    // the state of the building shown before.
    mUpNeedGoldTxt->GetNode().Parent()->SetActive(false);
}

void FacilitiesDialog::ShowBuildView(const Static_TrainingBuildingLevel_t& row) {
    mBuildingUnLockTxt1->SetText(FacilityUnlockText(mCurChooseBuildType));
    ShowEventText(*mBuildingGetEventTxt);
    const int caption = GameFunction::GetIsCanZhaoMuOrCanBuilding(mCurChooseBuildType);
    ShowFacilitySprite(mBuidingBtnImg, fmt::format("btn_txt_jianzaosheshi{}", caption));
    ShowPrice(mUpNeedGoldTxt, row.UpGradeGold);
    mUpNeedGoldTxt->GetNode().Parent()->SetActive(true);
}

void FacilitiesDialog::ShowBuiltView(const Static_TrainingBuildingLevel_t& row) {
    const bool isLast = StaticDataInterface::BuildingLevel.IsMaxLevel(row.Type, row.Level);
    // The row one level on decides the button. If it begins a higher stage, say 2 after 1,
    // mUpAdvanceObj shows; within the stage it is mUpLvObject, and at the last level
    // mRemainTxtObj. Never do two of them show.
    const auto* next = FacilityRow(mCurChooseBuildType, 1);
    const bool startsStage = next && next->Stage > row.Stage;
    mRemainTxtObj->SetActive(isLast);
    mUpAdvanceObj->SetActive(!isLast && startsStage);
    mUpLvObject->SetActive(!isLast && !startsStage);
    ShowPrice(mUpNeedGoldTxt, row.UpGradeGold);
    mUpNeedGoldTxt->GetNode().Parent()->SetActive(!isLast);
}

void FacilitiesDialog::ShowEventText(Text& text) const {
    const std::string event = GameFunction::GetUnLockGetEventDes(mCurChooseBuildType);
    text.SetText(event);
    // With no event to tell of, the label's parent goes too.
    text.GetNode().Parent()->SetActive(!event.empty());
}

void FacilitiesDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "closeBtn") {
        SlideOut();
    } else if (name == "BuildingBtn") {
        BuyLevel("建筑成功");
    } else if (name == "upLvBtn") {
        BuyLevel("升级成功");
    } else if (name == "upAdvanceBtn") {
        const std::function<void(BuildingType)> refresh = WhileAlive([this](BuildingType type) { RefreshAll(type); });
        DialogManager::CreateDialog(Constant::UpStageDialog,
                                    {{"id", mCurChooseBuildType}, {"RefreshCallBack", refresh}});
    }
}

void FacilitiesDialog::BuyLevel(std::string successTip) {
    // Copied now, so the result is applied to the building bought even if another is chosen
    // meanwhile. The last callback instead redraws whichever is chosen when it runs.
    const BuildingType type = mCurChooseBuildType;
    const auto bought = [this, type] {
        RefreshAll(type);
        // Level 1 after a purchase means the building has just been put up.
        if (FacilityLevel(type) == 1)
            ShowStageOnGround(type);
    };
    BuyFacilityLevel(type, std::move(successTip), WhileAlive(bought),
                     WhileAlive([this] { RefreshChooseFacility(mCurChooseBuildType); }));
}

void FacilitiesDialog::RefreshAll(BuildingType type) {
    mTempList.at(type)->RefreshUI();
    // This also makes the levelled building the chosen one.
    RefreshChooseFacility(type);
    PlayLight();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_BUILDING_LEVEL, type);
}

void FacilitiesDialog::PlayLight() {
    // A light still on is left to its running timer, which would otherwise cut a second flash
    // short.
    if (mLightObj->IsActive())
        return;
    mLightObj->SetActive(true);
    mLightAnimator->SetTrigger("IsShow");
    StartSchedulerOnce([this] { mLightObj->SetActive(false); }, kLightSeconds);
}

void FacilitiesDialog::SlideOut() {
    // A tab tapped on the way out would take the camera away from home again.
    mRoot->Get<Group>()->SetTakesInput(false);
    SendCameraHome();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_HORSELEVEL);

    // A close within the first 0.4 s finds the opening slide still running, and both would drive
    // y. The target counts from the stored rest, so even then the page ends 900 below it.
    KillTweens(*mRoot);
    TweenLocalMoveY(*mRoot, mRootPy - kSlideDistance, kSlideSeconds).SetEase(Ease::InBack).OnComplete([this] {
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_DIALOG);
        // Last, since the callback still uses this dialog.
        GetNode().Destroy();
    });
}

} // namespace paddock
