/*
 * Covers the ladder from its home page through search, ready room and race to the result, and the
 * tickets, names and rewards around it. Tests that need a whole match go through
 * SearchIntoTheReadyRoom; those about the result alone open that dialog on a match that was
 * started but never run. Expected scores are worked out from the score held before the result is
 * settled, since the change depends on it. Buttons that must count once are pressed twice through
 * their handler, and Relaunch shows what was saved.
 */
#include "model/ladder/Ladder.h"
#include "LadderFixture.h"
#include "drive/Sight.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PushButton.h"
#include "framework/settings/GameSettings.h"
#include "model/ladder/LadderMatch.h"
#include "scenes/race/RaceManager.h"
#include "services/time/WorldTimeManager.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

// Looked for among the boxes and among the tips, because these words must come as a box and not as
// a tip.
constexpr char kTimedOut[] = "倒计时结束未进行准备强制退出";

class Ladder : public LadderFixture {
protected:
    // Every test begins in the hub with the ladder's level reached and one horse owned.
    void SetUp() override { EnterTheLadderFarm(); }

    // A ticket has been spent by the time this returns, so a test that counts tickets must mind
    // whether it read them before or after.
    void SearchIntoTheReadyRoom() {
        OpenHome();
        Drive("tap FindPlayer\nuntil readyGame 8\nwait 0.5");
    }

    /// Opens the result as the race scene would, on a match that was started but not run.
    void OpenResult(int place, int score) {
        // The score has to be in place before the dialog opens, as the change for a place is
        // worked out from it.
        Player().mPvpScore = score;
        bool isStarted = false;
        ApiHelper::StartMatchPvp([&isStarted](int code) { isStarted = code == ResultCode::kDone; });
        // The flag is a local captured by reference, so the callback has to run before this line.
        // A failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(isStarted);
        Open(Constant::PvpOverDialog, {{"rank", place}});
    }

    // Uses the score of the moment. Read it before the result is settled, or it answers for the
    // new score.
    static int Change(int place) { return GameFunction::GetPvpRaceResultScore(Player().mPvpScore, place); }

    /// Straight to the handler: a finger would be stopped by the cover, which must not be the only guard.
    void Press(std::string_view button) { GetDriver().Find(button).Get<PushButton>()->Click(); }

    std::string_view LookOf(std::string_view target) {
        return GetDriver().Find(target).Get<Image>()->ShownSprite()->Name();
    }

    /// Leaves only this step's reward to be offered.
    static void ClaimEveryStepBut(std::string_view rankID) {
        // A step marked true counts as claimed and brings up no reward dialog over the ladder's
        // home.
        for (const Static_Rank_t& rank : StaticDataInterface::PvpRank.Data())
            if (rank.Id != rankID)
                Player().mPvpRankLevelRewards.Set(rank.Id, true);
    }

    // Counts exact matches among all tips seen so far, so a test that cares about a later part has
    // to clear them first.
    int TimesTipped(std::string_view tip) const { return static_cast<int>(std::ranges::count(mSeen.tips, tip)); }
    int TimesAsked(std::string_view text) const {
        return static_cast<int>(std::ranges::count(mSeen.boxes, text, &DialogRecorder::Box::text));
    }

    // The player's own seat is left out, as it becomes ready only by a tap. With no seats at all
    // the answer would be true, so ask only once the room is open.
    static bool RivalsReady() {
        return std::ranges::all_of(LadderMatch::Current().mPvpPlayerInfos, [](const auto& seat) {
            return seat.first == Constant::Pvp_Match_MySelf_ID || seat.second->isReady;
        });
    }
};

