/*
 * Drives the training ground through its screens: choosing horses, holding to speed up a run,
 * collecting its pay, refilling the runs and answering events. A usual run goes through StartRun,
 * FinishRun and a tap on sigleRewardBtn, which pays. The tests steer by writing to Player(), above
 * all to mTrainDownTime, the countdown that the screens follow. Many expected sums come from the
 * GameFunction calculations, so those tests check that screen, pay and model agree and not that a
 * fixed amount is paid.
 */
#include "model/training/Training.h"
#include "ScreenFixture.h"
#include "battle/BattleManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"
#include "model/horses/RewardHorses.h"
#include "model/horses/Stable.h"
#include "model/training/TrainEvents.h"
#include "model/training/TrainingPace.h"
#include "ui/hub/home/DownWeight.h"

namespace paddock {
namespace {

using testing::Contains;

/// A farm with two of its three slots filled, and the skip unlocked.
class Training : public ScreenFixture {
protected:
    // Both horses are member initialisers, which run before this body, so they are on the farm
    // when Enter opens the hub.
    Training() {
        TestFarm::SetAccountLevel(4);
        Enter();
    }

    /// Without its events, which would pop up over whatever the test is doing.
    void StartRun() {
        // The events are cleared after the run has been started, because clearing them sooner
        // would leave those that the run itself brings.
        Drive("tap StartTrainBtn\ntap finishChooseBtn");
        Player().mTrainEventInfos.clear();
        Drive("wait 1");
    }

    void FinishRun() {
        // One second is left and not none, so the countdown runs out by itself and the result
        // opens in the usual way.
        Player().mTrainDownTime = 1;
        Drive("until sigleRewardBtn 40\nwait 1");
    }

    /// Makes an event of that table row wait in the bubble.
    void AddEvent(int id) {
        // The row decides whom the event concerns: mHorse for a horse event, the whole ground
        // otherwise. The row's id also serves as the event's own, so tests should add a row only
        // once at a time.
        const Static_TrainEvent_t& row = *StaticDataInterface::TrainEvent.GetTrainEvent(id);
        const auto event = std::make_shared<TrainEventInfo>(
            id, row.EventType == kHorseTrainEvent ? mHorse->UID : TrainEventInfo::kWholeGround, id, row.RewardType,
            row.RewardValue1, row.RewardValue2);
        event->isActive = true;
        event->talentInfo = Talent();
        Player().mTrainEventInfos.Set(id, event);
    }

    // The first talent open at account level 4, at talent level 1. Events made here share it,
    // which is why raising it later gives level 2.
    static TalentPtr Talent() {
        return std::make_shared<HorseTalentInfo>(StaticDataInterface::Talent.GetAllTalentsByAccountLevel(4).at(0), "",
                                                 1);
    }

    // Takes numbers as well as strings: 250 within Earnings becomes the path "Earnings/250".
    void ExpectText(std::string_view within, const auto& text) {
        GetDriver().Expect(fmt::format("{}/{}", within, text));
    }

    static std::int64_t Tickets() { return Player().GetPropCount(Constant::Ticket_Xunlian); }

