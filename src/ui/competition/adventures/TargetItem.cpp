/*
 * Shows one adventure task as a row and carries its claim through. Init joins the task's table
 * row, for the text and rewards, with the user's record, for the progress and state. A claim is
 * checked first, then paid for by a free use or an advert, then sent; when it is done the row
 * redraws itself and calls its owner, which refreshes the marks of all rows. What a claim costs is
 * asked anew each time, as it changes with the claims made.
 */
#include "ui/competition/adventures/TargetItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/adventures/Adventures.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "widgets/GoodsItem.h"

namespace paddock {

REGISTER_CLASS(TargetItem)

namespace {

/// The grades by their numbers; a number outside them is written as it stands.
std::string GradeName(int score) {
    // Grade 1 gives "S" and 4 gives "C", while 5 would be written as "5".
    constexpr std::pair<int, const char*> kNames[] = {{1, "S"}, {2, "A"}, {3, "B"}, {4, "C"}};
    for (const auto& [number, name] : kNames) {
        if (number == score)
            return name;
    }
    return std::to_string(score);
}

// Puts by in place of each placeholder, searching on from behind the inserted text, so a
// replacement that itself contains the placeholder is not replaced again. The placeholder must not
// be empty, as an empty one matches everywhere and the loop would not end.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view by) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + by.size()))
        text.replace(at, placeholder.size(), by);
}

std::string Describe(const Static_PartyTask_t& task) {
    const Static_PartyData_t* game = StaticDataInterface::PartyData.GetPartyDateByID(task.PartyID);
    std::string text = task.Des;
    // A task whose PartyID names no game in the table is worded as open to any game.
    ReplaceAll(text, "<PartyID>", game ? game->Name : "任意玩法");
    ReplaceAll(text, "<CompleteNumber>", std::to_string(task.CompleteNumber));
    ReplaceAll(text, "<PatyScore>", GradeName(task.PatyScore));
    return text;
}

ExtraPayment ClaimPayment() {
    return GameFunction::GetExtraPayment(PaidExtra::TaskClaim);
}

} // namespace

void TargetItem::Init(const std::string& taskId, std::function<void()> refresh) {
    const Static_PartyTask_t* task = StaticDataInterface::PartyTask.GetPartyTaskByTaskID(taskId);
    if (!task) {
        Log::Error("PartyTask表中不存在{}", taskId);
        return;
    }
    // Stored only once the task is known to exist; the claim and ShowState both look the task up
    // by this id.
    mPartTaskId = taskId;
    mUpLayerRefreshAction = std::move(refresh);
    EngineHelper::UpdateSprite(mQualityBgPath + std::to_string(task->Quality), mDesBgImg);
    mDesTxt->SetText(Describe(*task));

    const GoodsList rewards = GameFunction::GetGoodsInfos(task->GoodsType, task->RewardIDs, task->RewardCount);
    for (size_t i = 0; i < mGoodItems.size(); ++i) {
        mGoodItems[i]->GetNode().SetActive(i < rewards.size());
        if (i < rewards.size())
            mGoodItems[i]->Init(rewards[i]);
    }

    const auto record = UserModel::Instance().mPartTaskInfos.Get(taskId);
    if (!record) {
        Log::Error("mPartTaskInfos中不存在{}", taskId);
        return;
    }
    // Games played after the task completed still count, but the row reads as the other task lists do: full, not over.
    mJinDuTxt->SetText(
        fmt::format("{}/{}", std::min(record->completeTimes, task->CompleteNumber), task->CompleteNumber));
    // ShowState must come first: RefreshBgGet reads from mGetRewardObj whether the row can be
    // claimed.
    ShowState();
    RefreshBgGet();
}

void TargetItem::ShowState() {
    const auto record = UserModel::Instance().mPartTaskInfos.Get(mPartTaskId);
    // A task without a record counts as unfinished, so neither the claim button nor the claimed
    // mark is shown for it.
    const TaskStatus status = record ? record->taskStatus : TaskStatus::None;
    mNoHaveFinishedObj->SetActive(status == TaskStatus::None || status == TaskStatus::Pending);
    mGetRewardObj->SetActive(status == TaskStatus::Completed);
    mHadGetRewardObj->SetActive(status == TaskStatus::Received);
}

bool TargetItem::JudgeIsAds() const {
    return ClaimPayment() == ExtraPayment::Advert;
}

// The advert mark follows today's count every time, so that the row that comes after the last free claim says that
// its claim now plays an advert.
void TargetItem::RefreshBgGet() {
    const bool isSpent = ClaimPayment() == ExtraPayment::None;
    // Sprite 0 stands for no claims left and 1 for a claim still to be had, free or by advert, so
    // mBgSprites must hold both.
    const std::string& sprite = mBgSprites.at(isSpent ? 0 : 1);
    EngineHelper::UpdateSprite(sprite, mGetBgImg);
    // Only a row that can be claimed now carries the mark; unfinished and claimed rows go without
    // it even while claims cost an advert.
    mAdsObj->SetActive(mGetRewardObj->IsActive() && JudgeIsAds());
}

void TargetItem::ButtonClick(std::string_view name) {
    if (name != "GetReward" || mIsClaiming)
        return;
    AudioManager::PlayDefaultClickSound();
    // Checked before the advert, so that nobody watches one for a claim that would be refused.
    if (const Verdict verdict = GameFunction::CanReceivePartTaskReward(mPartTaskId); !verdict.IsDone())
        return DialogManager::AddTipDialog(verdict.tip);
    // A free claim goes out at once; one paid by advert is sent from the advert's callback.
    if (!JudgeIsAds())
        return Claim();
    GameFunction::ShowRewardAd(DataConstant::AdPosition_SmallGame_AdsGetReward, WhileAlive([this] { Claim(); }));
}

// Latched from the claim on: a second tap, or a second advert that ends later, pays nothing more.
void TargetItem::Claim() {
    if (std::exchange(mIsClaiming, true))
        return;
    ApiHelper::ReceivePartTaskReward(mPartTaskId, WhileAlive([this](int code, const GoodsList& goods) {
                                         if (code != ResultCode::kDone) {
                                             // Released only on failure, so the player can try
                                             // again. After a success it stays set for the life of
                                             // the row.
                                             mIsClaiming = false;
                                             return;
                                         }
                                         // The state changes before the owner is called, because
                                         // the owner's refresh runs this row's RefreshBgGet, which
                                         // would otherwise still find the claim button active and
                                         // could leave the advert mark on a claimed row.
                                         ShowState();
                                         if (mUpLayerRefreshAction)
                                             mUpLayerRefreshAction();
                                         DialogManager::CreateDialog(Constant::ShowRewardDialog, {{"goodlist", goods}});
                                     }));
}

} // namespace paddock
