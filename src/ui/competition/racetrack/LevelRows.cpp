/*
 * Fills the rows that show account levels: tasks with their progress, unlocks, and goods with a
 * description. Each row is drawn by its Init or InitItem from data handed in by the caller. The
 * task row also remembers its task and level, which its button needs later to decide between a tip
 * and a jump to where the task is done.
 */
#include "ui/competition/racetrack/LevelRows.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PushButton.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/screens/Navigation.h"
#include "widgets/GoodsItem.h"
#include "widgets/Pictures.h"
#include "widgets/Progress.h"

namespace paddock {

REGISTER_CLASS(LevelTaskWidget)
REGISTER_CLASS(LevelRewardWidget)
REGISTER_CLASS(LevelReward)
REGISTER_CLASS(AccountGoodsItem)

namespace {

struct TaskLook {
    int background;
    Color description;
    Color progress;
};

// The first number picks the background file: with kOpenLook the sprite is mBgPath followed by
// "1.png", with kDoneLook by "2.png".
constexpr TaskLook kOpenLook{1, Color::Hex(0x6e553f), Color::Hex(0xe5cea0)};
constexpr TaskLook kDoneLook{2, Color::Hex(0x5a7d63), Color::Hex(0x37c84e)};
constexpr float kProgressAlpha = 225.0f / 255;

void ShowUnlock(const Static_Unlock_t* unlock, const Ref<Text>& text, const Ref<Image>& icon, bool isNativeSize) {
    // Without a row the text and icon keep what they had, and only a log line tells of it.
    if (!unlock)
        return Log::Info("数据为空");
    text->SetText(unlock->Describe);
    ShowUnlockIcon(icon, *unlock, isNativeSize);
}

} // namespace

void LevelTaskWidget::Init(const Static_Task_t& task, int level) {
    // The row is kept by pointer and not copied, so the task given here must outlive the widget.
    // ButtonClick reads it and must not run before Init.
    mTask = &task;
    mLevel = level;
    const UserModel& player = UserModel::Instance();
    // A level already passed counts as complete without looking at the stored progress. With the
    // account at level 4, a level 3 task that needs 10 shows 10 of 10; from level 4 up the stored
    // count is shown.
    const std::int64_t count =
        level < player.mAccountLevel ? task.CompleteNumber : player.mAccountTaskInfos.Get(task.ID);
    const bool isDone = count >= task.CompleteNumber;
    const TaskLook& look = isDone ? kDoneLook : kOpenLook;

    EngineHelper::UpdateSprite(fmt::format("{}{}.png", mBgPath, look.background), mBgImg);
    mTaskDescribe->SetText(StaticDataInterface::Task.GetDiscription(task.ID));
    mTaskDescribe->SetColor(look.description);
    ShowCount(mFillAmountTxt, count, task.CompleteNumber);
    mFillAmountTxt->SetColor(look.progress);
    mFillAmountTxt->SetAlpha(kProgressAlpha);
    GoToButton->Get<PushButton>()->SetInteractable(!isDone);
    GoToButton->SetActive(!isDone);
    OkButton->SetActive(isDone);
}

void LevelTaskWidget::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // Tasks of a level still ahead can be looked at but not followed: at account level 4, a level
    // 5 task gives the tip and a level 4 task jumps.
    if (UserModel::Instance().mAccountLevel < mLevel)
        DialogManager::AddTipDialog("请完成前一级任务");
    else
        GameFunction::JumpScene(static_cast<TaskType>(mTask->TaskType), mTask->FinishCondition);
}

void LevelRewardWidget::Init(const Static_Unlock_t* unlock) {
    ShowUnlock(unlock, mRewardDescribe, mIcon, false);
}

void LevelReward::Init(const Static_Unlock_t* unlock) {
    ShowUnlock(unlock, mRewardText, mRewardIcon, true);
}

void AccountGoodsItem::InitItem(const GoodsInfo& goods, std::function<void(const GoodsInfo&)> onClick) {
    mGoodsItem->Init(goods, std::move(onClick));
    mGoodsItem->ShowGoodsDescription(mGoodsDes);
}

} // namespace paddock
