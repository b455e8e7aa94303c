/*
 * Runs the home screen: the unlock checks decide which entries show, a table leads from button
 * names to dialogs, and a scheduler asks HubPrompts for something to open. Start launches
 * ControlIsShow and OpenCover as tasks that wait over several frames, and goes on without them.
 * Each unlock message runs ControlIsShow again; it finds what is new by comparing the nodes'
 * present state with the checks, so the nodes themselves are the memory of the last pass.
 */
#include "ui/hub/home/MainDialog.h"

#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/TransitionScene.h"
#include "model/UserModel.h"
#include "model/developer/DeveloperTools.h"
#include "model/player/Unlocks.h"
#include "model/rewards/Lottery.h"
#include "model/rewards/Rewards.h"
#include "model/screens/HubVisit.h"
#include "ui/hub/home/HubPrompts.h"

namespace paddock {

REGISTER_CLASS(MainDialog)

namespace {

constexpr float kFirstPollDelay = 0.3f;
constexpr float kEntranceDistance = 500;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kEntranceFadeDelay = 0.2f;
constexpr float kEntranceFadeSeconds = 0.3f;
constexpr float kRevealSeconds = 0.5f;

using UnlockCheck = bool (*)(bool isShowTip);

struct Destination {
    std::string_view button;
    const char* dialog;
    // Null for an entry that opens without a check. Otherwise a click calls it with true, which
    // asks it to tell the player why the entry is still closed.
    UnlockCheck gate = nullptr;
};

constexpr Destination kDestinations[] = {
    {"HorseHandbook", Constant::HorseHandbookDialog},
    {"DailyOnlineRewards", Constant::DailyOnlineRewardsDialog, GameFunction::IsUnLockDailyOnlineFunction},
    {"OnlineRewards", Constant::OnlineRewardsDialog, GameFunction::IsUnLockGoldOnLinenFunction},
    {"Lottery", Constant::LotteryDialog},
    {"SignBtn", Constant::SignInDialog, GameFunction::IsUnLockSignInFunction},
    {"Task", Constant::TaskDialog, GameFunction::IsUnLockDailyTaskFunction},
    {"SevenDayTask", Constant::SevenDayTaskDialog},
    {"Tolvane", Constant::TolvaneRacingDialog},
    {"HorseGuessing", Constant::HorseMeetingDialog},
    {"HorseLibraryPavilion", Constant::HorseLibraryPavilionDialog},
    {"HungUpBtn", Constant::HangUpDialog},
    {"SmallGame", Constant::AdventureDialog},
    {"StartTrainBtn", Constant::TrainingChooseHorseDialog, GameFunction::IsUnLockTrainFunction},
};

// One entry during a single pass of ControlIsShow: isOpen is the answer just given by its check,
// while the node's active state is still that of the pass before. The defaults stand for "nothing
// changed".
struct UnlockableEntry {
    Ref<Node> node;
    bool isOpen = false;
    const char* unlockKey = nullptr;
};

} // namespace

void MainDialog::Start() {
    Listen(Constant::MSG_MOTIFY_REFRESH_UNLOCK, [this] { Run(ControlIsShow()); });
    // Shipped settings keep the developer's buttons hidden; a developer's settings file shows them.
    const bool isDeveloper = GameFunction::IsDeveloperToolsEnabled();
    for (const Ref<Group>& button : {mGMPassLevelButton, mGMHorseListButton, mGMPropsListButton}) {
        button->SetAlpha(isDeveloper ? 1 : 0);
        button->GetNode().SetActive(isDeveloper);
    }
    Run(ControlIsShow());
    Run(OpenCover());
    ApiHelper::RefreshAdsBoxStatus();
    StartGame();
    AudioManager::PlayBgMusic("Sound/MainBgm.mp3");
    // Decided once, here; nothing later in this class shows or hides the lottery entry again.
    mLettoryObj->SetActive(GameFunction::GetNextLotteryCost() && GameFunction::IsLotteryDuring());
}

void MainDialog::StartGame() {
    HubVisit::Current().MarkGuideActive();
    // The first poll comes after 0.3 seconds, ahead of the repeating one that runs each second.
    // The check for a horse deal belongs to this first call alone.
    StartSchedulerOnce(
        [this] {
            Poll();
            HubPrompts::CheckIsHasDealingXiangMa();
        },
        kFirstPollDelay);
    StartScheduler([this] { Poll(); }, 1);
}

// The order is one of priority: the return to a screen the player left goes first, and the prompts
// that ask for an idle player step back while a dialog exists.
void MainDialog::Poll() {
    HubPrompts::OpenNormalUI(*this);
    HubPrompts::TellLeftOpen();
    HubPrompts::OpenFiveStar();
    HubPrompts::OpenTrainEvent();
    HubPrompts::OpenAdsBox();
}

void MainDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "upArchBtn")
        return GameFunction::OpenMainUI(UIName::TrainBuild, Constant::FacilitiesDialog);
    // A name that is not in the table gives end() and only the click sound. "Lottery" has no gate
    // and opens at once; "SignBtn" opens only if its gate returns true.
    const auto destination = std::ranges::find(kDestinations, name, &Destination::button);
    if (destination != std::end(kDestinations) && (!destination->gate || destination->gate(true)))
        DialogManager::CreateDialog(destination->dialog);
}