TEST_F(Ladder, TheFirstVisitNamesThePlayerWhoMayRenameOnceWithAPlainCappedName) {
    OpenHome();
    const std::string automatic = Player().mNickName;
    EXPECT_FALSE(automatic.empty());
    // The automatic name already counts as the first change. The player's own rename makes it two,
    // and the button is then gone.
    EXPECT_EQ(Player().mChangeNickNameTimes, 1);
    EXPECT_EQ(TextOf("HorsePvpDialog/Nickname"), automatic);

    Drive("tap ChangeName\nuntil TureBtn");
    GetDriver().Find("NameInput").Get<InputField>()->SetText("");
    // An empty name is refused and the dialog stays open for another try.
    EXPECT_EQ(TipAfter("TureBtn"), "名字不能为空");
    Drive("wait 0.5\nexpect ChangeNameDialog\ntap NameInput\ntype <b>青原</b>马王一二三");
    Drive("tap TureBtn\nwait 1\nabsent ChangeNameDialog\nabsent ChangeName");
    EXPECT_EQ(mSeen.LastTip(), "修改名字成功");
    // The cap counts every typed character, markup included: three for the opening tag, two for
    // the name and three of the closing tag make eight. The remains are shown as plain text.
    EXPECT_EQ(Player().mNickName, "<b>青原</b");
    EXPECT_EQ(TextOf("HorsePvpDialog/Nickname"), "<b>青原</b");
    EXPECT_EQ(Player().mChangeNickNameTimes, 2);
}

TEST_F(Ladder, TheRenameShowsItsOneWarningAndSaysWhenANameWasCut) {
    OpenHome();
    Drive("tap ChangeName\nuntil TureBtn\nwait 0.5");
    // A note may exist and still be hidden under something else, so the centre of its visible part
    // is tested for a cover.
    const auto expectInSight = [&](std::string_view target) {
        const Node& node = GetDriver().Find(target);
        const Rect shown = drive::VisiblePart(node).value.value();
        EXPECT_EQ(drive::CoverAt(node, shown.Centre()), nullptr) << target << " is covered";
    };
    expectInSight("昵称只能修改一次，想好再定哦");
    // Eight characters are typed after a name that is not empty, so the cap of eight is certain to
    // be passed.
    Drive("absent LengthNote\ntap NameInput\nkey End\ntype 马王一二三四五六");
    expectInSight("名字最多八个字，多的字没放进去");
    // A name that fits again takes the note away.
    Drive("key Backspace\nabsent LengthNote");
    // The field was cut to eight, so one Backspace leaves seven.
    EXPECT_EQ(Utf16Length(GetDriver().Find("NameInput").Get<InputField>()->GetText()), 7);
}

TEST_F(Ladder, ACancelledSearchKeepsItsTicketAndACompletedOneSpendsOneForTheReadyRoom) {
    OpenHome();
    const int tickets = Tickets();
    Drive("tap FindPlayer\nwait 0.5\nexpect 正在寻找对手....0秒");
    EXPECT_EQ(TipAfter("RankMsg"), "正在匹配对手");
    // The long wait would expose a cancelled search that went on in the background and opened the
    // room after all.
    Drive("tap CancleFind\nwait 6\nexpect FindPlayer\nabsent PvpReadyDialog");
    EXPECT_EQ(Tickets(), tickets);

    Drive("tap FindPlayer\nuntil readyGame 8\nwait 0.5\nabsent HorsePvpDialog");
    EXPECT_EQ(Tickets(), tickets - 1);
    // Half a second after the room opens, none of the five seats may be ready yet.
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_THAT(LookOf(fmt::format("Seat{}/State", seat)), testing::EndsWith("dengdaizhong"));
    Drive("expect Mine\nabsent Mine#2\nexpect RaceTags\nexpect RaceHorse/Power");
    EXPECT_FALSE(RivalsReady());
    Drive("wait 7");
    EXPECT_TRUE(RivalsReady());
    int waiting = 0;
    for (int seat = 0; seat < 5; ++seat)
        waiting += LookOf(fmt::format("Seat{}/State", seat)).ends_with("dengdaizhong") ? 1 : 0;
    // The rivals have become ready by themselves and the one seat still waiting is the player's.
    EXPECT_EQ(waiting, 1);
}

