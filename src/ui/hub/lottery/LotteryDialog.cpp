/*
 * Runs the daily draw, from counting adverts to presenting the prize. Refresh derives the whole
 * idle screen from the player's model and is called again whenever a draw changes it. Draw settles
 * the result in the model first and only then starts ShowResult, a coroutine that plays the wheel
 * and reveals what was won. A player who is owed a real prize and has given no address is asked
 * for one on opening and after such a prize is shown.
 */
#include "ui/hub/lottery/LotteryDialog.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/rewards/Lottery.h"
#include "model/screens/Navigation.h"
#include "services/server/NetConfigManager.h"
#include "widgets/Answers.h"
#include "widgets/Progress.h"

namespace paddock {
namespace {

// Stands for a draw that wins goods. Being below 1, it takes the goods branch of ShowResult and
// never indexes the prize sprites.
constexpr int kOrdinaryDraw = -1;
constexpr float kSpinSeconds = 1.4f;
constexpr float kBurstSeconds = 0.7f;
constexpr float kRealPrizeSeconds = 1;
constexpr float kDimming = 0.5f;

/// The adverts that today's draw takes; none when there is no draw to be had today.
std::optional<int> TodaysCost() {
    return UserModel::Instance().mIsLotteryed ? std::nullopt : GameFunction::GetNextLotteryCost();
}

// Meant for when no draw can be made. With a cost of 3 and 1 advert counted, it asks for 2 more.
// Without a cost today, a remaining next cost means that today's draw is used; otherwise the whole
// series is.
std::string WhyNoDraw() {
    if (const std::optional<int> cost = TodaysCost())
        return fmt::format("还要观看{}次广告", *cost - UserModel::Instance().mLottryCount);
    return GameFunction::GetNextLotteryCost() ? "每天只能抽奖一次" : "您的抽奖机会已用完";
}

void AskForAddressIfDue() {
    if (GameFunction::IsLetteryReward() && !UserModel::Instance().mIsCommitAddress &&
        !DialogManager::IsDialogExist(Constant::LotteryCommitAddressDialog)) {
        DialogManager::CreateDialog(Constant::LotteryCommitAddressDialog);
    }
}

} // namespace

REGISTER_CLASS(LotteryDialog)

void LotteryDialog::Start() {
    Refresh();
    AskForAddressIfDue();
}

void LotteryDialog::Refresh() {
    const UserModel& player = UserModel::Instance();
    const std::optional<int> cost = TodaysCost();
    // The optional is tested first, so a day without a draw never reads a cost. The counter below
    // then shows 0 of 0.
    const bool canDraw = cost && player.mLottryCount >= *cost;
    mMaxLettoryTimes = GameFunction::GetLotteryDrawCount();

    mLunckDrawObj->SetActive(canDraw);
    mAdvertisementObj->SetActive(!canDraw);
    ShowCount(mAdvertisementTxt, cost ? player.mLottryCount : 0, cost.value_or(0));
    ShowCount(mLuckDrawCount, player.mLotteryIndex, mMaxLettoryTimes);
    mHintTxt->SetText(canDraw ? "来试试今天的手气吧！" : WhyNoDraw());
    mActiveTime->SetText(NetConfigManager::Instance()->GetLotteryActiveTime());
}

void LotteryDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "return")
        Close();
    else if (name == "luckDraw")
        Draw();
    else if (name == "rule")
        DialogManager::CreateDialog(Constant::LotteryTipDialog);
    else if (name == "address")
        DialogManager::CreateDialog(Constant::LotteryCommitAddressDialog);
    else if (name == "hideReward")
        HideReward();
    else if (name == "advertisement")
        DialogManager::AddTipDialog(WhyNoDraw());
}

void LotteryDialog::Draw() {
    ApiHelper::StartLottery(IfDone([this] {
        // The prize is the player's from here on, whether or not they stay to see it.
        ApiHelper::EndLottery(kOrdinaryDraw);
        const GoodsList prize = ApiHelper::GrantLotteryPrize();
        Refresh();
        // Refresh writes the hint too, so this text has to come after it. It stays until
        // ShowResult refreshes again.
        mHintTxt->SetText("转起来喽！");
        Run(ShowResult(kOrdinaryDraw, prize));
    }));
}

// The goods are taken by value because the coroutine still needs them after its waits, when a
// caller's list could be gone.
Task<> LotteryDialog::ShowResult(int rewardType, GoodsList goods) {
    mBlackPanel->SetAlpha(0);
    mBlackPanel->GetNode().SetActive(true);
    // The Refresh in Draw may just have shown this button. It stays hidden during the spin, and
    // the Refresh after the burst decides on it anew.
    mAdvertisementObj->SetActive(false);
    mSpin_1->Restart("animation");
    AudioManager::PlaySound("Sound/lottery_wheel.mp3");
    co_await Seconds(kSpinSeconds);

    mSpin_2->GetNode().SetActive(true);
    mBlackPanel->SetAlpha(kDimming);
    mSpin_2->Restart("animation");
    co_await Seconds(kBurstSeconds);

    mSpin_2->GetNode().SetActive(false);
    Refresh();
    if (rewardType <= 0) {
        HideReward();
        GameFunction::OpenRewardDialog(goods);
        co_return;
    }
    // Reward types count from 1 and the sprites from 0, so type 1 takes index 0. A type beyond the
    // list makes at() throw.
    mRewardIcon->SetSprite(mRewardIconSprites.at(rewardType - 1));
    mRewardName->SetSprite(mRewardNameSprites.at(rewardType - 1));
    // The prize and the dimmed panel stay up until the "hideReward" button is pressed.
    mGifeShow->SetActive(true);
    co_await Seconds(kRealPrizeSeconds);
    AskForAddressIfDue();
}

void LotteryDialog::HideReward() {
    mBlackPanel->GetNode().SetActive(false);
    mGifeShow->SetActive(false);
}

} // namespace paddock