void MainDialog::GMButtonPassLevel() {
    if (!GameFunction::IsDeveloperToolsEnabled())
        return;
    AudioManager::PlayDefaultClickSound();
    // The race's entrance fee is paid as in a real race, and a shortage gives no tip of its own.
    ApiHelper::PassNextLevel([](int code) {
        if (code == ResultCode::kGoldShort)
            DialogManager::AddTipDialog("金币不足");
    });
}

void MainDialog::GMButtonHorseList() {
    if (!GameFunction::IsDeveloperToolsEnabled())
        return;
    AudioManager::PlayDefaultClickSound();
    DialogManager::CreateDialog(Constant::GMHorseListDialog);
}

void MainDialog::GMButtonPropsList() {
    if (!GameFunction::IsDeveloperToolsEnabled())
        return;
    AudioManager::PlayDefaultClickSound();
    DialogManager::CreateDialog(Constant::GMPropsListDialog);
}

// Both resting places are read before anything moves, because the tweens need them as their goals.
// On a first entry the task column is set 500 to the left and the training ground 500 down its y
// axis and transparent. This is done before the cover begins to lift, so the jump is not seen.
Task<> MainDialog::OpenCover() {
    Node& training = mTrainRoot->GetNode();
    const Vec2 trainingHome = training.Offset();
    const Vec2 taskHome = mTaskRoot->Offset();
    if (HubVisit::Current().FitstEntryGame) {
        mTaskRoot->SetOffset(taskHome - Vec2(kEntranceDistance, 0));
        training.SetOffset(trainingHome - Vec2(0, kEntranceDistance));
        mTrainRoot->SetAlpha(0);
    }

    // The cover drops a callback when someone else opens it too, so it is watched instead.
    TransitionScene::Instance()->DoMaskOut();
    co_await Until([] { return !TransitionScene::Instance()->IsUp(); });
    // The training ground slides from 0 to 0.5 seconds and fades in from 0.2 to 0.5, and the task
    // column follows from 0.5 to 1.0. On a later entry nothing was moved above, so there is
    // nothing to bring back.
    if (HubVisit::Current().TakeFirstEntry())
        Sequence(*this)
            .Append(TweenOffset(training, trainingHome, kEntranceSeconds).SetEase(Ease::Linear))
            .Insert(kEntranceFadeDelay, TweenFade(*mTrainRoot, 1, kEntranceFadeSeconds))
            .Append(TweenOffset(*mTaskRoot, taskHome, kEntranceSeconds).SetEase(Ease::Linear));
}

// Sets every entry to its check's answer and remembers the last one in the list that differed. If
// that one has just opened, it is made transparent, and UnLockFunctionTipDialog flies an icon to
// it and fades it in on landing. A pass announces one entry at most: if sign-in and the owner's
// book open together, the book is announced and sign-in simply appears.
Task<> MainDialog::ControlIsShow() {
    using namespace GameFunction;
    std::vector<UnlockableEntry> entries{
        {mSignObj, IsUnLockSignInFunction(), Constant::Key_SignIn_Function},
        {mLookAllHorseObj, IsUnLockAllHorsePic(), Constant::Key_Horse_Sample_Function},
        {mOwnerBookObj, IsUnLockHorseBooks(), Constant::Key_BookTalent_Function},
        {mSevenChallengeObj, IsUnLockDailyTaskFunction(), Constant::Key_DailyTask_Function},
        {mHuangUpObj, IsUnLockHuangUp(), Constant::Key_LiXian_Function},
        {mDayOnlineObj, IsUnLockDailyOnlineFunction(), Constant::Key_DailyOnline_Function},
    };
    mTaskLockObj->SetActive(!IsUnLockDailyTaskFunction());
    // Once the online gold has been received its entry stays hidden whatever its unlock says.
    // Leaving it out of the list also keeps it from being taken for a change.
    if (UserModel::Instance().mActiveOnLineRewardIsReceived)
        mGoldOnLineObj->SetActive(false);
    else
        entries.push_back({mGoldOnLineObj, IsUnLockGoldOnLinenFunction(), Constant::Key_GogOnline_Function});

    UnlockableEntry changed;
    for (const UnlockableEntry& entry : entries) {
        // Must come before SetActive below, which overwrites the state of the last pass.
        if (entry.node->IsActive() != entry.isOpen)
            changed = entry;
        entry.node->SetActive(entry.isOpen);
    }
    // Ends the pass both when nothing changed and when the remembered entry has closed. Past this
    // point the node and the key are known to be set.
    if (!changed.isOpen)
        co_return;

    Group& face = changed.node->GetOrAdd<Group>();
    // Transparent rather than inactive: the node keeps its place, and its position can serve as
    // the goal of the icon's flight.
    face.SetAlpha(0);
    co_await EndOfFrame();
    // Waits until a tip from an earlier pass has closed. The position is read only after this
    // wait, when the dialog is really created.
    co_await Until([] { return !DialogManager::IsDialogExist(Constant::UnLockFunctionTipDialog); });
    // Runs when the icon lands, long after this task has ended, and refers to a component of this
    // screen; hence the tie to the screen's life.
    const std::function<void()> fadeIn = WhileAlive([&face] { TweenFade(face, 1, kRevealSeconds); });
    DialogManager::CreateDialog(
        Constant::UnLockFunctionTipDialog,
        {{"unlockKey", changed.unlockKey}, {"position", changed.node->Position()}, {"callBack", fadeIn}});
}

} // namespace paddock
