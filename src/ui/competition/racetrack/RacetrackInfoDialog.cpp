/*
 * Pages through the account's levels and carries out a level-up. UpdateInit draws one level from
 * its static row: flag, caps, arrows, tasks and unlocks. The "Receive" button sends the request,
 * and when that succeeds ShowLevelUp swaps the page to its after-state and plays the flag, flash
 * and burst. Two levels are in play throughout: mLevel is the one on show, while AccountLevel() is
 * the player's own, and the level-up button goes by the second. The message that refreshes unlocks
 * elsewhere is held back until the burst ends or the dialog closes.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/tasks/Tasks.h"
#include "ui/competition/racetrack/LevelRows.h"
#include "ui/competition/racetrack/Modes.h"
#include "widgets/Cells.h"
#include "widgets/Prices.h"

namespace paddock {

namespace {

constexpr float kFlashSeconds = 0.147f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kSwellScale = 1.2f;
// Falls inside the first swell of 0.25 seconds, so the flag changes while it is still growing.
constexpr float kNewFlagAt = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kBurstSeconds = 1;

const StaticMainLevel& Levels() {
    return StaticDataInterface::MainLevel;
}

int AccountLevel() {
    return UserModel::Instance().mAccountLevel;
}

std::vector<const Static_Task_t*> TasksOf(int level) {
    std::vector<const Static_Task_t*> tasks;
    for (const std::string& id : Levels().GetAccountTaskIDs(level)) {
        // An id without a row in the task table is skipped, so callers get no null entries and may
        // dereference each one.
        if (const Static_Task_t* task = StaticDataInterface::Task.GetTask(id))
            tasks.push_back(task);
    }
    return tasks;
}

std::vector<const Static_Unlock_t*> UnlocksOf(int level, int most) {
    std::vector<const Static_Unlock_t*> unlocks;
    for (const std::string& id : Levels().GetAccountLockIDs(level)) {
        const Static_Unlock_t* unlock = StaticDataInterface::Unlock.ByIDGetData(id);
        // The limit counts what is kept, not what is read: with a limit of 3 and five ids of which
        // the second is unreleased, the first, third and fourth are returned.
        if (unlock && IsUnlockReleased(id) && std::ssize(unlocks) < most)
            unlocks.push_back(unlock);
    }
    return unlocks;
}

void ShowCaps(int level, const Ref<Text>& horseLevel, const Ref<Text>& aptitude) {
    horseLevel->SetNumber(GameFunction::GetHorseMaxLevel(level));
    const Static_MainLevel_t* row = Levels().GetMainLevel(level);
    // The aptitude needs both the level's row and its breed; if either is missing that text keeps
    // its former value, while the horse level above has already been written.
    if (const Static_HorseBreed_t* breed = row ? StaticDataInterface::HorseBreed.GetBreed(row->Generation) : nullptr)
        ShowShortNumber(aptitude, ToInt(GameFunction::GetAllAttributeIntelligence(breed->FlairInterval)));
}

} // namespace

/// The account's levels, one at a time: the tasks of each and what it opens. It raises the level once they are done.
class RacetrackInfoDialog final : public BaseDialog {
public:
    void Init() { UpdateInit(AccountLevel()); }

    void UpdateInit(int level) {
        // Ends a level-up animation that is still running, so its later steps do not draw over the
        // page set up below.
        sequence.Complete();
        mUpLvBeforeObj->SetActive(true);
        mUpLvAfterObj->SetActive(false);
        const Static_MainLevel_t* row = Levels().GetMainLevel(level);
        // Paging past either end stops here with mLevel unchanged, so the next step counts from
        // the level still on show.
        if (!row)
            return;

        // Must come before ShowFlag, which takes the icon from the row of mLevel and not from an
        // argument.
        mLevel = level;
        ShowFlag(fmt::format("{}级", level));
        mHorseMax->SetNumber(row->HorseMaxLevel);
        ShowCaps(level, mHorseLevelDes1, mHorseZiZhiDes1);
        GetArrow(level);
        ListTaks = FillWithCells<LevelTaskWidget>(
            mTaskParent, mTaskProfab, TasksOf(level),
            [level](LevelTaskWidget& cell, const Static_Task_t* task) { cell.Init(*task, level); }, "LevelTask");
        ListRewards = ShowUnlocks<LevelRewardWidget>(level, mRewardParent, mRewardProfab);
    }

    void GetArrow(int level) {
        // Level 1 is the first page, so the left arrow starts at level 2.
        _LeftArrow->SetActive(level >= 2);
        _RightArrow->SetActive(level + 1 < Levels().GetCount());
        const int current = AccountLevel();
        const Static_MainLevel_t* row = Levels().GetMainLevel(current);
        // The button belongs to the player's current level and is hidden on the pages of levels
        // already passed. It also needs that level to have tasks, and to lie below both the
        // table's count and its maximum level.
        LevelUPButton->GetNode().SetActive(level >= current && row && !row->Task.empty() &&
                                           current < Levels().GetCount() && current < Levels().GetMaxLevel());
        // The sprite alone tells whether the level is ready to be raised; the button is not
        // disabled here.
        LevelUPButton->SetSprite(GameFunction::AccountLevelIsUp(current) ? mLightBgSprite : mUpHideBgSprite);
    }

    /// Whether all of these tasks are done.
    static bool GetRewardButton(const std::vector<std::string>& taskIDs) {
        // A task without stored progress, or without a row, counts as not done. An empty list
        // gives true.
        return std::ranges::all_of(taskIDs, [](const std::string& id) {
            const auto* count = UserModel::Instance().mAccountTaskInfos.Find(id);
            const Static_Task_t* task = StaticDataInterface::Task.GetTask(id);
            return count && task && *count >= task->CompleteNumber;
        });
    }

    void ButtonClick(std::string_view name) {
        if (name == "Close") {
            Close();
            RevealUnlocks();
        } else if (name == "Left" || name == "Right") {
            // Steps from the level on show, not the player's own. UpdateInit refuses a level that
            // has no row.
            UpdateInit(mLevel + (name == "Left" ? -1 : 1));
        } else if (name == "Receive" && mLevel <= Levels().GetCount()) {
            // The goods in the reply are not used here. ShowLevelUp runs on success alone and
            // reads the new level from UserModel, so the account must have been raised by the time
            // this callback comes.
            ApiHelper::ReceiveAccountTaskReward([this](int code, const GoodsList&) {
                if (code == ResultCode::kDone)
                    ShowLevelUp();
            });
        }
    }

    void GMButtonClick(std::string_view) {}

private:
    void Start() override { Init(); }

    // The caption is passed in because the two callers differ: paging writes the level with its
    // suffix, the level-up the bare number. mLevel must already name a level that has a row.
    void ShowFlag(const std::string& caption) {
        _HorseLevelText->SetText(caption);
        EngineHelper::UpdateSprite(mFlagPath + Levels().GetMainLevel(mLevel)->LevelIcon, mAreaBgImg, true);
    }

    /// The list's parent holds its heading too, and is hidden when the level opens nothing.
    template <class Cell>
    std::vector<Ref<Cell>> ShowUnlocks(int level, const Ref<Node>& list, const Ref<Node>& original) const {
        const auto unlocks = UnlocksOf(level, RewardsCount);
        // Hiding the list itself would leave the heading standing above nothing.
        list->Parent()->SetActive(!unlocks.empty());
        return FillWithCells<Cell>(
            list, original, unlocks, [](Cell& cell, const Static_Unlock_t* unlock) { cell.Init(unlock); }, "Unlock");
    }

    void ShowLevelUp() {
        mLevel = AccountLevel();
        GetArrow(mLevel);
        ShowCaps(mLevel, mHorseLevelDes1, mHorseZiZhiDes1);
        ShowCaps(mLevel, mHorseLevelDes2, mHorseZiZhiDes2);
        mUpLvBeforeObj->SetActive(false);
        mUpLvAfterObj->SetActive(true);
        // Unlocks are listed under the level whose completion opens them. After a rise from 4 to 5
        // mLevel is 5, and what has just opened is found under 4.
        mRewardObjs = ShowUnlocks<LevelReward>(mLevel - 1, mRewardObjsParnt, mLevelRewardProfab);
        RaiseFlag();

        // The node is switched on before the trigger is set, and off again after kFlashSeconds,
        // ready for the next level-up.
        mAnimator->GetNode().SetActive(true);
        mAnimator->SetTrigger("IsShow");
        StartSchedulerOnce([this] { mAnimator->GetNode().SetActive(false); }, kFlashSeconds);

        skeleton->GetNode().SetActive(true);
        skeleton->Restart("animation");
        // Marked before the timer starts, so that closing during the burst still sends the
        // message.
        mHasUnrevealedUnlocks = true;
        StartSchedulerOnce(
            [this] {
                skeleton->GetNode().SetActive(false);
                RevealUnlocks();
            },
            kBurstSeconds);
    }

    void RaiseFlag() {
        // The lower part starts invisible and fades in during the second half. The timeline is:
        // swell from 0 to 0.25 seconds with the new flag at 0.1, then the flag shrinks back until
        // 0.5 while the fade runs from 0.25 to 0.45.
        mDownCommonCanvas->SetAlpha(0);
        sequence = Sequence(*this)
                       .Append(TweenScale(*mUpLvTipTran, kSwellScale, kSwellSeconds).SetEase(Ease::Linear))
                       .Join(TweenScale(*mAreaObjTran, kSwellScale, kSwellSeconds).SetEase(Ease::Linear))
                       .InsertCallback(kNewFlagAt, [this] { ShowFlag(std::to_string(mLevel)); })
                       .Append(TweenScale(*mAreaObjTran, 1, kSwellSeconds).SetEase(Ease::Linear))
                       .Join(TweenFade(*mDownCommonCanvas, 1, kFadeSeconds));
    }

    /// Once for a level-up: after the burst, or on closing if that comes first.
    void RevealUnlocks() {
        // The mark is cleared in the same step that reads it, so the burst's timer and the closing
        // button send one message between them. Closing without a level-up sends none.
        if (std::exchange(mHasUnrevealedUnlocks, false))
            MessageManager::Instance().EmitMessage(Constant::MSG_MOTIFY_REFRESH_UNLOCK);
    }

    Ref<Text> _HorseLevelText;
    Ref<Image> LevelUPButton;
    Ref<Node> mTaskParent;
    Ref<Node> mTaskProfab;
    std::vector<Ref<LevelTaskWidget>> ListTaks;
    Ref<Node> mRewardParent;
    Ref<Node> mRewardProfab;
    std::vector<Ref<LevelRewardWidget>> ListRewards;
    Ref<Node> _LeftArrow;
    Ref<Node> _RightArrow;
    Ref<Node> mUpLvBeforeObj;
    Ref<Node> mUpLvAfterObj;
    Ref<Node> mUpLvTipTran;
    Ref<Node> mAreaObjTran;
    /// The flash.
    Ref<Animator> mAnimator;
    Ref<Group> mDownCommonCanvas;
    Ref<Image> mAreaBgImg;
    /// The level's flag, less the level row's icon.
    std::string mFlagPath;
    SpritePtr mLightBgSprite;
    SpritePtr mUpHideBgSprite;
    Ref<Text> mHorseMax;
    Ref<Node> mLevelRewardProfab;
    Ref<Node> mRewardObjsParnt;
    std::vector<Ref<LevelReward>> mRewardObjs;
    // Kept so that UpdateInit can complete the animation. Init calls Complete on it before any
    // level-up has assigned one.
    Tween sequence;
    /// The burst.
    Ref<Animator> skeleton;
    /// The level shown.
    int mLevel = 0;
    // The most unlocks shown in either list. It is a described field, so 3 is the default rather
    // than a fixed limit.
    int RewardsCount = 3;
    Ref<Text> mHorseLevelDes1;
    Ref<Text> mHorseZiZhiDes1;
    Ref<Text> mHorseLevelDes2;
    Ref<Text> mHorseZiZhiDes2;
    bool mHasUnrevealedUnlocks = false;

    DESCRIBE(RacetrackInfoDialog, BaseDialog, _HorseLevelText, LevelUPButton, mTaskParent, mTaskProfab, mRewardParent,
             mRewardProfab, _LeftArrow, _RightArrow, mUpLvBeforeObj, mUpLvAfterObj, mUpLvTipTran, mAreaObjTran,
             mAnimator, mDownCommonCanvas, mAreaBgImg, mFlagPath, mLightBgSprite, mUpHideBgSprite, mHorseMax,
             mLevelRewardProfab, mRewardObjsParnt, skeleton, RewardsCount, mHorseLevelDes1, mHorseZiZhiDes1,
             mHorseLevelDes2, mHorseZiZhiDes2, ButtonClick, GMButtonClick)
};

REGISTER_CLASS(RacetrackInfoDialog)

} // namespace paddock
