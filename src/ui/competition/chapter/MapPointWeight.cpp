/*
 * Draws one city with its name and small box, and seats the map's marker on it. `Init` fixes the
 * size and gives the marker to the current chapter's city; later the dialog calls `SetMask` and
 * then `SetFight` on a newly reached one. The marker is a single node shared by the cities, so
 * showing it on one takes it from another, and hiding it through one hides it for all.
 */
#include "ui/competition/chapter/MapPointWeight.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "ui/competition/chapter/Chapters.h"

namespace paddock {
namespace {

constexpr int kCapitalSize = 5;
constexpr float kMarkerPopSeconds = 0.2f;

/// A city is one size smaller for each of these that its distance from the page's end reaches.
constexpr int kSizeSteps[] = {1, 3, 10, 15};

// On page 1, chapter 25 has 0 left and gets size 5, chapter 24 has 1 left and gets 4, chapter 15
// has 10 left and gets 2, and chapter 10 has 15 left and gets 1.
int CitySize(int page, int chapterID) {
    const int chaptersLeft = page * Chapters::kPerPage - chapterID;
    const auto smaller = std::ranges::count_if(kSizeSteps, [=](int step) { return chaptersLeft >= step; });
    return kCapitalSize - static_cast<int>(smaller);
}

} // namespace

REGISTER_CLASS(MapPointWeight)

void MapPointWeight::Init(int page, int chapterID, Ref<Node> marker, OpenCallback onOpen) {
    mChapterIndex = page;
    mChapterId = chapterID;
    mUpRoleObj = marker;
    mBtnCallBack = std::move(onOpen);
    if (!Chapters::CheckExists(chapterID))
        return;

    const int current = UserModel::Instance().mChapterID;
    mCitySpriteIndex = CitySize(page, chapterID);
    mGroupIdTxt->SetNumber(chapterID);
    ShowCity(chapterID > current);
    if (chapterID == current)
        SignCtr(true);
    if (const Static_ChapterReward_t* row = StaticDataInterface::ChapterReward.GetDataByChapterID(chapterID)) {
        mChapterNameTxt->SetText(row->ChapterName);
        mBoxImg->GetNode().SetActive(row->RewardPoint == 0);
        ShowBox();
    }
}

void MapPointWeight::ShowCity(bool isLocked) {
    const std::string& land = mLandPaths.at(mChapterIndex - 1);
    // A city of the largest size keeps its usual picture while locked; for the others
    // `mCityUnLockPath` goes between the size and the land's ending.
    const std::string lock = isLocked && mCitySpriteIndex != kCapitalSize ? mCityUnLockPath : "";
    EngineHelper::UpdateSprite(fmt::format("{}{}{}{}.png", mCityPath, mCitySpriteIndex, lock, land), mCityImg, true);
}

void MapPointWeight::ShowBox() {
    mBoxImg->SetSprite(mBoxSprites.at(Chapters::BoxPicture(Chapters::BoxStatus(mChapterId))));
}

void MapPointWeight::ButtonClick() {
    // The current chapter and earlier ones open, with the dive; later ones only give a tip.
    if (mChapterId > UserModel::Instance().mChapterID)
        DialogManager::AddTipDialog("请完成前置关卡");
    else
        mBtnCallBack(mChapterId, true);
}

void MapPointWeight::ChapterBoxClick() {
    Chapters::ClaimBox(mChapterId, WhileAlive([this] { ShowBox(); }));
}

void MapPointWeight::SignCtr(bool isShow) {
    mUpRoleObj->SetActive(isShow);
    if (isShow)
        SetPos();
}

void MapPointWeight::SetPos() {
    // Not the sign's own position, which is the city's while that is still scaled to nothing.
    mUpRoleObj->SetPosition(mSignObj->Parent()->Position() + mSignObj->LocalPosition());
}

void MapPointWeight::SetFight() {
    ShowCity(false);
    SignCtr(true);
    mUpRoleObj->SetScale(0);
    // The pop ends at -1 in x, which leaves the marker mirrored.
    TweenScale(*mUpRoleObj, {-1, 1, 1}, kMarkerPopSeconds);
}

} // namespace paddock