TEST_F(Ladder, TheRoomRunsOnUnderTheChooserSoAPlayerWhoComesBackLateStillRaces) {
    const MyHorsePtr second = TestFarm::GiveHorse();
    SearchIntoTheReadyRoom();
    const std::int64_t first =
        LadderMatch::Current().mPvpPlayerInfos.Get(Constant::Pvp_Match_MySelf_ID)->horseInfo->UID;
    // Nine seconds in the chooser are enough for the rivals to get ready, which shows that the
    // room does not pause beneath it.
    Drive("tap RaceHorse\nuntil Horse0\nwait 9");
    EXPECT_TRUE(RivalsReady());
    // The horse already running is refused, so whichever is the other is taken.
    Drive("tap Horse0/clickItem\ntap Match\nwait 0.5");
    // A chooser that is still open means that the first horse was refused, being the one already
    // entered.
    if (Sees("StableDialog"))
        Drive("tap Horse1/clickItem\ntap Match\nwait 0.5");
    const std::int64_t chosen =
        LadderMatch::Current().mPvpPlayerInfos.Get(Constant::Pvp_Match_MySelf_ID)->horseInfo->UID;
    EXPECT_NE(chosen, first);
    EXPECT_TRUE(chosen == second->UID || chosen == mHorse->UID);
    Drive("absent StableDialog\ntap readyGame\nuntil NormalScore 120");
    EXPECT_EQ(TimesAsked(kTimedOut), 0);
}

TEST_F(Ladder, TheCountdownEndsTheRoomOnceAndTakesTheChooserWithIt) {
    SearchIntoTheReadyRoom();
    const int tickets = Tickets();
    // The wait outlasts the countdown. The three seconds at the end would show a second exit, had
    // the countdown fired again.
    Drive("tap RaceHorse\nuntil Horse0\nwait 32\nuntil FindPlayer\nabsent StableDialog\nabsent PvpReadyDialog\nwait 3");
    EXPECT_EQ(TimesAsked(kTimedOut), 1);
    // The ladder's home opened once before the search and once on being sent back.
    EXPECT_EQ(TimesOpened(Constant::HorsePvpDialog), 2);
    // The tickets were read after the search had spent one, so leaving neither returns it nor
    // takes another.
    EXPECT_EQ(Tickets(), tickets);
    // The match still counts as started here, whereas a result that has been settled clears this
    // flag.
    EXPECT_TRUE(Player().mIsStartPvp);
}

// With no chooser open there is none to close, and nothing to log. What happened is said in a box over the ladder's
// home, and stays there, clear of the home's own words, until the player has read it.
TEST_F(Ladder, ARoomLeftAloneEndsWithItsCountdownAndSaysSoUntilRead) {
    SearchIntoTheReadyRoom();
    Drive("wait 32\nuntil FindPlayer\nabsent PvpReadyDialog\nwait 10");
    EXPECT_EQ(TimesAsked(kTimedOut), 1);
    EXPECT_EQ(TimesTipped(kTimedOut), 0);
    Drive(fmt::format("expect {}\ntap ok\nwait 0.5\nabsent {}\ntap FindPlayer", kTimedOut, kTimedOut));
}

// A journey from the racetrack page through a search, the ready room and a race to the result, and home again.
TEST_F(Ladder, ARaceIsScoredOnceAndTheHubOpensTheLadderAgain) {
    const int score = Player().mPvpScore;
    const int tickets = Tickets();
    SearchIntoTheReadyRoom();
    Drive("tap readyGame\nexpect Readied\nexpect readyMaskBtn\nuntil NormalScore 120\nwait 0.5");
    // The place comes from a race that was really run, so it is read from the dialog and not
    // assumed.
    const int change = Change(GetDriver().Find("PvpOverDialog").Get<BaseDialog>()->GetParameter<int>("rank"));
    Press("NormalScore");
    Press("NormalScore");
    // A loss cannot take the score below zero.
    const int settled = std::max(0, score + change);
    Drive("until FindPlayer 10\nwait 1");
    EXPECT_THAT(TextOf("HorsePvpDialog/Season"), testing::EndsWith("天"));
    EXPECT_EQ(TextOf("HorsePvpDialog/Score"), std::to_string(settled));
    EXPECT_EQ(TextOf("HorsePvpDialog/Tickets"), fmt::format("{}/{}", tickets - 1, Config("PvpTicketCount")));
    EXPECT_EQ(Player().mPvpScore, settled);
    EXPECT_FALSE(Player().mIsStartPvp);
    // Back goes to the racetrack page that the ladder was opened from, once the step reached is rewarded.
    Drive("tap PvpRankRewardDialog/NormalGet\nuntil ShowRewardDialog\nwait 1\ntap ShowRewardDialog/close\nwait 1");
    Drive("tap HorsePvpDialog/Close\nwait 1.5\nexpect Pvp\nexpect TolvaneSaiMa");

    Relaunch();
    // The settled score has to survive a restart without being applied again.
    EXPECT_EQ(Player().mPvpScore, settled);
}