    MyHorsePtr mHorse = TestFarm::GiveHorse("1009");
    MyHorsePtr mOther = TestFarm::GiveHorse("1003");
};

TEST_F(Training, TheChooserProposesHorsesAndTakesAnotherFromTheStable) {
    Drive("tap StartTrainBtn\nuntil Slot0/黄骠\nexpect Slot1/枣骝\nexpect Slot2/Empty\nexpect Chosen/2*\ntap Slot3");
    EXPECT_EQ(mSeen.LastTip(), "需要马场等级8解锁");

    // Given only after the chooser has made its proposals, so this horse can get into Slot2 only
    // by way of the stable.
    const MyHorsePtr third = TestFarm::GiveHorse("1001");
    Drive("tap Slot2\ntap StableDialog/棕花\ntap TrainChooseBtn\nuntil Slot2/棕花\nwait 1\nexpect Chosen/3*");
    const HorseUIDs chosen{mHorse->UID, mOther->UID, third->UID};
    ExpectText("TrainingChooseHorseDialog", GameFunction::GetTrainGoldReward(chosen));
    Drive("tap finishChooseBtn\nuntil Countdown\nabsent RunsLeft");
    EXPECT_EQ(Player().mTrainHorseInfos.Keys(), chosen);
    // Starting the run has used one of the five.
    EXPECT_EQ(Player().mTrainTimes, 4);
}

// A horse's gold bonus is one whole percent on the choice and on the result, the total is the sum of the horses', and
// the gold paid is the buildings' income raised by that total.
TEST_F(Training, TheGoldBonusIsOneFigureFromTheChoiceToThePay) {
    Drive("tap StartTrainBtn\nuntil Slot0/黄骠\nwait 1");
    const auto bonusOf = [](std::int64_t uid) {
        return fmt::format("+{}%", GameFunction::GetTrainOneHorseGoldPercent(uid));
    };
    EXPECT_EQ(TextOf("Slot0/Bonus"), bonusOf(mHorse->UID));
    EXPECT_EQ(TextOf("Slot1/Bonus"), bonusOf(mOther->UID));
    const int total =
        GameFunction::GetTrainOneHorseGoldPercent(mHorse->UID) + GameFunction::GetTrainOneHorseGoldPercent(mOther->UID);
    ExpectText("RewardAdd", fmt::format("{}%", total));

    // The chooser is already open, so StartRun, which begins by opening it, cannot be used; its
    // remaining steps are repeated here.
    Drive("tap finishChooseBtn");
    Player().mTrainEventInfos.clear();
    Drive("wait 1");
    FinishRun();
    const HorseUIDs trained = Player().mTrainHorseInfos.Keys();
    for (size_t place = 0; place < trained.size(); ++place)
        EXPECT_EQ(TextOf(fmt::format("Trained{}/Bonus", place)), bonusOf(trained[place])) << place;
    // The percents are added before they are applied, and the division comes last. An income of
    // 999 with a total of 7 gives 999 * 107 = 106893, and so 1068 after rounding down.
    const std::int64_t paid = GameFunction::GetBuildGold() * (100 + total) / 100;
    ExpectText("Earnings", paid);
    const std::int64_t gold = TestFarm::Gold();
    Drive("tap sigleRewardBtn\nwait 5");
    EXPECT_EQ(TestFarm::Gold(), gold + paid);
}

TEST_F(Training, HoldingTriplesThePaceUntilReleasedOrCovered) {
    StartRun();
    // Gives how far the countdown fell during the steps, so 2 seconds of holding at triple pace
    // count as about 6.
    const auto secondsSpentBy = [&](std::string_view steps) {
        const float before = Player().mTrainDownTime;
        Drive(steps);
        return before - Player().mTrainDownTime;
    };
    EXPECT_NEAR(secondsSpentBy("hold StartTrainBtn 2"), 6, 0.5);
    EXPECT_LT(Player().mTrainEnergy, Running().mTrainMaxEnergy);
    EXPECT_NEAR(secondsSpentBy("wait 2"), 2, 0.1);

    // Pressed directly, the pointer stays down across the following steps. The dialog below
    // therefore has to end the speed-up while the player is still holding.
    Input::PressPointer({670, 250});
    Drive("until 加速中");
    EXPECT_EQ(BattleManager::Instance().mTimeScale, 3);
    DialogManager::CreateDialog(Constant::RacetrackInfoDialog);
    EXPECT_NEAR(secondsSpentBy("wait 2"), 2, 0.1);
    EXPECT_EQ(BattleManager::Instance().mTimeScale, 1);
}

// Another page takes the player away from the ground; a hub without its bar has not.
TEST_F(Training, HoldingLetsGoOnAnotherPageButNotForWantOfTheBar) {
    StartRun();
    Input::PressPointer({670, 250});
    Drive("until 加速中");
    DownWeight::Instance()->OpenUI(UIName::Stable);
    Drive("wait 1");
    EXPECT_EQ(BattleManager::Instance().mTimeScale, 1);
    EXPECT_FALSE(TrainingPace::Current().TrainIsPressSpeedUp);

    // The pointer is let go before returning, so that the press below counts as a new one.
    Input::ReleasePointer({670, 250});
    DownWeight::Instance()->OpenUI(UIName::Train);
    Drive("wait 1");
    Input::PressPointer({670, 250});
    Drive("until 加速中");
    // Only the bar goes while the page stays on Train, so the hold must carry on at triple pace.
    DownWeight::Instance()->Remove();
    Drive("wait 1\nexpect 加速中");
    EXPECT_EQ(BattleManager::Instance().mTimeScale, 3);
}

TEST_F(Training, TheResultOpensOnceAndPaysWhatItShowsRunAfterRun) {
    for (const int multiple : {1, 2}) {
        StartRun();
        FinishRun();
        // Gold, pay and level are read between the end of the run and the tap, because the tap
        // pays the gold and raises the level.
        const std::int64_t gold = GameFunction::GetTrainGoldReward(Player().mTrainHorseInfos.Keys());
        const std::int64_t goldBefore = TestFarm::Gold();
        const int levelBefore = mHorse->level;
        // Doubling changes only the sum shown and removes its button; the gold is still paid by
        // sigleRewardBtn.
        if (multiple == 2)
            Drive("tap multRewardBtn\nwait 3\nabsent multRewardBtn");
        ExpectText("Earnings", gold * multiple);
        // Copied now, as the dialog that holds this text is gone after the tap.
        const std::string shownGain = GetDriver().Find("Trained0/LevelsGained/+*").Get<Text>()->GetText();

        Drive("tap sigleRewardBtn\nwait 5\nabsent TrainFinishingDialog\nexpect RunsLeft");
        EXPECT_EQ(TestFarm::Gold(), goldBefore + gold * multiple);
        EXPECT_EQ(shownGain, fmt::format("+{}", mHorse->level - levelBefore));
    }
    EXPECT_EQ(TimesOpened(Constant::TrainingFinishHorseDialog), 2);
}

TEST_F(Training, AHorseAtTheLevelCapIsShownGainingNoExperience) {
    mHorse->level = GameFunction::GetHorseMaxLevel(Player().mAccountLevel);
    StartRun();
    FinishRun();
    const HorseUIDs trained = Player().mTrainHorseInfos.Keys();
    // Two horses are trained, so the place is 0 or 1 and 1 - place is the other horse. With mHorse
    // at 0, Trained0 must show +0 and Trained1 must not.
    const auto place = std::ranges::find(trained, mHorse->UID) - trained.begin();
    const float exp = mHorse->curExp;
    Drive(fmt::format("expect Trained{}/ExpGained/+0\nabsent Trained{}/ExpGained/+0", place, 1 - place));
    Drive("tap sigleRewardBtn\nwait 5");
    EXPECT_EQ(mHorse->curExp, exp);
}

TEST_F(Training, ARefusedDoublingDoesNotShowAsPaid) {
    StartRun();
    FinishRun();
    const std::int64_t gold = GameFunction::GetTrainGoldReward(Player().mTrainHorseInfos.Keys());
    // Putting time back on the countdown while the result is open makes the run count as
    // unfinished, so the doubling is refused.
    Player().mTrainDownTime = 60;
    Drive("tap multRewardBtn\nwait 3\nexpect multRewardBtn");
    EXPECT_THAT(mSeen.tips, Contains("请等待训练结束"));
    ExpectText("Earnings", gold);
}

TEST_F(Training, TheSkipIsOfferedOnlyWhileTheCountdownRunsAndNeverTakesGold) {
    Drive("absent MultTrainBtn");
    StartRun();
    std::int64_t gold = TestFarm::Gold();
    Drive("tap MultTrainBtn\ntap AdsTipDialog/confirm\nwait 1\nexpect Countdown/00:00\nabsent MultTrainBtn");
    EXPECT_GT(TestFarm::Gold(), gold);
    // The first result has to be collected before a second run can start.
    Drive("until sigleRewardBtn 40\ntap sigleRewardBtn\nwait 1");

    StartRun();
    Drive("tap MultTrainBtn\nuntil AdsTipDialog/confirm");
    // The countdown passes its end while the question is still open. A payout reckoned from -30
    // seconds would come out negative, so confirming must leave the gold as it is.
    Player().mTrainDownTime = -30;
    gold = TestFarm::Gold();
    Drive("tap AdsTipDialog/confirm\nwait 1");
    EXPECT_EQ(TestFarm::Gold(), gold);
}

TEST_F(Training, ATicketIsSpentOnlyOnARunThatIsGranted) {
    TestFarm::SetProp(Constant::Ticket_Xunlian, 1);
    Player().mTrainTimes = 0;
    Drive("until Recovery\ntap StartTrainBtn\nuntil AddTicket\nabsent Advert");
    // The runs fill up while the refill dialog is open. The ticket must then be refused and kept,
    // not spent on nothing.
    Player().mTrainTimes = 5;
    Drive("tap AddTicket\nwait 1");
    EXPECT_EQ(mSeen.LastTip(), "训练次数已满");
    EXPECT_EQ(Tickets(), 1);

    Player().mTrainTimes = 0;
    Drive("tap StartTrainBtn\ntap AddTicket\nwait 1\nabsent Recovery");
    EXPECT_EQ(Player().mTrainTimes, 1);
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(Training, AdvertsGiveRunsUpToTheDaysLimit) {
    // Three adverts each give a run and the fourth is refused. The runs go back to 0 each time, so
    // that the dialog opens again and the count shows this advert's run alone.
    for (const int granted : {1, 1, 1, 0}) {
        Player().mTrainTimes = 0;
        Drive("tap StartTrainBtn\ntap AddTicket\nwait 3");
        EXPECT_EQ(Player().mTrainTimes, granted);
    }
    EXPECT_EQ(mSeen.LastTip(), "今日次数已用完");
}

TEST_F(Training, ARunsEventPopsUpWaitsInItsBubbleAndPaysWhenAnswered) {
    // StartRun would clear the events that this test waits for, so the run is started by hand.
    Drive("tap StartTrainBtn\ntap finishChooseBtn\nuntil 乡亲参观 90\ntap TrainEventDialog/close\nwait 1");
    Drive("absent TrainEventDialog\ntap trainEvent\nuntil 乡亲参观\nwait 1");
    const std::int64_t offered = GameFunction::GetBuildingGoldReward();
    const std::int64_t gold = TestFarm::Gold();
    const int points = Player().mTrainPointCount;
    ExpectText("Accepted", offered);
    Drive("tap Ok");
    EXPECT_EQ(TestFarm::Gold(), gold + offered);
    EXPECT_EQ(Player().mTrainPointCount, points - 1);
}

TEST_F(Training, EachKindOfHorseEventLeadsToItsOutcome) {
    constexpr int kAptitude = 2, kNewTalent = 3, kRaise = 8, kForget = 14;
    const float aptitude = GameFunction::GetHorseAllZiZhi(mHorse);
    AddEvent(kAptitude);
    // This event is answered with cancle, and even so it raises the horse's aptitude.
    Drive("tap trainEvent\nuntil 黄骠在墙角*\ntap cancle\nuntil Gained\ntap Confirm");
    EXPECT_GT(GameFunction::GetHorseAllZiZhi(mHorse), aptitude);

    AddEvent(kNewTalent);
    Drive("tap trainEvent\ntap Ok\nuntil NewTalent\ntap Confirm");
    // Depends on the event before it: the horse must already have the talent for it to be raised
    // from level 1 to 2.
    AddEvent(kRaise);
    Drive("tap trainEvent\ntap Ok\nuntil RaisedTalent\nwait 1\nabsent NewTalent\ntap Confirm");
    EXPECT_EQ(mHorse->talentInfos.at(0)->talentLevel, 2);

    AddEvent(kForget);
    Drive("tap trainEvent\ntap Ok\nuntil UpTalentDialog");
}

// With no variant horse on offer the prize is of the last open course's best quality, whatever the level's row says.
TEST_F(Training, TheAdvertsPrizeShowsTheQualityOfTheHorseItGives) {
    for (const Static_Racecourse_t& course : StaticDataInterface::RaceCourse.GetRows())
        const_cast<Static_Racecourse_t&>(course).HorseBreed = "";
    // The farm is at account level 4, so this is the row that applies to it. The prize must ignore
    // the quality written here.
    const_cast<Static_MainLevel_t&>(*StaticDataInterface::MainLevel.GetMainLevel(4)).AdCountHorseQuery = 101;
    AddEvent(6);
    Drive("tap trainEvent\nuntil Prize\nwait 0.5");
    const int quality = GameFunction::GetHorseQuality(GameFunction::GetTainAdsRewardHorse(1)->ID);
    EXPECT_THAT(GetDriver().Find("PrizeQuality").Get<Image>()->ShownSprite()->Name(),
                testing::AnyOf(fmt::format("txt_pin_{}", quality), fmt::format("txt_pin_{}.png", quality)));
}

TEST_F(Training, WithoutPointsAnAdvertPaysAndItsMilestoneGivesAHorse) {
    Player().mTrainPointCount = 0;
    Player().mTrainPointDownTime = 100;
    // One advert short of the first milestone, so the single advert below pays the coins and also
    // brings the horse.
    Player().mTrainAdsTimes = StaticDataInterface::AdsCountReward.GetAdsCount(0) - 1;
    AddEvent(6);
    Drive("tap trainEvent\nuntil Prize/1\nabsent Cost\nexpect Accepted/5\ntap Ok\nuntil HorseInfoDialog");
    EXPECT_EQ(Player().GetPropCount(Constant::BookCoin_ID), 5);
    EXPECT_EQ(Player().mTrainPointCount, 0);
    // The two horses of the fixture and the one from the milestone.
    EXPECT_EQ(Player().mMyHorseInfos.size(), 3);
}

} // namespace
} // namespace paddock
