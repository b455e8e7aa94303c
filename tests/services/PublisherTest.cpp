/*
 * Runs the game's advert, analytics and quitting code against a publisher whose answers the tests
 * choose. Start sets the advert mode and puts ScriptedSdk behind the SDK manager, and the game's
 * calls then reach it as kept handlers or lines of text. A test ends an advert by calling the kept
 * finish handler and checks rewards, tips and records.
 */
#include "engine/ui/Input.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/publisher/DesktopSdk.h"
#include "services/publisher/SDKInterfaceTovarinQuorl.h"
#include "services/sdk/SDKManager.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// A publisher that always has an advert, leaves its ending to the test, and notes all that it is to record.
struct ScriptedSdk final : DesktopSdk {
    bool IsAdReady(const std::string&) override { return true; }
    void OpenAd(const std::string&, AdResultHandler onResult, AdPlayHandler onPlay) override {
        // The handlers are kept and not cleared, so an advert stays open until the test ends it,
        // and a test can end the same one twice.
        finish = std::move(onResult);
        play = std::move(onPlay);
    }
    void RecordEvent(const std::string& name, const Attributes& attributes) override {
        // An event becomes one line: its name, then a space and key=value for each attribute in
        // the container's order.
        records.push_back(name);
        for (const auto& [key, value] : attributes)
            records.back() += " " + key + "=" + value;
    }
    void RecordLevelStart(const std::string& id) override { records.push_back("start " + id); }
    void RecordLevelFinish(const std::string& id, const std::string& score) override {
        records.push_back("finish " + id + " " + score);
    }
    void RecordLevelFail(const std::string& id, const std::string& score) override {
        records.push_back("fail " + id + " " + score);
    }
    bool HasExitDialog() override { return hasExitDialog; }
    void OpenExitDialog() override { records.push_back("exit"); }

    AdResultHandler finish;
    AdPlayHandler play;
    std::vector<std::string> records;
    bool hasExitDialog = false;
};

class PublisherTest : public ServicesTest {
protected:
    void Start(AD_SHOW_TYPE mode) {
        Settings().AdShowType = mode;
        Settings().AdId_Android = "app";
        StartServices();
        // The script is put in place before Init, so that initialising already goes through it.
        SDKManager::Instance()->mSDKInterface = std::make_unique<SDKInterfaceTovarinQuorl>(mSdk);
        Begin(SDKManager::Instance()->Init());
        // Gives the routine that was just begun a frame to go on.
        mEngine->Step();
    }

    void AskForReward() {
        // Every answer adds to mRewards and one of another type fails the test, so an advert that
        // breaks off must not call back at all.
        AdManager::Instance()->ShowRewardAd("spot", [this](AdCloseType type) {
            EXPECT_EQ(type, AdCloseType::FINISHED);
            ++mRewards;
        });
    }

    void PressBack() {
        Input::PressKey(Key::Back);
        // The step between press and release lets the game see the key held for a frame.
        mEngine->Step();
        Input::ReleaseKey(Key::Back);
        mEngine->Step();
    }

    // Shared with the SDK interface, so the test can still script and read it after handing it
    // over.
    std::shared_ptr<ScriptedSdk> mSdk = std::make_shared<ScriptedSdk>();
    int mRewards = 0;
};

TEST_F(PublisherTest, SimulatedAdvertsRewardAtOnceEvenFromInsideAReward) {
    Start(AD_SHOW_TYPE::Simulation);
    // The outer callback does not count a reward itself, so the 1 expected below belongs to the
    // advert asked for inside it.
    AdManager::Instance()->ShowRewardAd("first", [this](AdCloseType) { AskForReward(); });
    AdManager::Instance()->RewardSend();
    // In this mode the interstitial is skipped without an answer, so its handler fails the test if
    // called.
    AdManager::Instance()->ShowPlaqueAd("break", [](bool) { ADD_FAILURE(); });
    EXPECT_EQ(mRewards, 1);
    EXPECT_THAT(mSeen.tips, ElementsAre("广告模式：模拟", "广告模式：模拟", "广告模式：跳过"));
    // The record of "first" comes last because it is written after its callback, and the inner
    // advert with it, has ended.
    EXPECT_EQ(mSdk->records.back(), "tovarin_game_show_end ad_type=激励视频 rit_id=app ad_position=first "
                                    "ad_position_type=多倍奖励 result=成功 growth_deepevent=1");
}

TEST_F(PublisherTest, ARealAdvertRewardsOnceAndOnlyWhenWatchedToItsEnd) {
    Start(AD_SHOW_TYPE::Real);
    AskForReward();
    EXPECT_THAT(mSeen.tips, ElementsAre("广告正在加载中..."));
    // Asking while the video still loads shows a tip and must not open an advert.
    EXPECT_FALSE(mSdk->finish);

    mEngine->Play(2.2f);
    AskForReward();
    mSdk->play(true, "video");
    EXPECT_THAT(mSdk->records.back(), EndsWith("rit_scene=0 rit_scene_describe=3 growth_deepevent=1"));
    mSdk->finish(PublisherSdk::kAdCompleted, "");
    // A repeated ending of the same advert must not pay again.
    mSdk->finish(PublisherSdk::kAdCompleted, "");
    EXPECT_EQ(mRewards, 1);

    mEngine->Play(2.2f);
    AskForReward();
    // Still one tip means that the second video was ready and opened without the loading message.
    EXPECT_EQ(mSeen.tips.size(), 1u) << "the next video is loaded two seconds after a close";
    mSdk->finish(500, "broken");
    EXPECT_EQ(mRewards, 1);
    EXPECT_THAT(mSdk->records.back(), EndsWith("result=失败 growth_deepevent=1"));
    EXPECT_EQ(mLog.TakeErrors().size(), 2u);
}