TEST_F(Ladder, AQuitGameIsScoredAsFifthOnceAtTheNextStartWithoutATip) {
    SearchIntoTheReadyRoom();
    const int score = Player().mPvpScore;
    // Taken before the restart, because settling the match changes the score that this is worked
    // out from.
    const int fifth = Change(5);
    const std::int64_t gold = TestFarm::Gold();
    mSeen.tips.clear();
    Relaunch();
    EXPECT_EQ(Player().mPvpScore, std::max(0, score + fifth));
    Relaunch();
    // The second start must find nothing left to settle.
    EXPECT_EQ(Player().mPvpScore, std::max(0, score + fifth));
    EXPECT_EQ(TestFarm::Gold(), gold);
    EXPECT_THAT(mSeen.tips, testing::IsEmpty());
}

TEST_F(Ladder, ThePlacesChangeIsTakenDoubledOrForgivenOnce) {
    struct Case {
        int place;
        int score;
        const char* button;
        int multiple;
        const char* view;
    };
    ClaimEveryStepBut("");
    // Enough for the six matches that this test starts on one farm.
    TestFarm::SetProp(Constant::Pvp_Ticket_ID, 10);
    // The multiple says what a button does to the change: 1 takes it, 2 doubles a gain and 0
    // forgives a loss. The last case starts from a score of 5, close to the floor of zero.
    for (const Case& test : {Case{1, 400, "NormalScore", 1, "Gain"}, Case{1, 400, "MultScore", 2, "Gain"},
                             Case{5, 400, "NoDownScore", 0, "Loss"}, Case{5, 400, "NormalScore", 1, "Loss"},
                             Case{5, 5, "NormalScore", 1, "Loss"}}) {
        SCOPED_TRACE(test.button);
        OpenResult(test.place, test.score);
        const int change = Change(test.place);
        Drive(fmt::format("expect {}", test.view));
        // Only a gain gets a sign put before it, since a negative number brings its own.
        EXPECT_EQ(TextOf("Change"), fmt::format("{}{}", change > 0 ? "+" : "", change));
        // With the second press counted as well, a doubled gain would be added twice.
        Press(test.button);
        Press(test.button);
        Drive("until FindPlayer 10\nwait 1");
        EXPECT_EQ(Player().mPvpScore, std::max(0, test.score + test.multiple * change));
        Drive("tap HorsePvpDialog/Close\nwait 1");
    }
    // No place of the table earns nothing, so the third place of the lowest rank is made to.
    const_cast<Static_Rank_t&>(*StaticDataInterface::PvpRank.GetPvpRankLevel(400)).BaseScore = 0;
    // A change of zero is shown as a gain, without a sign, and offers no doubling because there is
    // nothing to double.
    OpenResult(3, 400);
    Drive("expect Gain\nabsent MultScore\nexpect PlaceTitle");
    EXPECT_EQ(TextOf("Change"), "0");
}

TEST_F(Ladder, ATierClimbIsCelebratedBeforeLeavingAndItsStepsRewardIsPaidOnce) {
    ClaimEveryStepBut("63");
    // A win from 480 stays within its tier, so there is neither a celebration nor a reward, the
    // other steps being claimed already.
    OpenResult(1, 480);
    Drive("tap NormalScore\nuntil FindPlayer 10\nwait 1\nabsent Promotion\nabsent PvpRankRewardDialog");

    OpenResult(1, 690);
    // From 690 a win climbs a tier. The first tap on Close comes too early and must leave the
    // celebration standing; the one about a second later leads on.
    Drive("tap NormalScore\nwait 0.3\nexpect Promotion\nexpect NewRank\nabsent Change\ntap Close\nwait 0.5");
    Drive("expect Promotion\nwait 1\ntap Close\nuntil FindPlayer 10\nwait 1\nuntil NormalGet");
    const std::string offered =
        GetDriver().Find("PvpRankRewardDialog").Get<BaseDialog>()->GetParameter<std::string>("pvplevelId");
    EXPECT_EQ(offered, "63");
    const std::int64_t gold = TestFarm::Gold();
    Press("NormalGet");
    Press("NormalGet");
    Drive("wait 1\nuntil ShowRewardDialog\nabsent PvpRankRewardDialog");
    // The entry turns true once its reward is taken, and that is what keeps it from being offered
    // again.
    EXPECT_TRUE(*Player().mPvpRankLevelRewards.Find("63"));
    EXPECT_EQ(TimesTipped("不能重复领取奖励"), 0);
    EXPECT_GT(TestFarm::Gold(), gold);
}

