/*
 * Plays the dialog stack as a user would, with taps and whole frames of virtual time, and checks
 * which dialogs exist, which are hidden and whether input is blocked. A dialog's buttons reach
 * DialogOpener, which asks DialogManager for the next dialog; the manager makes it beneath the
 * "Dialogs" node in a later frame and then answers the request's callback. Tests therefore have to
 * let frames or seconds pass between a request and a check of its outcome. The answers gather in
 * mAnswers, while IsBusy tells whether the overlay that blocks input is still up. The last test
 * runs without a scene and looks at what DialogRecorder caught.
 */
#include "FrameworkTest.h"
#include "drive/Sight.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/dialogs/DialogRecorder.h"
#include "framework/overlays/ShowFinishedEffectComponent.h"
#include "framework/overlays/ShowRewardComponent.h"

namespace paddock {

/// Opens the test dialog that a button is named after.
class DialogOpener : public BaseDialog {
    // The name becomes the middle of the key: "WholeDialog" gives "Dialog/Test/WholeDialog.xml",
    // which must stay equal to kWhole for the recorder's count to find it.
    void Open(std::string_view name) { DialogManager::CreateDialog(fmt::format("Dialog/Test/{}.xml", name)); }

    DESCRIBE(DialogOpener, BaseDialog, Open)
};

struct SmallDialog final : DialogOpener {
    // Keeps what Start saw, because a later request for the open dialog replaces its parameters.
    // Without a "uid" it is 0.
    void Start() override { uidAtStart = GetParameter<std::int64_t>("uid", 0); }

    std::int64_t uidAtStart = 0;

    DESCRIBE(SmallDialog, DialogOpener)
};

struct WholeDialog final : DialogOpener {
    DESCRIBE(WholeDialog, DialogOpener)
};

struct TopDialog final : DialogOpener {
    DESCRIBE(TopDialog, DialogOpener)
};

REGISTER_CLASS(DialogOpener)
REGISTER_CLASS(SmallDialog)
REGISTER_CLASS(WholeDialog)
REGISTER_CLASS(TopDialog)

namespace {

using testing::ElementsAre;

class Dialogs : public FrameworkTest {
protected:
    /// Long enough for a dialog to close, and for what has just come to the top to take taps.
    static constexpr float kSettled = Settling::kSeconds + 0.4;

    // Returns once the dialog has had time to be made and to finish opening. Tests about a dialog
    // that is still loading or opening call CreateDialog themselves.
    void Open(const char* key, Parameters parameters = {}) {
        DialogManager::CreateDialog(key, std::move(parameters));
        mDriver.Wait(0.7f);
    }

    // The callback appends to mAnswers when it runs, so the list shows the order of the answers as
    // well as their outcome. It holds the fixture's pointer and must not run after the test has
    // ended.
    std::function<void(bool)> Note(std::string name) {
        return [this, name](bool opened) { mAnswers.push_back(name + (opened ? " opened" : " refused")); };
    }

    // The result tests false when no such dialog is in the stack; a hidden one is still found, as
    // its IsActive checks need.
    static Ref<Node> Stacked(const std::string& name) { return Find("Dialogs/" + name); }

    /// Where a tap would go, whether or not the target takes one yet.
    Vec2 PlaceOf(std::string_view target) const {
        // The centre is flipped in y because scene positions and taps count y from opposite edges.
        return drive::FlipY(drive::VisiblePart(mDriver.Find(target)).value.value().Centre());
    }

