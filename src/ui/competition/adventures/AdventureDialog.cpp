/*
 * Runs the adventure screen around one shown game, kept as its id and its place in the table.
 * Start restores the remembered place, fills the claim count and the wait, builds the task rows
 * and draws the game through RefreshChallenge; the paging buttons and the list dialog's callback
 * come through that method too. The box and the start share one busy flag, so a start is refused
 * while a box reward is awaited. A claimed task row calls back to refresh the marks and the count,
 * and a finished list is exchanged for a new one. Starting a game loads another scene and closes
 * the dialog.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/Utils.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "model/adventures/AdventureChoice.h"
#include "model/adventures/Adventures.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/screens/HubVisit.h"
#include "model/screens/Navigation.h"
#include "scenes/adventures/SmallGameManager.h"
#include "services/ads/DataConstant.h"
#include "ui/competition/adventures/PartyCard.h"
#include "ui/competition/adventures/TargetItem.h"
#include "widgets/Answers.h"
#include "widgets/GoodsItem.h"

namespace paddock {

namespace {

const std::vector<std::string> kDodgeAssets = {
    "Common/Data/Skill/Skill_SmallGameDiHuo",   "Common/Data/Skill/Skill_SmallGameBird",
    "Common/Data/Skill/Skill_SmallGameBird2",   "Common/Data/Skill/Skill_SmallGameBird3",
    "Common/Data/Skill/Skill_SmallGameBubble1", "Common/Data/Skill/Skill_SmallGameBubble2"};

// The order of this table is the paging order: mIndex and the index passed to and from the list
// dialog are places in it.
const auto& Games() {
    return StaticDataInterface::PartyData.GetAllDatas();
}

/// Null past either end, which a stale remembered place may reach.
const Static_PartyData_t* GameAt(int index) {
    // The signed size keeps a negative index negative in the comparison: with 6 games, -1 and 6
    // both give null, and 0 to 5 give a row.
    return index >= 0 && index < std::ssize(Games()) ? &Games()[static_cast<size_t>(index)] : nullptr;
}

} // namespace

/// The adventures: one game at a time as a card to page through and start, its first-clear box, the hearts that the
/// account level gives, the wait between games, and the day's tasks with their claims.
class AdventureDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);
    void RefreshChallenge(const std::string& id, int index);

private:
    void Start() override;
    void RefreshTimer();
    void RefreshTasks();
    void RefreshFinishedTasks();
    void ShowClaims();
    void ShowAt(int index);
    void OpenBox();
    void StartGame();
    /// Loads the game's scene, and starts the game once it is built.
    void OpenGame(const Static_PartyData_t& game);

    Ref<Text> mHeartTxt;
    Ref<Text> mFreeGetTxt;
    Ref<Text> mGetCountTxt;
    // Filled by position, so the order must match PartyCard's fields; the name and box pictures
    // share a type, and swapping them would still compile.
    PartyCard Card() const { return {mBgImg, mUnlockObj, mUnlockTxt, mChallengeNameImg, mBoxImg, mRedObj}; }
    RewardPreview Preview() const { return {mGoodItemsTran, mGoodsItemsArray}; }

    Ref<Image> mBgImg;
    Ref<Node> mUnlockObj;
    Ref<Text> mUnlockTxt;
    Ref<Image> mChallengeNameImg;
    Ref<Image> mBoxImg;
    Ref<Node> mRedObj;
    Ref<Node> mLeftBtn;
    Ref<Node> mRightBtn;
    Ref<Text> mTimeTxt;
    Ref<Node> mTimeObj;
    Ref<Node> mGoodItemsTran;
    std::vector<Ref<GoodsItem>> mGoodsItemsArray;
    Ref<Node> mContentTran;
    Ref<Node> mTaskItemObj;

    int mIndex = 0;
    // The box and the dialogs go by this id, while paging and StartGame go by mIndex;
    // RefreshChallenge sets both.
    std::string mCurPartyDataId;
    // Free claims plus those paid by advert, worked out once in Start.
    int mAllGetCount = 0;
    std::vector<Ref<TargetItem>> mTaskObjs;
    /// A box's reward or a start asked for and not yet answered.
    bool mIsBusy = false;

    DESCRIBE(AdventureDialog, BaseDialog, mHeartTxt, mFreeGetTxt, mGetCountTxt, mBgImg, mUnlockObj, mUnlockTxt,
             mChallengeNameImg, mBoxImg, mRedObj, mLeftBtn, mRightBtn, mTimeTxt, mTimeObj, mGoodItemsTran,
             mGoodsItemsArray, mContentTran, mTaskItemObj, ButtonClick)
};

REGISTER_CLASS(AdventureDialog)

void AdventureDialog::Start() {
    mIndex = AdventureChoice::Current().mChoosePartyIndex;
    const Static_PartyData_t* shown = GameAt(mIndex);
    // A remembered place without a row falls back to the first game. With an empty table shown
    // stays null, and no card is drawn.
    if (!shown) {
        mIndex = 0;
        shown = GameAt(0);
    }
    const int freeClaims = GameFunction::GetExtraFreeUses(PaidExtra::TaskClaim);
    // With 2 free claims and 3 by advert the total is 5, and after one claim the count reads 1/5.
    // The total must be set before ShowClaims prints it.
    mAllGetCount = freeClaims + GameFunction::GetExtraAdvertLimit(PaidExtra::TaskClaim);
    mFreeGetTxt->SetText(fmt::format("(前{}次免费领取奖励)", freeClaims));
    ShowClaims();
    // Called once directly so that the wait is right as the screen opens, without relying on the
    // scheduler's first tick.
    RefreshTimer();
    StartScheduler([this] { RefreshTimer(); }, 1);
    Preview().Hide();
    // This row is the template that RefreshTasks copies. It stays hidden itself, which is why each
    // copy is switched on after it is made.
    mTaskItemObj->SetActive(false);
    RefreshTasks();
    RefreshFinishedTasks();
    if (shown)
        RefreshChallenge(shown->Id, mIndex);
}

void AdventureDialog::ShowClaims() {
    mGetCountTxt->SetText(fmt::format("{}/{}", UserModel::Instance().mPartReceiveRewardTimes, mAllGetCount));
}

void AdventureDialog::RefreshTimer() {
    const std::int64_t wait = UserModel::Instance().mPartGameCD;
    mTimeObj->SetActive(wait > 0);
    mTimeTxt->SetText(Utils::GetTimeHMS(wait));
}

void AdventureDialog::RefreshChallenge(const std::string& id, int index) {
    mCurPartyDataId = id;
    // An unknown id stops here, so the hearts, the place and the arrows stay as they were.
    if (!Card().Show(id))
        return;
    // The hearts are the shown game's: the sprint has its own five.
    mHeartTxt->SetText(fmt::format("X{}", GameFunction::PartyHearts(id)));
    mIndex = index;
    // The arrows vanish at the ends: with 3 games, place 0 offers only the right one, place 2 only
    // the left one, and a single game offers neither.
    mLeftBtn->SetActive(index > 0);
    mRightBtn->SetActive(index < std::ssize(Games()) - 1);
}

void AdventureDialog::ShowAt(int index) {
    if (const Static_PartyData_t* game = GameAt(index))
        RefreshChallenge(game->Id, index);
}

void AdventureDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "CloseBtn")
        return Close();
    // Any button but the close one first puts the preview away, so pressing the box again while it
    // is shown pops it up afresh.
    if (Preview().IsShown())
        Preview().Hide();
    if (name == "LeftBtn") {
        ShowAt(mIndex - 1);
    } else if (name == "RightBtn") {
        ShowAt(mIndex + 1);
    } else if (name == "AllPartyData") {
        // The list starts from the game shown here and hands its choice back through
        // RefreshPartyMsg, which redraws this card.
        DialogManager::CreateDialog(
            Constant::ChooseAdventureDialog,
            {{"partyId", mCurPartyDataId},
             {"index", mIndex},
             {"RefreshPartyMsg", std::function<void(std::string, int)>(WhileAlive(
                                     [this](const std::string& id, int index) { RefreshChallenge(id, index); }))}});
    } else if (name == "ChallengeMsg") {
        DialogManager::CreateDialog(Constant::AdventureMsgDialog, {{"partyId", mCurPartyDataId}});
    } else if (name == "HeartMsg") {
        DialogManager::CreateDialog(Constant::AdventureHeartMsgDialog);
    } else if (name == "GetReward") {
        OpenBox();
    } else if (name == "RefreshTime") {
        // Two steps in a row: the skip command goes out from the advert's callback, and its own
        // callback then redraws the wait without waiting for the next tick.
        GameFunction::ShowRewardAd(DataConstant::AdPosition_SmallGame_RefreshTime,
                                   WhileAlive([this] { ApiHelper::SkipPartCD(IfDone([this] { RefreshTimer(); })); }));
    } else if (name == "RefreshTask") {
        ApiHelper::RefreshPartTask(IfDone([this] {
            // The rows are rebuilt first, because RefreshFinishedTasks walks the rows that
            // RefreshTasks leaves in mTaskObjs.
            RefreshTasks();
            RefreshFinishedTasks();
        }));
    } else if (name == "StartBtn") {
        StartGame();
    }
}

// Latched while the command is out, so that a quick second tap cannot pay the box twice.
void AdventureDialog::OpenBox() {
    const Static_PartyData_t* game = StaticDataInterface::PartyData.GetPartyDateByID(mCurPartyDataId);
    if (!game || mIsBusy)
        return;
    // Until the first S the box shows what it holds; the command refuses one already taken.
    if (!UserModel::Instance().mPartGamePassRewards.Contains(mCurPartyDataId))
        return Preview().Open(FirstClearReward(*game));
    // Set only on the path that sends the command; showing the preview above leaves the screen
    // free. The answer clears it whether the claim was done or refused.
    mIsBusy = true;
    ApiHelper::ReceivePartLevelReward(mCurPartyDataId, WhileAlive([this](int code, const GoodsList& goods) {
                                          mIsBusy = false;
                                          if (code != ResultCode::kDone)
                                              return;
                                          DialogManager::CreateDialog(Constant::ShowRewardDialog,
                                                                      {{"goodlist", goods}});
                                          // Redraws the same game, so that its box and red mark
                                          // follow the claim just made.
                                          RefreshChallenge(mCurPartyDataId, mIndex);
                                      }));
}

void AdventureDialog::StartGame() {
    const Static_PartyData_t* game = GameAt(mIndex);
    if (!game || mIsBusy)
        return;
    // Asked before the start rules, so a game without its scene gets this tip whatever its other
    // conditions say.
    if (!IsPartyBuilt(game->Id))
        return DialogManager::AddTipDialog("暂未开放，敬请期待");
    if (const Verdict verdict = GameFunction::CanStartPartGame(game->Id); !verdict.IsDone())
        return DialogManager::AddTipDialog(verdict.tip);
    AdventureChoice::Current().ChooseParty(game->Id);
    // Not cleared on this path: OpenGame closes the dialog, and the flag goes with it.
    mIsBusy = true;
    OpenGame(*game);
}

// The wait begins once the game's scene is built, so that a game that cannot be loaded costs nothing.
void AdventureDialog::OpenGame(const Static_PartyData_t& game) {
    // Holds its own copy of the id and no pointer to the dialog, since it is to run after the
    // scene is built, when this dialog has already been closed.
    const auto begin = [id = game.Id] {
        ApiHelper::StartPartGame(id, [](int code) {
            if (code == ResultCode::kDone)
                return;
            // A refused start sends the player back to the hub scene. The request to reopen is
            // left before the load is asked for, so that it is in place when that scene arrives.
            HubVisit::Current().ReopenOnReturn(OpenDialogType::MaoXianPaidui);
            EngineHelper::LoadSceneAsync(Constant::TrainScene);
        });
    };
    if (game.Id == kRunnerId) {
        EngineHelper::LoadSceneAsync(kRunnerScene, false, {}, begin);
    } else {
        AdventureChoice::Current().ShowPartyAt(mIndex);
        SmallGameManager& dodge = SmallGameManager::Instance();
        // The dodge games share one scene, so the manager is told which game and type to play
        // before the load is asked for.
        dodge.mCurSmallGameId = game.Id;
        dodge.mCurSmallGameType = static_cast<SmallGameType>(game.Type);
        EngineHelper::LoadSceneAsync(Constant::SmallGameScene, false, kDodgeAssets, begin);
    }
    Close();
}

void AdventureDialog::RefreshTasks() {
    for (const Ref<TargetItem>& row : mTaskObjs) {
        if (row)
            row->GetNode().Destroy();
    }
    // The old rows' nodes are destroyed above; dropping the references too keeps
    // RefreshFinishedTasks from touching them.
    mTaskObjs.clear();
    const auto& tasks = UserModel::Instance().mPartTaskInfos;
    // One pass over the tasks for each group, so the rows come out as claimable, unfinished, then
    // claimed, each group in the order of the records. Tasks that are pending, received and
    // completed in turn are shown as third, first, second.
    const auto add = [&](auto wanted) {
        for (const auto& [id, record] : tasks) {
            if (!wanted(record->taskStatus))
                continue;
            const Ref<Node> cell = Instantiate(*mTaskItemObj, mContentTran);
            cell->SetActive(true);
            cell->SetScale(1);
            const Ref<TargetItem> row = cell->Get<TargetItem>();
            // After a claim only the marks and the count are refreshed, so the claimed row keeps
            // its place until the list is next rebuilt.
            row->Init(id, WhileAlive([this] { RefreshFinishedTasks(); }));
            mTaskObjs.push_back(row);
        }
    };
    add([](TaskStatus s) { return s == TaskStatus::Completed; });
    add([](TaskStatus s) { return s == TaskStatus::None || s == TaskStatus::Pending; });
    add([](TaskStatus s) { return s == TaskStatus::Received; });
}

void AdventureDialog::RefreshFinishedTasks() {
    // Every row is refreshed, not just the claimed one, because the claims left are shared and one
    // claim can change what the others cost.
    for (const Ref<TargetItem>& row : mTaskObjs)
        row->RefreshBgGet();
    // Once the list is done a new one is asked for, and its callback rebuilds the rows and comes
    // through here again. The count below is written at once, without waiting for that.
    if (GameFunction::IsPartTaskListDone()) {
        ApiHelper::RefreshPartTask(IfDone([this] {
            RefreshTasks();
            RefreshFinishedTasks();
        }));
    }
    ShowClaims();
}

} // namespace paddock