TEST_F(Ladder, AClaimThatTheSeasonsEndRefusedClosesItsDialog) {
    // An entry set to false is a step that was reached but not yet claimed.
    Player().mPvpRankLevelRewards.Set("73", false);
    Open(Constant::PvpRankRewardDialog, {{"pvplevelId", std::string("73")}});
    // Removing the entries while the dialog is open stands for the season ending under it: the
    // claim is then refused and the dialog has to close by itself.
    Player().mPvpRankLevelRewards.clear();
    EXPECT_EQ(TipAfter("NormalGet"), "段位等级不足");
    Drive("wait 1\nabsent PvpRankRewardDialog");
}

TEST_F(Ladder, OnlyATakenRewardIsStampedInTheListOfSteps) {
    Player().mPvpRankLevelRewards.Set("73", true);
    // Step 72 is reached but unclaimed, so just one stamp is expected although two steps have
    // entries.
    Player().mPvpRankLevelRewards.Set("72", false);
    Open(Constant::PvpAllRewardDialog);
    Drive("wait 0.5\nexpect Received\nabsent Received#2");
    EXPECT_EQ(TextOf("PvpAllRewardDialog/Season"),
              "距离本赛季结束 " + GameFunction::GetTimeLeftText(GameFunction::GetPvpSeasonTimeLeft()));
}

TEST_F(Ladder, WhileTheTimeIsNotTrustedTheSeasonWaitsForIt) {
    // Half a second is given to the loss before the home opens, where words take the place of a
    // remaining time.
    LoseTheWorldTime();
    Drive("wait 0.5");
    OpenHome();
    EXPECT_EQ(TextOf("HorsePvpDialog/Season"), "距离本赛季结束 正在获取时间");
}

TEST_F(Ladder, TicketsComeBackWithTimeAndForAdvertsUpToTheDaysLimit) {
    const int cap = Config("PvpTicketCount");
    TestFarm::SetProp(Constant::Pvp_Ticket_ID, cap - 1);
    // One ticket below the cap with five seconds to go: long enough to see the countdown, short
    // enough for it to run out in the dialog.
    Player().mPvpTicketDownTime = 5;
    OpenHome();
    Drive("expect TicketCountdown\ntap AddTicket\nuntil PvpAddTicketDialog/Countdown\nwait 4");
    Drive("expect PvpAddTicketDialog/Full\nabsent PvpAddTicketDialog/Countdown\nabsent TicketCountdown");
    EXPECT_EQ(TextOf("PvpAddTicketDialog/Tickets"), fmt::format("{}/{}", cap, cap));

    Drive("tap PvpAddTicketDialog/AddTicket\nwait 1\nabsent PvpAddTicketDialog");
    // The cap stops tickets that come with time, not those from an advert, so the count may read
    // one above it.
    EXPECT_EQ(Tickets(), cap + 1);
    EXPECT_EQ(TextOf("HorsePvpDialog/Tickets"), fmt::format("{}/{}", cap + 1, cap));
    Player().mPvpAdsReceiveTicketTimes = Config("PvpTicketAdsCount");
    Drive("tap AddTicket\nuntil PvpAddTicketDialog/AddTicket");
    // At the day's limit the button only explains itself, and the number of tickets stays as it
    // was.
    EXPECT_EQ(TipAfter("PvpAddTicketDialog/AddTicket"), "今日恢复次数已达上限");
    EXPECT_EQ(Tickets(), cap + 1);
}

TEST_F(Ladder, WithoutATicketAnAdvertBuysOneAndTheSearchBeginsWithIt) {
    TestFarm::SetProp(Constant::Pvp_Ticket_ID, 0);
    OpenHome();
    Drive("tap FindPlayer\nuntil MessageBox/ok\ntap MessageBox/ok\nwait 0.5\nexpect CancleFind\nuntil readyGame 8");
    // The advert's ticket was spent at once by the search that it made possible, which leaves zero
    // again.
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Player().mPvpAdsReceiveTicketTimes, 1);
}

} // namespace
} // namespace paddock