    std::vector<std::string> mAnswers;
};

// The small dialog stays hidden as long as the full-screen one is in the stack, so closing the one
// on top must not bring it back; closing the full-screen one does.
TEST_F(Dialogs, StackHideAndReturnByTaps) {
    mDriver.Run(R"(
        tap 打开
        tap 全屏
        tap 再开一个
        wait 1
        absent 小窗
        tap Dialogs/TopDialog/close
        wait 1
        absent 小窗
        tap Dialogs/WholeDialog/close
        wait 1
        expect 小窗
        tap 540 200
        wait 1
        absent 小窗
    )");
    EXPECT_FALSE(DialogManager::IsDialogExist());
    EXPECT_EQ(Find("Dialogs")->ChildCount(), 0);
    EXPECT_TRUE(mDriver.CanTap("打开"));
}

TEST_F(Dialogs, ADoubleTapOpensOne) {
    mDriver.Tap("打开");
    mDriver.Wait(kSettled);
    // The second round asks for a dialog that was loaded before, so it may be ready sooner, and a
    // second tap must still not get through.
    for (const char* load : {"first", "cached"}) {
        DialogRecorder seen;
        // Both taps are sent without a frame between them, so the second comes before the first
        // can have shown anything.
        for (int tap = 0; tap < 2; ++tap) {
            Input::PressPointer({540, 960});
            Input::ReleasePointer({540, 960});
        }
        mDriver.Wait(0.5f);
        EXPECT_EQ(std::ranges::count(seen.requests, kWhole, &DialogRecorder::Request::key), 1) << load;
        // The list names the dialogs to keep: the small one has to survive, since the next round
        // taps its button again.
        DialogManager::DestroyAllDialog({kSmall});
        mDriver.Wait(kSettled);
    }
}

// A hurried second tap lands on whatever the first brought up or laid bare, and must not act there.
TEST_F(Dialogs, WhatHasJustComeToTheTopTakesNoTapForAMoment) {
    mDriver.Tap("打开");
    // Stops as soon as the node exists, so that the tap below lands while the dialog is still
    // opening.
    ASSERT_TRUE(mDriver.PlayUntil([] { return bool(Stacked("SmallDialog")); }, 1));
    mDriver.TapAt(PlaceOf("全屏"));
    mDriver.Frames(3);
    EXPECT_FALSE(Stacked("WholeDialog")) << "the opening dialog took a tap";

    int answers = 0;
    DialogManager::AddPopDialog("确定吗", [&] { ++answers; });
    mDriver.Frames(1);
    mDriver.TapAt(PlaceOf("MessageBox/ok"));
    EXPECT_EQ(answers, 0) << "the box took a tap as it came up";
    // The same button now answers, which shows that the tap before was refused for its timing and
    // not for its place.
    mDriver.Tap("MessageBox/ok");
    EXPECT_EQ(answers, 1);

    mDriver.TapAt(PlaceOf("全屏"));
    mDriver.Frames(3);
    EXPECT_FALSE(Stacked("WholeDialog")) << "the dialog that the box laid bare took a tap";
    // Once this time has passed the same place takes the tap, so the two refusals above were not
    // misses.
    mDriver.Wait(Settling::kSeconds);
    mDriver.TapAt(PlaceOf("全屏"));
    mDriver.Frames(3);
    EXPECT_TRUE(Stacked("WholeDialog"));
}

TEST_F(Dialogs, OneThatIsClosingTakesNoMoreTaps) {
    mDriver.Run("tap 打开\nwait 1");
    const Ref<Node> dialog = Stacked("SmallDialog");
    mDriver.Run("tap 540 200");
    // The reference turns false when the node is destroyed, so every frame of the closing is
    // checked. Something behind the dialog may be hit meanwhile, but nothing within it.
    while (dialog) {
        const Ref<Node> hit = FrontHitAt({540, 1720});
        ASSERT_FALSE(hit && hit->IsWithin(*dialog));
        mDriver.Frames(1);
    }
}

TEST_F(Dialogs, AreMadeInRequestOrderWithTheirParameters) {
    int changes = 0;
    MessageManager::Instance().Subscribe(CommonEventType::COMMON_DIALOG_CHANGED, *Find("Dialogs"),
                                         [&](const Value&) { ++changes; });
    // The third request repeats a key that is still being made, so it is refused inside the call,
    // before any frame; that is why "again refused" comes first in the answers.
    DialogManager::CreateDialog(kSmall, {{"uid", 7}}, Note("small"));
    DialogManager::CreateDialog(kTop, {}, Note("top"));
    DialogManager::CreateDialog(kSmall, {}, Note("again"));
    EXPECT_TRUE(IsBusy());
    // A dialog counts as existing from its request on, although its node has not been made yet.
    EXPECT_TRUE(DialogManager::IsDialogExist(kTop));
    mDriver.Frames(4);

    EXPECT_THAT(mAnswers, ElementsAre("again refused", "small opened", "top opened"));
    ExpectErrors({"界面已在创建中，请勿重复创建:"});
    // One change for each dialog that opened; the refused request sends none.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(IsBusy());
    const auto small = Stacked("SmallDialog")->Get<SmallDialog>();
    EXPECT_EQ(small->uidAtStart, 7);

    // A request for a dialog that is already open logs an error, yet it still moves that dialog to
    // the top, from index 0 to 1, and replaces its parameters, here with none.
    DialogManager::CreateDialog(kSmall);
    ExpectErrors({"界面已存在，请勿重复创建:"});
    EXPECT_EQ(small->GetNode().SiblingIndex(), 1);
    EXPECT_FALSE(small->GetParameter("uid").HasValue());
}

TEST_F(Dialogs, EveryFailureFreesTheQueueAndTheInput) {
    // The first request is being loaded and the others queue behind it, so the two withdrawals
    // below meet different states: the loading one is answered with a refusal, the waiting one is
    // dropped without an answer.
    DialogManager::CreateDialog(kWhole, {}, Note("withdrawn loading"));
    DialogManager::CreateDialog(kTop, {}, Note("withdrawn waiting"));
    DialogManager::CreateDialog("Dialog/Test/AbsentDialog.xml", {}, Note("absent"));
    DialogManager::CreateDialog("Dialog/Test/ClasslessDialog.xml", {}, Note("classless"));
    DialogManager::CreateDialog(kSmall, {}, Note("small"));
    EXPECT_TRUE(DialogManager::DestroyDialog(kWhole));
    EXPECT_TRUE(DialogManager::DestroyDialog(kTop));
    EXPECT_FALSE(DialogManager::DestroyDialog(kTop));
    mDriver.Frames(10);

    EXPECT_THAT(mAnswers,
                ElementsAre("withdrawn loading refused", "absent refused", "classless refused", "small opened"));
    // The first error comes from the second attempt to destroy kTop. The dialog without a file
    // logs two, one for the resource and one for the dialog, and the one without a class logs the
    // last.
    ExpectErrors({"界面不存在:", "资源加载失败 key：", "界面预制体加载失败:", "界面控制脚本获取失败:"});
    EXPECT_EQ(Find("Dialogs")->ChildCount(), 1);
    EXPECT_FALSE(IsBusy());
}

TEST_F(Dialogs, AFailingCallbackFreesTheQueueAndTheInput) {
    // The exception must end in the log. If it left the queue's step early, kTop would never be
    // made and input would stay blocked.
    DialogManager::CreateDialog(kSmall, {}, [](bool) { throw std::runtime_error("no such horse"); });
    DialogManager::CreateDialog(kTop, {}, Note("top"));
    mDriver.Frames(4);
    ExpectErrors({"no such horse"});
    EXPECT_THAT(mAnswers, ElementsAre("top opened"));
    EXPECT_FALSE(IsBusy());
}

TEST_F(Dialogs, AClosingFullScreenDialogDoesNotKeepThoseBeneathHidden) {
    Open(kSmall);
    Open(kWhole);
    Open(kTop);
    // Hidden again by hand, so that only the second close can bring it back.
    DialogManager::DestroyDialog(kWhole);
    Stacked("SmallDialog")->SetActive(false);
    // No frame runs between the two closes, so the full-screen dialog is still on its way out and
    // must no longer count as covering. The check follows at once: the return happens as the close
    // begins.
    DialogManager::DestroyDialog(kTop);
    EXPECT_TRUE(Stacked("SmallDialog")->IsActive());
}

TEST_F(Dialogs, ClosingAFullScreenDialogEarlyCancelsTheHide) {
    Open(kSmall);
    DialogManager::CreateDialog(kWhole);
    // Stops before the dialogs beneath are hidden, which happens with a delay. The full second
    // afterwards gives a hide that was left pending the time to show itself.
    mDriver.Wait(0.3f);
    DialogManager::DestroyDialog(kWhole);
    mDriver.Wait(1);
    EXPECT_TRUE(Stacked("SmallDialog")->IsActive());
}

TEST_F(Dialogs, OneClosedBeforeItsStartStillGoes) {
    // The callback runs before the new dialog's Start, so the close is asked for before there is
    // an opening to undo.
    DialogManager::CreateDialog(kSmall, {}, [](bool) { DialogManager::DestroyDialog(kSmall); });
    mDriver.Wait(0.5f);
    EXPECT_FALSE(Stacked("SmallDialog"));
    EXPECT_FALSE(IsBusy());
}

TEST_F(Dialogs, InputIsFreedHoweverAClosingDialogGoes) {
    // Made directly beneath the scenery, so the manager's stack does not know this dialog; its own
    // Close blocks input, and destroying the node halfway must free it again.
    const Ref<Node> page = Instantiate(kTop, Find("Scenery"));
    mDriver.Wait(0.5f);
    page->Get<BaseDialog>()->Close();
    EXPECT_TRUE(IsBusy());
    page->Destroy();
    mDriver.Frames(1);
    EXPECT_FALSE(IsBusy());

    Open(kSmall);
    Open(kWhole);
    // This dialog is inactive beneath the full-screen one, and its closing must come to an end all
    // the same.
    DialogManager::DestroyDialog(kSmall);
    mDriver.Wait(0.5f);
    EXPECT_FALSE(Stacked("SmallDialog")) << "it was hidden while it closed";
    EXPECT_FALSE(IsBusy());

    DialogManager::CreateDialog(kTop);
    // Takes the whole layer away while a request is pending, then adds one that has no layer to go
    // to. Neither may keep input blocked.
    Find("Dialogs")->Destroy();
    DialogManager::CreateDialog("Dialog/Test/ClasslessDialog.xml");
    mDriver.Frames(3);
    EXPECT_FALSE(IsBusy());
}

TEST_F(Dialogs, RandomTapsNeverLeaveInputBlocked) {
    DialogRecorder seen;
    mDriver.Run("monkey 300\n wait 1");
    // Guards against a run whose taps hit nothing, which would pass the checks below without
    // testing them.
    EXPECT_GT(seen.requests.size(), 10u);
    EXPECT_FALSE(IsBusy());
    DialogManager::DestroyAllDialog();
    mDriver.Wait(kSettled);
    EXPECT_TRUE(mDriver.CanTap("打开"));
}

TEST_F(Dialogs, CoveredSceneryIsNotDrawn) {
    // The two kinds are taken out of drawing differently: an Image is disabled, a Group gets alpha
    // 0.
    Group& label = Find("Scenery")->AddChild("Label").Add<Group>();
    const Ref<Image> scenery = Find("Scenery")->GetBelow<Image>();
    Open(kSmall);
    EXPECT_TRUE(scenery->IsEnabled());
    Open(kWhole);
    EXPECT_FALSE(scenery->IsEnabled());
    EXPECT_EQ(label.Alpha(), 0);
    label.GetNode().SetActive(false);
    DialogManager::DestroyDialog(kWhole);
    mDriver.Frames(1);
    EXPECT_EQ(label.Alpha(), 1) << "it comes back although its node was hidden meanwhile";
    EXPECT_TRUE(scenery->IsEnabled());

    // The message hides the scenery with no full-screen dialog open, after a delay that ends
    // between 0.4 and 0.6 seconds.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_HIDE_HORSELEVEL);
    mDriver.Wait(0.4f);
    EXPECT_TRUE(scenery->IsEnabled());
    mDriver.Wait(0.2f);
    EXPECT_FALSE(scenery->IsEnabled());
}

using NoScene = EngineTest;

TEST_F(NoScene, WhatRulesShowIsHarmlessAndRecorded) {
    DialogRecorder seen;
    // Empty until the callback runs, so the check at the end tells a refusal from a callback that
    // was never called.
    std::optional<bool> opened;
    DialogManager::AddTipDialog("金币不足");
    DialogManager::AddPopDialog("确定吗");
    DialogManager::CreateDialog(Constant::StableDialog, {{"uid", 3}}, [&](bool result) { opened = result; });
    DialogManager::DestroyAllDialog();
    ShowRewardComponent::ShowGoldGet(10);
    ShowFinishedEffectComponent::ShowEffect("买一匹马");

    EXPECT_EQ(seen.LastTip(), "金币不足");
    EXPECT_EQ(seen.boxes.at(0).text, "确定吗");
    EXPECT_EQ(seen.requests.at(0).parameters.As<int>("uid"), 3);
    EXPECT_EQ(opened, false);
    EXPECT_FALSE(DialogManager::IsDialogExist());
}

} // namespace
} // namespace paddock