TEST_F(PublisherTest, ALoadThatNeverAnswersIsTriedAgainAfterItsTimeOut) {
    // This provider is never ready and never calls a handler, so only the manager's own time-out
    // can lead to another request.
    struct Mute final : AdInterface {
        bool IsReadying(const std::string&) override { return false; }
        void LoadAd(std::function<void(bool)>) override {}
        void ShowAd(const std::string&, std::function<void(AdCloseType)>, std::function<void()>) override {}
        void ShowPlaqueAd(const std::string&, std::function<void(bool)>) override {}
    };
    Start(AD_SHOW_TYPE::Pass);
    Settings().AdShowType = AD_SHOW_TYPE::Real;
    AdManager::Instance()->Init(std::make_unique<Mute>());
    mEngine->Play(31);
    EXPECT_THAT(mSdk->records, ElementsAre("tovarin_game_request ad_type=激励视频 rit_id=app"));
    // One request after 31 seconds and two after 44 place the second attempt between those times.
    mEngine->Play(13);
    EXPECT_EQ(mSdk->records.size(), 2u);
}

TEST_F(PublisherTest, ARealInterstitialIsAnsweredWithOrWithoutAProvider) {
    std::vector<bool> answers;
    const auto ask = [&] {
        AdManager::Instance()->ShowPlaqueAd("break", [&](bool shown) { answers.push_back(shown); });
    };
    Start(AD_SHOW_TYPE::Pass);
    Settings().AdShowType = AD_SHOW_TYPE::Real;
    // There is no provider yet, and the asker must still be told false. The Init that follows in
    // Real mode supplies one, and the second asking gets true.
    ask();
    Begin(SDKManager::Instance()->Init());
    mEngine->Step();
    ask();
    mSdk->finish(PublisherSdk::kAdCompleted, "");
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(mSdk->records.back(), "custom_event_plaquead_show ad_position=break result=成功");
}

TEST_F(PublisherTest, EventsArriveAsTextInOrderWithTheirSdkCalls) {
    Start(AD_SHOW_TYPE::Simulation);
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::Open);
    // The two numbers are joined as 12 * 1000 + 3, which gives 12003.
    DataAnalyticsManager::OnGuideEvent(12, 3, "买马");
    DataAnalyticsManager::SaiMaDaHui(true, 1.1f, 2);
    // Five thousand million does not fit in 32 bits, so the power must stay whole on its way to
    // text.
    DataAnalyticsManager::Level(7, 5'000'000'000, "101", 0, 0);
    // The fourth argument tells entering (0) from ending (1). On ending, rank 1 also records a
    // finish and rank 4 a fail.
    DataAnalyticsManager::Level(7, 9, "101", 1, 1);
    DataAnalyticsManager::Level(7, 9, "101", 1, 4);
    EXPECT_THAT(
        mSdk->records,
        ElementsAre("app_loading_show", testing::StartsWith("tovarin_game_init initid=1 initname=打开App network="),
                    "tovarin_game_guide guideid=12003 guidedesc=买马",
                    "custom_event_sai_ma_da_hui isWin=胜利 rewardRate=1.1 selectRate=2",
                    "custom_event_level levelid=7 step=进入 horseType=101 power=5000000000 rank=0", "start 7",
                    EndsWith("step=结束 horseType=101 power=9 rank=1"), "finish 7 1", EndsWith("rank=4"), "fail 7 4"));
}

TEST_F(PublisherTest, WithoutAnSdkManagerAnEventIsDropped) {
    // Start has not been called here, so the event meets no SDK manager and leaves one error in
    // the log.
    DataAnalyticsManager::Level(7, 9, "101", 1, 1);
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre("数据接口未初始化"));
}

TEST_F(PublisherTest, TheBackKeyAsksBeforeQuittingUnlessThePublisherDoes) {
    Start(AD_SHOW_TYPE::Simulation);
    PressBack();
    ASSERT_EQ(mSeen.boxes.size(), 1u);
    EXPECT_EQ(mSeen.boxes[0].text, "是否退出游戏？");
    mSeen.boxes[0].cancel();
    EXPECT_FALSE(mEngine->IsQuitRequested());
    mSeen.boxes[0].ok();
    EXPECT_TRUE(mEngine->IsQuitRequested());

    // With a dialog of the publisher's own the count of boxes stays at 1, and the key only reaches
    // the script.
    mSdk->hasExitDialog = true;
    PressBack();
    EXPECT_EQ(mSeen.boxes.size(), 1u);
    EXPECT_THAT(mSdk->records, ElementsAre("exit"));
}

} // namespace
} // namespace paddock
