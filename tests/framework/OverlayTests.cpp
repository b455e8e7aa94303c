/*
 * Checks what lies over scene and dialogs: tips, the message box, the busy overlay, flying
 * rewards, the cover of a scene change and the loading screen. Each test triggers an overlay, lets
 * virtual time pass and looks for texts or nodes just before and just after the moment they should
 * change. The waits thus bracket the overlays' timings, and changing a duration can mean changing
 * them too. Whether a button of the scene can be tapped tells if an overlay blocks input.
 */
#include "FrameworkTest.h"
#include "engine/Version.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/overlays/LoadingComponent.h"
#include "framework/overlays/ShowFinishedEffectComponent.h"
#include "framework/overlays/ShowRewardComponent.h"
#include "framework/overlays/TransitionScene.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {
namespace {

using Overlays = FrameworkTest;

TEST_F(Overlays, TipsStackAndRise) {
    DialogManager::AddTipDialog("金币不足");
    DialogManager::AddTipDialog("马厩已满");
    const auto height = [&](const char* text) { return mDriver.Find(text).Position().y; };
    mDriver.Wait(0.2f);
    EXPECT_NEAR(height("马厩已满"), 960 - 460 + 200 + 70, 1);
    // Both tips were added in the same frame, and the older one has been pushed up by exactly one
    // tip's height.
    EXPECT_NEAR(height("金币不足") - height("马厩已满"), Find("RisingTip")->Size().y, 0.1f);
    EXPECT_TRUE(mDriver.CanTap("打开"));
    // They leave in turn: the older is gone after 1.3 seconds, while the newer lasts until some
    // time before 1.5.
    mDriver.Run("wait 1.1\n absent 金币不足\n expect 马厩已满\n wait 0.2\n absent 马厩已满");
}

TEST_F(Overlays, ACentredTipReplacesTheLastAndFades) {
    DialogManager::ShowTip("一");
    DialogManager::ShowTip("二");
    mDriver.Run("wait 1\n absent 一\n expect 二\n wait 0.5\n absent 二");
}

TEST_F(Overlays, TheMessageBoxRunsOneCallbackAfterClosing) {
    std::string ran;
    // The name is captured by value but the text by reference, so every callback adds to the same
    // string and the final comparison checks the order too.
    const auto note = [&](const char* name) { return [&ran, name] { ran += name; }; };

    // Without a cancel callback the box has no cancel button.
    DialogManager::AddPopDialog("只有确定");
    mDriver.Run("wait 0.5\n absent 取消\n tap 确定\n absent 只有确定");

    // Replaced at once by the next box. Neither of its callbacks may run, so "dropped " must not
    // turn up in the final text.
    DialogManager::AddPopDialog("被替换", note("dropped "), note("dropped "));
    DialogManager::AddPopDialog("两个", note("ok "), note("cancel "));
    EXPECT_FALSE(mDriver.CanTap("打开"));
    mDriver.Run("wait 0.5\n tap 取消");

    // With a cancel callback alone, the confirming button runs that callback, which adds "lone ".
    DialogManager::AddPopDialog("只有取消", {}, note("lone "));
    mDriver.Run("wait 0.5\n expect 取消\n tap 确定");

    // This callback replaces the very box that is running it and then reads its captured string.
    // The box must keep the callback alive until it returns; the text is too long for a string's
    // inline buffer, so a freed one is likely to show.
    DialogManager::AddPopDialog("第一问", [&, last = std::string("and a callback that outlives its replacement")] {
        DialogManager::AddPopDialog("第二问");
        ran += last;
    });
    mDriver.Run("wait 0.5\n tap 确定\n wait 0.5\n expect 第二问");
    EXPECT_EQ(ran, "cancel lone and a callback that outlives its replacement");
}

TEST_F(Overlays, TheBusyOverlayBlocksAtOnceAndSpinsLater) {
    DialogManager::AddLoadingCricle(0.5f);
    // The second request does not put off the first one's spinner, which still appears between 0.4
    // and 0.6 seconds. Requests are not counted either: a single removal frees input.
    DialogManager::AddLoadingCricle(2);
    EXPECT_FALSE(mDriver.CanTap("打开"));
    mDriver.Run("wait 0.4\n absent Spinner\n wait 0.2\n expect Spinner");
    DialogManager::RemoveLoadingCricle();
    EXPECT_TRUE(mDriver.CanTap("打开"));

    // The removed request's delay of 0.5 seconds must not show the spinner for the one that
    // follows, which has its own 2 seconds to wait.
    DialogManager::AddLoadingCricle(0.5f);
    DialogManager::RemoveLoadingCricle();
    DialogManager::AddLoadingCricle(2);
    mDriver.Run("wait 1\n absent Spinner");
}

TEST_F(Overlays, GainsFlyToTheirCountersAndVanish) {
    const Ref<Node> layer = Find("RewardLayer");
    // The layer has children of its own, so icons are counted on top of this number.
    const int resting = layer->ChildCount();
    const struct {
        std::function<void()> show;
        int icons;
        const char* counter;
    } cases[] = {
        {[] { ShowRewardComponent::ShowGoldGet(499); }, 7, "GoldEnd"},
        {[] { ShowRewardComponent::ShowGetGoldTrain({0, 0, 0}); }, 6, "GoldEnd"},
        {[] { ShowRewardComponent::ShowDiamondGet(2000); }, 15, "DiamondEnd"},
        {[] { ShowRewardComponent::ShowGetManyExpTrainEvent(true); }, 30, "ExpEnd"},
    };
    for (const auto& [show, icons, counter] : cases) {
        show();
        mDriver.Wait(0.5f);
        ASSERT_EQ(layer->ChildCount(), resting + icons) << counter;

        // The reference turns false when the icon is destroyed.
        const Ref<Node> last = &layer->Child(layer->ChildCount() - 1);
        Vec3 seenAt{};
        // Notes the position in each frame while the icon lives; the comma makes the condition
        // false so that play goes on. What remains is the last place before it vanished, which has
        // to be at the counter.
        EXPECT_TRUE(mDriver.PlayUntil([&] { return !last || (seenAt = last->Position(), false); }, 1.5f));
        EXPECT_LT(glm::distance(seenAt, Find(counter)->Position()), 2) << counter;
        mDriver.Wait(0.2f);
        EXPECT_EQ(layer->ChildCount(), resting);
    }
}

// While a scene change covers the screen the coins would fly unseen, so they wait; then the counter counts up.
TEST_F(Overlays, GoldWaitsForTheCoverToLiftAndReachesTheCounterCoinByCoin) {
    const Ref<Node> layer = Find("RewardLayer");
    const int resting = layer->ChildCount();
    std::vector<std::int64_t> onItsWay;
    // Reads the remaining sum at each landing, as a counter on screen would do.
    ShowRewardComponent::GoldLanded().Connect(*layer, [&] { onItsWay.push_back(ShowRewardComponent::GoldOnItsWay()); });

    TransitionScene::Instance()->ShowMask();
    ShowRewardComponent::ShowGoldGet(499);
    mDriver.Wait(1);
    EXPECT_EQ(layer->ChildCount(), resting);
    // The gold counts as on its way from the request on, even though no coin exists yet.
    EXPECT_EQ(ShowRewardComponent::GoldOnItsWay(), 499);

    TransitionScene::Instance()->DoMaskOut();
    // Seven coins, as for the same 499 without a cover, and the cover must be gone when they come.
    EXPECT_TRUE(mDriver.PlayUntil([&] { return layer->ChildCount() == resting + 7; }, 1.5f));
    EXPECT_FALSE(TransitionScene::Instance()->IsUp());
    EXPECT_EQ(ShowRewardComponent::GoldOnItsWay(), 499) << "nothing has landed yet";
    mDriver.Wait(2);
    EXPECT_EQ(layer->ChildCount(), resting);
    ASSERT_GE(onItsWay.size(), 2u) << "the coins land one after another";
    // Sorted by greater<>, so the remainder may stay equal from one landing to the next but never
    // rises. It is above 0 after the first and 0 after the last.
    EXPECT_TRUE(std::ranges::is_sorted(onItsWay, std::greater<>()));
    EXPECT_GT(onItsWay.front(), 0);
    EXPECT_EQ(onItsWay.back(), 0);
}

TEST_F(Overlays, ANumberLabelRises) {
    ShowRewardComponent::Instance()->ShowGetNumber("Common/Kit/icon_coin.png", {540, 960}, 250);
    mDriver.Run("wait 1\n expect 250\n wait 0.5\n absent 250");
}

TEST_F(Overlays, ASceneSwitchCoversPreloadsAndOpens) {
    std::string current;
    EngineHelper::SceneSwitchBegan().Connect(*Find("Root"), [&](const std::string& name) { current = name; });
    // Gives the scene a dialog of its own, which the switch has to end.
    DialogManager::CreateDialog(kSmall);
    mDriver.Frames(2);

    bool completed = false;
    // The condition is evaluated inside the callback, so it shows that the new scene was in place
    // and input was free at that moment, not just later.
    EngineHelper::LoadSceneAsync("Lane", true, {kTop}, [&] { completed = Find("Gate") && !IsBusy(); });
    EXPECT_EQ(current, "Lane");
    // Cover and block are up before a single frame has run, so no tap can reach the old scene.
    EXPECT_TRUE(TransitionScene::Instance()->IsUp() && IsBusy());
    mDriver.Frames(2);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(ResourceManager::LoadResourceFromCache(kTop));
    EXPECT_FALSE(DialogManager::IsDialogExist()) << "dialogs end with their scene";
    // Completion comes before the opening: the cover is still up here and is gone 0.9 seconds
    // later.
    EXPECT_TRUE(TransitionScene::Instance()->IsUp());
    mDriver.Wait(0.9f);
    EXPECT_FALSE(TransitionScene::Instance()->IsUp());

    ShowFinishedEffectComponent::ShowEffect("买一匹马");
    mDriver.Run("wait 0.5\n expect 完成主线：买一匹马\n wait 2.5\n absent 完成主线：买一匹马");

    // With false the cover stays until someone opens it, even after 3 seconds, although input is
    // no longer blocked by the busy overlay.
    EngineHelper::LoadSceneAsync("Yard", false);
    mDriver.Wait(3);
    EXPECT_TRUE(TransitionScene::Instance()->IsUp());
    EXPECT_FALSE(IsBusy());
}

TEST_F(Overlays, ASceneThatCannotBeLoadedLeavesThePlayerInTheOldOne) {
    std::string current;
    EngineHelper::SceneSwitchBegan().Connect(*Find("Root"), [&](const std::string& name) { current = name; });
    EngineHelper::LoadSceneAsync("Nowhere", false, {}, [] { ADD_FAILURE(); });
    mDriver.Wait(1);
    ExpectErrors({"Nowhere", "场景加载失败:"});
    // The text started empty, so the signal was sent with the old scene's name; whoever follows
    // the current scene by it ends up in the right one.
    EXPECT_EQ(current, "Yard");
    EXPECT_TRUE(mDriver.CanTap("打开"));
}

TEST_F(Overlays, CoveringAgainStopsAnOpening) {
    const auto cover = TransitionScene::Instance();
    // The callback belongs to an opening that ShowMask cuts short, so it must never run.
    cover->DoMaskOut([] { ADD_FAILURE(); });
    mDriver.Wait(0.5f);
    cover->ShowMask();
    mDriver.Wait(1);
    EXPECT_TRUE(cover->IsUp());
    // A size of 0 means that the opening is shut again and that the stopped movement no longer
    // widens it.
    EXPECT_EQ(Find("Opening")->Size(), Vec2(0));

    cover->DoFadeOut();
    mDriver.Wait(0.6f);
    EXPECT_FALSE(cover->IsUp());
}

TEST_F(Overlays, TheLoadingScreenEndsInItsEnterButton) {
    Instantiate("Framework/LoadingScreen");
    const auto screen = LoadingComponent::Instance();
    mEngine.Step();
    EXPECT_EQ(mDriver.Find("Version").Get<Text>()->GetText(), VersionText()) << "before the start has run";
    // The number shown runs after the real progress: 57% is not there after 0.1 seconds but is
    // after 0.5.
    screen->SetProgress(0.57f);
    mDriver.Run("wait 0.1\n absent 57%\n wait 0.4\n expect 57%\n absent enterGame");
    // Brings the sum to 0.57 + 0.9 = 1.47, past a full bar, and the enter button still has to
    // come.
    screen->AddProgress(0.9f);

    // However soon the start is done, the bar is seen to fill before the button comes.
    int entered = 0;
    screen->LoadFinish([&] { ++entered; });
    mDriver.Run("wait 0.1\n absent enterGame\n absent 100%\n wait 0.3\n absent 100%\n tap enterGame");
    EXPECT_EQ(entered, 1);
    screen->Hide();
    EXPECT_TRUE(mDriver.CanTap("打开"));
}

} // namespace
} // namespace paddock
