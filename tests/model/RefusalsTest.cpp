/*
 * Calls commands in states where they have to refuse, and checks the answer's code, the tip shown
 * and that the player's saved state is unchanged. Refused does this by comparing serialised
 * snapshots from before and after the call, so whatever a case needs must be set up before it.
 * Tables of cases run in order on one farm, and some cases rely on what earlier ones left. Several
 * tests also carry out the same command once it is allowed, or ask the GameFunction query that
 * belongs to it, so that a refusal cannot pass for the wrong reason unnoticed.
 */
#include "framework/saving/SerializeHelper.h"
#include "model/adventures/Adventures.h"
#include "model/breeding/Breeding.h"
#include "model/care/HoofCare.h"
#include "model/care/HoofCareVisit.h"
#include "model/collections/Library.h"
#include "model/horses/Stable.h"
#include "model/ladder/Ladder.h"
#include "model/market/Market.h"
#include "model/meeting/Meeting.h"
#include "model/player/Goods.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/races/ChapterRaces.h"
#include "model/rewards/Lottery.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "model/tolvane/Tolvane.h"
#include "model/training/Training.h"
#include "services/server/NetConfigManager.h"
#include "support/FarmTest.h"
#include "support/TestFarm.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using testing::ElementsAre;

/// The commands refuse by themselves what their screens never offer, and change nothing when they do.
class RefusalsTest : public FarmTest {
protected:
    // Serialises the whole player rather than chosen fields, so a refusal that changes anything
    // saved is caught. What Running() holds is outside it and needs a check of its own.
    static std::string Saved() { return SerializeHelper::BinarySerilizeToString(Player()); }

    /// The command's answer, after checking that a refusal left the farm as it was and showed the tip.
    template <class... Call>
    int Refused(const std::string& tip, const Call&... call) {
        // Taken here so that the caller's set-up counts as the state to keep. The tips are emptied
        // as well, so the last tip can only come from this call.
        const std::string before = Saved();
        mSeen.tips.clear();
        const int code = Ask(call...).code;
        // EXPECT_EQ would print both binary strings on a failure; this reports only that they
        // differ.
        EXPECT_TRUE(Saved() == before);
        EXPECT_EQ(mSeen.LastTip(), tip);
        return code;
    }

    // Writes the level straight into the building, without price or stage check, so a test can set
    // any mix of levels directly.
    static void SetLevel(BuildingType type, int level) { Player().mTrainBuildInfos.At(type)->buildLevel = level; }

    /// A horse of the first course, being judged, whose marks move the price by these shares in their order. It has
    /// a mark more than the questions that may be asked.
    DealHorsePtr Judged(std::vector<float> shares) const {
        // Entering the house comes first because the horse is taken from the room it opens; the
        // deal is then started on that horse.
        ApiHelper::EntryDealHouse(mCourse, 0);
        const DealHorsePtr horse = Player().mDealRoomInfos.At(mCourse)->dealHorseInfos.at(0);
        ApiHelper::StartDealHorse(mCourse, horse->UID);
        // A round opening price makes the shares easy to follow: a mark of -0.6 takes 600.
        horse->initPrice = horse->dealPrice = 1000;
        for (const Static_HorseScar_t& row : Tables::HorseScar.GetRows()) {
            // Stops at one mark more than the level's questions: with 5 questions the horse ends
            // with 6 marks, or keeps its own number if that is larger. The table needs enough
            // usable rows, or the loop ends with fewer.
            if (std::ssize(horse->scarInfos) > GameFunction::GetAssessmentAskTimes(Player().mAccountLevel))
                break;
            // AskAbout names a mark by its Mod, so a row is added only if a lookup by that Mod
            // returns this very row; another row sharing the Mod could not be asked about.
            // Comparing addresses works because the rows are walked by reference.
            if (!horse->scarInfos.Contains(row.ID) && Tables::HorseScar.GetDataByMod(row.Mod) == &row) {
                auto mark = std::make_shared<HorseScarInfo>();
                mark->scarID = row.ID;
                horse->scarInfos.Set(row.ID, mark);
            }
        }
        const std::vector<ScarPtr> marks = horse->scarInfos.Values();
        // Overwrites the marks the horse came with as well as the added ones, so no share is left
        // that the test did not choose. Marks beyond the given shares get 0, so with an empty list
        // no question moves the price.
        for (size_t i = 0; i < marks.size(); ++i) {
            marks[i]->scarType = ScarType::Light;
            marks[i]->fallPrice = i < shares.size() ? shares[i] : 0;
        }
        return horse;
    }

    // The mark is a position in scarInfos, the same order in which Judged hands out its shares.
    // The code is returned unchecked, so callers that expect a refusal can use it too.
    int AskAbout(const DealHorsePtr& horse, size_t mark) const {
        const ScarPtr scar = horse->scarInfos.Values().at(mark);
        return Ask(ApiHelper::CheckDealHorse, mCourse, horse->UID, Tables::HorseScar.GetDataByID(scar->scarID)->Mod,
                   false)
            .code;
    }

    /// A rule that a screen used to keep: what is set up for it, the tip its command refuses with, and the call.
    struct ScreenRule {
        const char* rule;
        // Runs just before the call, on the state that the earlier rules left.
        std::function<void()> arrange;
        // Built together with the list, before any arrange has run, so a tip worked out from the
        // farm shows the farm as it was at that moment.
        std::string tip;
        std::function<void(const CodeCallback&)> call;
    };
    // For a rule whose state already holds when its turn comes, for instance because an earlier
    // rule brought it about.
    static constexpr auto nothing = [] {};

    /// Each command, called in turn on the farm that the rules before it left, is refused.
    void ExpectEachRefused(const std::vector<ScreenRule>& rules) {
        for (const ScreenRule& each : rules) {
            SCOPED_TRACE(each.rule);
            // Has to come before Refused, whose snapshot must already include what is arranged.
            each.arrange();
            EXPECT_EQ(Refused(each.tip, each.call), 10);
        }
    }

    // The first course in the table, which the tests enter without unlocking anything for it.
    std::string mCourse = Tables::RaceCourse.GetRows().front().ID;
};

TEST_F(RefusalsTest, ANewStageWaitsForEveryBuildingThatIsUnlockedAndBuilt) {
    // At the top account level no building should be left out for being locked, so the rounds
    // below differ only in what is built and how high.
    SetAccountLevel(Tables::MainLevel.GetMaxLevel());
    SetGold(1'000'000'000);
    const int type = static_cast<int>(BuildingType::Circle);
    // Finds the last level of the first stage: if levels 1 to 5 share a stage, last ends at 5 and
    // the next upgrade opens a new one. The row after it is read without a check, so the table
    // must have a second stage.
    int last = 1;
    while (Tables::BuildingLevel.GetBuild(type, last + 1)->Stage == Tables::BuildingLevel.GetBuild(type, 1)->Stage)
        ++last;
    for (const BuildingType other : kBuildingTypes)
        SetLevel(other, 0);
    SetLevel(BuildingType::Circle, last);
    const BuildingType lagging = kBuildingTypes.back();
    // The lagging building has to be another one, or setting its level would overwrite the
    // Circle's.
    ASSERT_NE(lagging, BuildingType::Circle);

    // Built, unlocked and one level short holds the stage back; not built, or raised to the level, does not.
    for (const auto& [level, isHeldBack] : {std::pair{last - 1, true}, {0, false}, {last, false}}) {
        // Set again in each round, because a round that succeeds raises it.
        SetLevel(BuildingType::Circle, last);
        SetLevel(lagging, level);
        // The query is checked beside the command, so the two cannot come to disagree about who
        // holds the stage back.
        EXPECT_EQ(GameFunction::IsAllBuildingReachLevel(last), !isHeldBack);
        if (isHeldBack)
            EXPECT_EQ(Refused("不满足升阶条件", ApiHelper::UpLevelTrain, BuildingType::Circle), 10);
        else
            EXPECT_EQ(Ask(ApiHelper::UpLevelTrain, BuildingType::Circle).code, 0) << level;
    }
    // A level within a stage never waits.
    SetLevel(BuildingType::Circle, 1);
    SetLevel(lagging, 0);
    SetLevel(kBuildingTypes.at(1), 1);
    EXPECT_TRUE(GameFunction::CanUpLevelTrain(BuildingType::Circle).IsDone());

    // A missing row ends the climb, which leaves last at the highest level in the table.
    while (Tables::BuildingLevel.GetBuild(type, last + 1))
        ++last;
    SetLevel(BuildingType::Circle, last);
    EXPECT_EQ(Refused("已经是最大等级", ApiHelper::UpLevelTrain, BuildingType::Circle), 10);
}

TEST_F(RefusalsTest, AJudgedHorseTakesTheLevelsMostQuestionsAndItsCoursesFewest) {
    SetGold(1'000'000);
    const DealHorsePtr horse = Judged({});
    const int most = GameFunction::GetAssessmentAskTimes(Player().mAccountLevel);
    const int fewest = Tables::RaceCourse.GetSingleDataByID(mCourse)->HorseAskAboutMin;
    // Guards the refusals below: with a minimum of 1 a single question would do, and without a
    // mark to spare there would be nothing left to ask about when the questions run out.
    ASSERT_TRUE(fewest > 1 && std::ssize(horse->scarInfos) > most);

    EXPECT_EQ(Refused("未达到最少询问次数", ApiHelper::EndDealHorse, horse, 0), 10);
    EXPECT_EQ(AskAbout(horse, 0), 0);
    // The mark asked a moment ago is tried again while questions remain, so having been asked is
    // the only reason to refuse it. The snapshot shows that the attempt costs no question.
    EXPECT_EQ(Refused("这里已经问过了", ApiHelper::CheckDealHorse, mCourse, horse->UID,
                      Tables::HorseScar.GetDataByID(horse->scarInfos.Keys().at(0))->Mod, false),
              10);
    // Starts at 1 because mark 0 has been asked; with 5 questions it goes through marks 1 to 4.
    for (int mark = 1; mark < most; ++mark)
        EXPECT_EQ(AskAbout(horse, static_cast<size_t>(mark)), 0);
    EXPECT_EQ(GameFunction::GetDealQuestionsLeft(*horse), 0);
    EXPECT_EQ(GameFunction::CanCheckDealHorse(*horse).tip, "达到最大询问次数");
    // Marks 0 to most - 1 are asked by now, so this is the first one still open, and only the
    // count can refuse it.
    const std::string next = Tables::HorseScar.GetDataByID(horse->scarInfos.Keys().at(most))->Mod;
    EXPECT_EQ(Refused("达到最大询问次数", ApiHelper::CheckDealHorse, mCourse, horse->UID, next, false), 10);
    EXPECT_EQ(horse->checkTimes, most);
    // With a minimum of 3 and 5 questions asked, max(0, 3 - 5) is 0: nothing is due and the
    // purchase is open.
    EXPECT_EQ(GameFunction::GetDealQuestionsDue(mCourse, *horse), std::max(0, fewest - most));
    EXPECT_TRUE(GameFunction::CanEndDealHorse(horse).IsDone());
}

TEST_F(RefusalsTest, TheDealsGoldForAnAdvertIsWhatThePriceLacksAndOnlyWhenGoldIsAllThatItLacks) {
    const DealHorsePtr horse = Judged({});
    const auto gold = [] { return Player().GetPropCount(Constant::Gold_ID); };
    // 400 short of the price of 1000, yet the first advert adds nothing, because the course's
    // minimum of questions is not met.
    SetGold(600);
    ApiHelper::AddDealGoldByAds(horse);
    EXPECT_EQ(gold(), 600) << "questions are still due";
    // No shares were given, so the questions leave the price at 1000. The assertion leaves the
    // test when a question is refused, which keeps the loop from running on.
    for (int mark = 0; GameFunction::GetDealQuestionsDue(mCourse, *horse) > 0; ++mark)
        ASSERT_EQ(AskAbout(horse, static_cast<size_t>(mark)), 0);
    ApiHelper::AddDealGoldByAds(horse);
    // Topped up from 600 to 1000: the advert gives the missing 400 and not a fixed amount.
    EXPECT_EQ(gold(), horse->dealPrice);
    ApiHelper::AddDealGoldByAds(horse);
    EXPECT_EQ(gold(), horse->dealPrice) << "nothing is lacking";
    EXPECT_EQ(Ask(ApiHelper::EndDealHorse, horse, 0).code, 0);
    // The purchase takes all of it, so the advert gave exactly what was needed and no gold is left
    // over.
    EXPECT_EQ(gold(), 0);
}

TEST_F(RefusalsTest, TheMirrorFindsAllButWhatRaisesThePriceEndsTheQuestionsAndLetsTheHorseBeBought) {
    SetGold(1'000'000);
    const DealHorsePtr horse = Judged({});
    // Only the last mark raises the price, so the mirror is expected to find one fewer than there
    // are and to leave this one with a clickIndex of 0.
    horse->scarInfos.Values().back()->scarType = ScarType::UpPrice;
    ASSERT_EQ(Ask(ApiHelper::LookAllDealHorse, mCourse, horse->UID, 0, true).code, 0);
    EXPECT_EQ(horse->checkTimes, std::ssize(horse->scarInfos) - 1);
    EXPECT_EQ(horse->scarInfos.Values().back()->clickIndex, 0);
    EXPECT_EQ(GameFunction::GetDealQuestionsDue(mCourse, *horse), 0);
    // The mark that the mirror left unfound cannot be asked about afterwards either. AskAbout
    // gives back the code alone, so the tip is read from mSeen.
    EXPECT_EQ(AskAbout(horse, horse->scarInfos.size() - 1), 10);
    EXPECT_EQ(mSeen.LastTip(), "已经发现所有痕迹");
    EXPECT_EQ(Ask(ApiHelper::EndDealHorse, horse, 0).code, 0);
}

TEST_F(RefusalsTest, ThePriceCurveIsThePricePaidAndStopsAtNothing) {
    // Each share is taken of the opening 1000 and not of the price reached: 1000 - 600 is 400, 400
    // - 600 stops at 0, 0 + 300 is 300, and 300 - 150 is 150.
    const DealHorsePtr horse = Judged({-0.6f, -0.6f, 0.3f, -0.15f});
    for (size_t mark = 0; mark < 4; ++mark)
        AskAbout(horse, mark);
    std::vector<std::int64_t> prices;
    // The curve is worked out from the horse after the questions, and its last point has to match
    // the price that the questions themselves left.
    for (const DealPricePoint& point : GameFunction::GetDealPriceCurve(*horse))
        prices.push_back(point.price);
    // Summed without the floor the third would be 100 and the last -50.
    EXPECT_THAT(prices, ElementsAre(400, 0, 300, 150));
    EXPECT_EQ(horse->dealPrice, 150);
}

TEST_F(RefusalsTest, AMeetingTakesOnlyItsFourStakesAndPromisesWhatAWinPays) {
    ASSERT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 0);
    // A stake that the gold does not cover has its own answer, for which the screen offers gold.
    SetGold(Running().GetHorseMeetingStake(MeetingRace::kStakes.back()) - 1);
    // One gold short of the largest stake, which is an offered one, so only the gold can be the
    // reason. The answer has no tip and a code other than 10, which is why Refused returns the
    // code instead of checking it.
    EXPECT_EQ(Refused("", ApiHelper::SelentHorseMeetingMulpitly, 1, MeetingRace::kStakes.back(), false),
              ResultCode::kGoldShort);
    // Gold in plenty, so the refusals that follow are about the multiple alone.
    SetGold(1'000'000'000);
    for (const int multiple : {0, -1, 2, 4, 9, 11, 100})
        EXPECT_EQ(Refused("", ApiHelper::SelentHorseMeetingMulpitly, 1, multiple, false), 10) << multiple;
    for (const int multiple : MeetingRace::kStakes) {
        const std::int64_t gold = Gold();
        // The runner and the stake are picked first because the promised gold is asked for without
        // naming either. It is read before the bet, so that it is a promise and not a result.
        Running().PickRunner(1);
        Running().PickStake(multiple);
        const std::int64_t promised = Running().GetHorseMeetingResultGold(true);
        ASSERT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, 1, multiple, false).code, 0);
        EXPECT_EQ(Gold(), gold - Running().GetHorseMeetingStake(multiple));
        // Has to name the runner that was bet on, since a claimed win must agree with the noted
        // winner.
        Running().NoteWinner(1);
        ApiHelper::EndHorseMeeting(true, false);
        EXPECT_EQ(Gold(), gold - Running().GetHorseMeetingStake(multiple) + promised) << multiple;
    }
}

TEST_F(RefusalsTest, AnExtraTakesATicketWhileOneIsHeldAndElseAnAdvertWithinTheDay) {
    using Buy = std::function<void(bool isAds, const CodeCallback&)>;
    // The two commands take different arguments; these adapters give them one signature, so that a
    // single loop can put both through the same steps.
    const Buy addRun = [](bool isAds, const CodeCallback& answer) { ApiHelper::AddTrainTimes(isAds, answer); };
    const Buy changeBatch = [](bool isAds, const CodeCallback& answer) {
        // The 0 makes it an ordinary change; the last check of the test passes 2 for the
        // tutorial's.
        ApiHelper::ChangeDealHorse(0, isAds, answer);
    };
    ApiHelper::EntryDealHouse(mCourse, 0);
    struct Case {
        PaidExtra extra;
        Buy buy;
        std::string limitID;
        std::string usedUpTip;
    };
    for (const auto& [extra, buy, limitID, usedUpTip] :
         {Case{PaidExtra::TrainRun, addRun, "AdsTrainCount", "今日次数已用完"},
          Case{PaidExtra::BatchChange, changeBatch, "XiangMaChangeAdsMaxTimes", "当日次数已用完"}}) {
        SCOPED_TRACE(limitID);
        // One advert a day, so the loop reaches the end of the allowance after a single use.
        SetConfig(limitID, "1");
        SetConfig("TrainMaxCount", "100");
        const std::string ticket = GameFunction::GetExtraTicket(extra);
        SetProp(ticket, 1);
        EXPECT_EQ(GameFunction::GetExtraPayment(extra), ExtraPayment::Ticket);
        // A held ticket rules out the advert, without a tip, and the unchanged snapshot shows that
        // the ticket stays in hand.
        EXPECT_EQ(Refused("", buy, true), 10);
        EXPECT_EQ(Ask(buy, false).code, 0);
        EXPECT_EQ(Player().GetPropCount(ticket), 0);

        // With the ticket spent the payment moves on to the advert, and asking to pay by ticket
        // names the missing one in the tip.
        EXPECT_EQ(GameFunction::GetExtraPayment(extra), ExtraPayment::Advert);
        EXPECT_EQ(Refused(Tables::Props.GetProps(ticket)->Name + "不足", buy, false), 10);
        EXPECT_EQ(Ask(buy, true).code, 0);
        EXPECT_EQ(GameFunction::GetExtraPayment(extra), ExtraPayment::None);
        EXPECT_EQ(Refused(usedUpTip, buy, true), 10);
        // For these two extras a limit of 0 means no limit: the advert that was just refused for
        // the day is accepted again. The advert-only extras read 0 the other way, as none at all.
        SetConfig(limitID, "0");
        EXPECT_EQ(Ask(buy, true).code, 0);
    }
    // The tutorial's batch is given.
    EXPECT_EQ(Ask(ApiHelper::ChangeDealHorse, 2, false).code, 0);
}

TEST_F(RefusalsTest, AnAdvertOnlyExtraStopsAtItsDaysCountAndItsQuerySaysSo) {
    // Every adventure task done, so that each claim has one to take.
    for (const auto& [id, record] : Player().mPartTaskInfos)
        record->taskStatus = TaskStatus::Completed;
    // Copied before the claims, because the first ID is needed again at the end, when its task has
    // been claimed.
    const std::vector<std::string> tasks = Player().mPartTaskInfos.Keys();
    ASSERT_GE(tasks.size(), 4u) << "a free claim, two for adverts and one refused";
    // Claims the first completed task and returns at once, so the loop does not go on over records
    // that the claim may have changed. A claim has to leave its task no longer completed, or the
    // next would take the same one. With no completed task left the answer is never called, so the
    // refused claim needs one too.
    const auto claim = [](const CodeCallback& answer) {
        for (const auto& [id, record] : Player().mPartTaskInfos)
            if (record->taskStatus == TaskStatus::Completed)
                return ApiHelper::ReceivePartTaskReward(id, [answer](int code, const GoodsList&) { answer(code); });
    };
    using Command = std::function<void(const CodeCallback&)>;
    struct Case {
        PaidExtra extra;
        Command command;
        std::string limitID;
        std::string usedUpTip;
    };
    const Command skipWait = [](const CodeCallback& answer) { ApiHelper::HorseMeetingSkipDownTime(answer); };
    for (const auto& [extra, command, limitID, usedUpTip] :
         {Case{PaidExtra::LadderTicket, [](const auto& answer) { ApiHelper::AddPvpTicketByAds(answer); },
               "PvpTicketAdsCount", "已达最大广告次数,请等待时间"},
          Case{PaidExtra::TolvaneTicket, [](const auto& answer) { ApiHelper::AddTolvaneTicketByAds(answer); },
               "TolvaneTicketAdsCount", "已达最大广告次数,请等待时间"},
          Case{PaidExtra::BookCoins,
               [](const auto& answer) {
                   ApiHelper::AddBookTalentPointByAds([answer](int code, const GoodsList&) { answer(code); });
               },
               "AdBookCoinCount", "奇物币不足"},
          Case{PaidExtra::MeetingWait, skipWait, "MeetingAdsCount", "今日恢复次数已达上限"},
          Case{PaidExtra::MeetingEntry, [](const auto& answer) { ApiHelper::StartHorseMeetingByAds(answer); },
               "MeetingAdsCountRestore", "已达最大广告次数,请等待时间"},
          Case{PaidExtra::TaskClaim, claim, "PartyTaskAdGet", "今日次数已达上限"}}) {
        SCOPED_TRACE(limitID);
        // One free claim a day, which the TaskClaim case has to use up before adverts come into
        // it.
        SetConfig("PartyTaskGet", "1");
        SetConfig("MeetingDayTimes", "5");
        // A meeting for an advert needs the day's 5 used and no wait running, while the skip is
        // given a wait to end. The advert count is cleared in each round because both meeting
        // extras add to it.
        Player().mHorseMeetingTimes = extra == PaidExtra::MeetingEntry ? 5 : 0;
        Player().mHorseMeetingDownTime = extra == PaidExtra::MeetingEntry ? 0 : 60;
        Player().mHorseMeetingAdsTimes = 0;
        // A limit of 0 allows no advert at all.
        SetConfig(limitID, "0");
        // The free claim stands even with an advert limit of 0. Taking it here makes None the
        // expected payment, as it is for the other extras.
        if (extra == PaidExtra::TaskClaim) {
            EXPECT_EQ(GameFunction::GetExtraPayment(extra), ExtraPayment::Free);
            ASSERT_EQ(Ask(command).code, 0);
        }
        EXPECT_EQ(GameFunction::GetExtraPayment(extra), ExtraPayment::None);
        EXPECT_EQ(Refused(usedUpTip, command), 10);

        SetConfig(limitID, "2");
        // A limit of 2 lets two commands through, with 2 and then 1 left before them. The third is
        // refused with the same tip that the query gives.
        for (const int left : {2, 1}) {
            EXPECT_EQ(GameFunction::GetExtraAdvertsLeft(extra), left);
            EXPECT_EQ(GameFunction::GetExtraPayment(extra), ExtraPayment::Advert);
            EXPECT_TRUE(GameFunction::CanPayExtra(extra, true).IsDone());
            ASSERT_EQ(Ask(command).code, 0);
        }
        EXPECT_EQ(GameFunction::GetExtraAdvertsLeft(extra), 0);
        EXPECT_EQ(GameFunction::CanPayExtra(extra, true).tip, usedUpTip);
        EXPECT_EQ(Refused(usedUpTip, command), 10);
    }
    // The two meeting adverts are counted together: two that skip the wait leave one of three for a meeting more.
    SetConfig("MeetingAdsCountRestore", "3");
    Player().mHorseMeetingAdsTimes = 0;
    for (int skip = 0; skip < 2; ++skip)
        ASSERT_EQ(Ask(ApiHelper::HorseMeetingSkipDownTime).code, 0);
    Player().mHorseMeetingTimes = 5;
    EXPECT_EQ(GameFunction::GetExtraAdvertsLeft(PaidExtra::MeetingEntry), 1);
    // This task was the first to be claimed, so it no longer counts as completed, and the tip
    // names it by its ID.
    EXPECT_EQ(Refused("任务未完成：" + tasks.at(0), ApiHelper::ReceivePartTaskReward, tasks.at(0)), 10);

    // The stalls that adverts add stop at their lifetime's count, which the stable's advert stall asks too.
    SetConfig("Ad_Field_Stable_Max", std::to_string(Player().mMyHorseSlotCount + 1));
    // The limit was set one above the present count, so one stall is allowed and the next is
    // refused.
    EXPECT_TRUE(GameFunction::CanAddMyHorseSlotCount().IsDone());
    EXPECT_EQ(Ask(ApiHelper::AddMyHorseSlotCount).code, 0);
    EXPECT_EQ(GameFunction::CanAddMyHorseSlotCount().tip, "已达最大解锁上限");
    EXPECT_EQ(Refused("已达最大解锁上限", ApiHelper::AddMyHorseSlotCount), 10);
}

TEST_F(RefusalsTest, ACommandThatPaysTakesOnlyTheDecidedResultAndTheMultiplesThatTheRulesAllow) {
    using Call = std::function<void(const CodeCallback&)>;
    // Drops the goods from a two-argument answer, so that commands with and without goods fit the
    // one Call type.
    const auto codeOf = [](const CodeCallback& answer) {
        return [answer](int code, const GoodsList&) { answer(code); };
    };
    const MyHorsePtr horse = GiveHorse();
    SetGold(1'000'000);
    SetProp(Constant::TolvaneSaiMa_Ticket_ID, 5);
    auto& rank = Edit(&Tables::PvpRank.GetRows().front());
    rank.BaseScore = 0;
    rank.AdditionalScore = "20;0;0;-30";
    Player().mPvpScore = 10;
    // Sets the first rank's reward as open but not yet taken, so the reward case does not depend
    // on a ladder race having been run before it.
    Player().mPvpRankLevelRewards.Set(rank.Id, false);
    // Kept as a number for the whole table, which works because each match that is accepted below
    // is a loss and does not move the level.
    const int tolvane = Player().mTolvaneSaiMaLevelID;
    const int chapter = Tables::Chapter.GetChapter(Player().mChapterID).front()->LevelId;
    HoofCareVisit& visit = HoofCareVisit::Current();
    const int stroke = HoofCareVisit::ActionExperience(MaintainType::Knife, 3);

    struct Case {
        const char* name;
        std::function<void()> setUp;
        // Tried before the accepted call, because that one ends the contest or takes the reward,
        // after which a refusal would prove nothing.
        std::vector<Call> refused;
        // Left empty where the state allows no call at all.
        Call taken;
        std::string tip;
    };
    // The bet is on runner 0 and the noted winner is 1, so a decided meeting is a lost one.
    // Without a noted winner neither a win nor a loss may be claimed.
    const auto bet = [](bool isDecided) {
        return [isDecided] {
            // An earlier bet has started a wait, which would refuse the new meeting.
            Player().mHorseMeetingDownTime = 0;
            ASSERT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 0);
            ASSERT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, 0, 1, false).code, 0);
            if (isDecided)
                Running().NoteWinner(1);
        };
    };
    // The optional has three meanings: won, lost, and empty for a match that was started but not
    // decided.
    const auto match = [](std::optional<bool> result) {
        return [result] {
            ASSERT_EQ(Ask(&RunningManager::StartTolvane, &Running(), HorseUIDs{Player().mMyHorseInfos.Keys()}).code, 0);
            if (result)
                Player().DecideTolvaneMatch(*result);
        };
    };
    const auto endMatch = [codeOf](int level, bool isWin) {
        return [=](const CodeCallback& answer) { ApiHelper::EndTolvaneSaiMa(level, isWin, codeOf(answer)); };
    };
    const auto endMeeting = [](bool isWin, bool isAds) {
        return [=](const CodeCallback& answer) { ApiHelper::EndHorseMeeting(isWin, isAds, answer); };
    };
    const auto train = [](int multiple) {
        return [=](const CodeCallback& answer) { ApiHelper::EndTrainHorses(multiple, answer); };
    };
    const auto idleGold = [codeOf](int multiple) {
        return [=](const CodeCallback& answer) { ApiHelper::RececiveOnHookReward(multiple, codeOf(answer)); };
    };
    // The multiple has to suit the place: kForgivenLoss is accepted for fourth place and refused
    // for first, and kAdvertReward the other way round.
    const auto ladder = [](int place, int multiple) {
        return [=](const CodeCallback& answer) { ApiHelper::EndPvp(place, multiple, answer); };
    };
    const auto rankReward = [codeOf, id = rank.Id](int multiple) {
        return [=](const CodeCallback& answer) { ApiHelper::ReceivePvpLevelReward(id, multiple, codeOf(answer)); };
    };
    const auto race = [chapter](int multiple) {
        return [=](const CodeCallback& answer) { ApiHelper::EndHorseRace(chapter, 1, 30, multiple, answer); };
    };
    const auto hoof = [](std::int64_t exp) {
        return [=](const CodeCallback& answer) { ApiHelper::AddHorseHoofExp(exp, answer); };
    };
    // The cases share one farm and rely on their order. The undecided match stays open, and the
    // case after it only decides that match before naming another level. In the same way, the
    // skipped hoof care goes on with the visit that the case before it began.
    for (const Case& each : std::initializer_list<Case>{
             {"a meeting lost", bet(true), {endMeeting(true, false), endMeeting(true, true)}, endMeeting(false, true)},
             {"a meeting undecided", bet(false), {endMeeting(false, false), endMeeting(true, false)}, {}},
             {"a match lost", match(false), {endMatch(tolvane, true)}, endMatch(tolvane, false)},
             {"a match undecided", match(std::nullopt), {endMatch(tolvane, false), endMatch(tolvane, true)}, {}},
             {"a match on another level",
              [] { Player().DecideTolvaneMatch(false); },
              {endMatch(tolvane + 1, false)},
              endMatch(tolvane, false),
              "请先挑战之前的关卡"},
             {"a training run",
              [&] {
                  ApiHelper::StartTrainHorses({horse->UID}, false);
                  // Ends the run's time at once; otherwise the time remaining could be the reason
                  // for the refusals.
                  Player().mTrainDownTime = 0;
              },
              {train(0), train(3), train(-2)},
              train(kAdvertReward)},
             {"idle gold",
              [] { Player().mOnHookCumulativeTime = std::int64_t{4} * 3600; },
              {idleGold(0), idleGold(3)},
              idleGold(kAdvertReward)},
             {"a ladder race lost",
              [] { Player().StartMatchPvp(); },
              {ladder(4, kAdvertReward), ladder(4, 3)},
              ladder(4, kForgivenLoss)},
             {"a ladder race won",
              [] { Player().StartMatchPvp(); },
              {ladder(1, kForgivenLoss), ladder(1, -1)},
              ladder(1, kAdvertReward)},
             {"a rank's reward", [] {}, {rankReward(0), rankReward(3)}, rankReward(kAdvertReward)},
             {"a chapter race",
              [&] { ASSERT_EQ(Ask(ApiHelper::StartHorseRace, chapter, horse->UID).code, 0); },
              {race(0), race(3)},
              race(kAdvertReward)},
             {"hoof care",
              [&] {
                  // One stroke's experience is accepted, while a million more or a negative amount
                  // is not. The next case reads ExperienceLeft inside its calls, so it sees what
                  // remains after this stroke, refuses 1 more than that and accepts exactly that.
                  visit.BeginTreatment(horse->UID, 1,
                                       {MaintainType::Knife, MaintainType::Hammer, MaintainType::Finially});
              },
              {hoof(stroke + 1'000'000), hoof(-stroke)},
              hoof(stroke)},
             {"hoof care skipped",
              [] {},
              {[&](const CodeCallback& answer) { ApiHelper::AddHorseHoofExp(visit.ExperienceLeft(1) + 1, answer); }},
              [&](const CodeCallback& answer) { ApiHelper::AddHorseHoofExp(visit.ExperienceLeft(1), answer); }},
             {"a mate for a horse not owned",
              [] {},
              {[&](const CodeCallback& answer) {
                  // A copy has the same UID and values but is not the horse in the stable, so it
                  // must be refused; the accepted call passes the owned object itself.
                  ApiHelper::AddHorseByBreed(std::make_shared<MyHorseInfo>(*horse),
                                             [answer](int code, std::int64_t) { answer(code); });
              }},
              [&](const CodeCallback& answer) {
                  ApiHelper::AddHorseByBreed(horse, [answer](int code, std::int64_t) { answer(code); });
              }},
             {"no hoof care", [&] { visit.BeginTreatment(horse->UID, 1, {}); }, {hoof(0), hoof(stroke)}, {}},
         }) {
        SCOPED_TRACE(each.name);
        each.setUp();
        for (const Call& call : each.refused)
            EXPECT_EQ(Refused(each.tip, call), 10);
        // Calling an empty std::function would throw.
        if (each.taken)
            EXPECT_EQ(Ask(each.taken).code, 0);
    }
    // The run's clock goes at the held speed or at 1, and at no other that a caller names.
    ApiHelper::TrainAddSpeed(ApiHelper::kTrainHeldSpeed);
    // 100 is neither of the two speeds, so the held speed set just before has to stay.
    ApiHelper::TrainAddSpeed(100);
    EXPECT_EQ(Player().mTrainSpeed, ApiHelper::kTrainHeldSpeed);
    // Forgiven, then doubled.
    EXPECT_EQ(Player().mPvpScore, 10 + 2 * 20);
}

TEST_F(RefusalsTest, SkippedCareTakesATicketWhileOneIsHeld) {
    // Without a ticket, the extras that count no adverts always take one.
    for (const PaidExtra extra : {PaidExtra::CareSkip, PaidExtra::Assessment, PaidExtra::Mirror}) {
        SetProp(GameFunction::GetExtraTicket(extra), 0);
        EXPECT_EQ(GameFunction::GetExtraPayment(extra), ExtraPayment::Advert);
        EXPECT_TRUE(GameFunction::CanPayExtra(extra, true).IsDone());
    }
    const MyHorsePtr horse = GiveHorse();
    // With isAds set, a held ticket is taken first, from 2 to 1, and with none the advert pays and
    // the count stays 0. With isAds false both tickets remain.
    for (const auto& [tickets, isAds, left] : {std::tuple{2, true, 1}, {0, true, 0}, {2, false, 2}}) {
        SetProp(Constant::Ticket_Baoyang, tickets);
        EXPECT_EQ(Ask(ApiHelper::MaintainHorse, horse->UID, isAds).code, 0);
        EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Baoyang), left);
    }
}

TEST_F(RefusalsTest, AnAssessmentPastTheFreeOnesTakesATicketWhileOneIsHeldAndAKnownHorseNone) {
    ApiHelper::EntryDealHouse(mCourse, 0);
    const auto room = Player().mDealRoomInfos.At(mCourse);
    // One free assessment is left. Horse 1 uses it and the ticket stays, horse 2 takes the ticket,
    // and horse 3, with neither left, is paid for by the advert.
    room->allAssementIndex = 1;
    SetProp(Constant::Ticket_Pinggu, 1);
    for (const auto& [uid, isAds, left] : {std::tuple{1, false, 1}, {2, false, 0}, {3, true, 0}}) {
        // At horse 2 the free assessment is gone and the ticket still held, which is the state in
        // which an advert must be turned down.
        if (uid == 2)
            EXPECT_EQ(Refused("", ApiHelper::AssessmentHorseAll, mCourse, uid, true), 10) << "a ticket is held";
        EXPECT_EQ(Ask(ApiHelper::AssessmentHorseAll, mCourse, uid, isAds).code, 0);
        EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Pinggu), left) << uid;
    }
    // Horse 1 was assessed in the first round. An advert was enough for horse 3, so it is not the
    // payment that refuses this one.
    EXPECT_EQ(Refused("当前马匹已经评估完成", ApiHelper::AssessmentHorseAll, mCourse, 1, true), 10);
}

TEST_F(RefusalsTest, TheMirrorTakesATicketWhileOneIsHeldButInTheTutorial) {
    ApiHelper::EntryDealHouse(mCourse, 0);
    SetProp(Constant::Ticket_Mirrun, 1);
    // Guide 2 is the tutorial's and takes nothing, so the single ticket outlasts horse 1, pays for
    // horse 2 and leaves horse 3 to the advert.
    for (const auto& [uid, guide, isAds, left] : {std::tuple{1, 2, false, 1}, {2, 0, false, 0}, {3, 0, true, 0}}) {
        EXPECT_EQ(Ask(ApiHelper::LookAllDealHorse, mCourse, uid, guide, isAds).code, 0);
        EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Mirrun), left) << uid;
    }
}

TEST_F(RefusalsTest, GoldForAnAdvertIsTheOffersAndStopsAtTheDaysCount) {
    SetConfig("AdsGoldMaxCount", "2");
    SetGold(0);
    const std::int64_t offer = GameFunction::GetAdsGoldReward().count;
    // Above 1, so that offer - 1 is a positive amount and differs from the 0 that is tried as
    // well.
    ASSERT_GT(offer, 1);
    for (const std::int64_t other : {offer + 1, offer - 1, std::int64_t{0}, -offer})
        EXPECT_EQ(Refused("", ApiHelper::AddGoldByAds, other), 10) << other;
    // The same offer is accepted twice, which reaches the limit of 2; the four wrong amounts
    // before it have not counted as adverts.
    EXPECT_EQ(Ask(ApiHelper::AddGoldByAds, offer).code, 0);
    EXPECT_EQ(Ask(ApiHelper::AddGoldByAds, offer).code, 0);
    EXPECT_EQ(GameFunction::CanAddGoldByAds().tip, "金币不足");
    EXPECT_EQ(Refused("金币不足", ApiHelper::AddGoldByAds, offer), 10);
    EXPECT_EQ(Gold(), 2 * offer);
    EXPECT_EQ(Player().mPropIsNotEnoughTimes, 2);
}

// The red dots ask these queries, so a claim that a dot announces is one that its command pays.
TEST_F(RefusalsTest, EveryClaimThatADotAnnouncesIsRefusedByTheQueryThatTheCommandAsks) {
    // Open, so that the lottery case is refused for the second draw of the day and not for a
    // closed lottery.
    NetConfigManager::Instance()->mIsLotteryActiveOpen = true;
    Player().mBookTalentInfos.Set(1, std::make_shared<BookTalentInfo>(1));
    const struct {
        const char* what;
        std::function<void()> bringAbout;
        std::function<Verdict()> query;
        std::function<Reply()> command;
        // Expected from the query and from the command alike, code and tip both.
        Verdict refusal;
    } cases[] = {
        {"a standing task before its day",
         [] {
             // The task is added as completed, which leaves its day as the reason to refuse it.
             Player().mChallengeTaskDayIndex = 2;
             Player().mAllChallengeTaskInfos.Set(
                 "Challenge_1_305", std::make_shared<DailyTaskInfo>("Challenge_1_305", TaskType::HorseQualityCount, 1,
                                                                    TaskStatus::Completed));
         },
         [] { return GameFunction::CanReceiveChallengeTaskReward("Challenge_1_305"); },
         [] { return Ask(ApiHelper::ReceiveChallengeTaskReward, std::string("Challenge_1_305")); },
         {10, "任务尚未开启"}},
        {"a second draw in a day",
         [] {
             Player().mIsLotteryed = true;
             Player().mLottryCount = 100;
         },
         GameFunction::CanStartLottery,
         [] { return Ask(ApiHelper::StartLottery); },
         {10, "每天只能抽奖一次"}},
        {"a book whose coins are there but not its gold",
         [] {
             // Coins in plenty and no gold, so the gold is what is lacking, and the answer has a
             // code of its own for that.
             TestFarm::SetProp(Constant::BookCoin_ID, 10000);
             TestFarm::SetGold(0);
         },
         [] { return GameFunction::CanBookTalentUpLevel(1); },
         [] { return Ask(ApiHelper::BookTalentUpLevel, 1); },
         {ResultCode::kBookGoldShort, ""}},
    };
    // Does by hand what Refused does, because each command here already returns its whole Reply
    // instead of taking a callback. The query is asked before the snapshot, and twice, so it has
    // to give the same answer each time.
    for (const auto& [what, bringAbout, query, command, refusal] : cases) {
        SCOPED_TRACE(what);
        bringAbout();
        EXPECT_EQ(query().code, refusal.code);
        EXPECT_EQ(query().tip, refusal.tip);
        const std::string before = Saved();
        mSeen.tips.clear();
        EXPECT_EQ(command().code, refusal.code);
        EXPECT_TRUE(Saved() == before);
        EXPECT_EQ(mSeen.LastTip(), refusal.tip);
    }
}

/// What only a screen used to keep: each command refuses it itself, with its tip, and changes nothing.
TEST_F(RefusalsTest, EachCommandRefusesWhatItsScreenWouldRefuse) {
    SetGold(1'000'000'000);
    const MyHorsePtr horse = GiveHorse();
    const int levelID = Tables::Chapter.GetChapter(Player().mChapterID).front()->LevelId;

    ApiHelper::EntryDealHouse(mCourse, 0);
    const auto room = Player().mDealRoomInfos.At(mCourse);
    // No free assessment is left and horse 1 counts as mirrored, which the rules on assessments
    // and the mirror further down rely on.
    room->allAssementIndex = 0;
    room->FindHorse(1)->isLookAll = true;

    RunningManager& match = Running();
    // Puts a Tolvane match together by hand, with two horses and one round behind it. Starting a
    // round with 0 is then refused because that horse has raced, and with 7 because no horse of
    // the team answers to it.
    match.mTolvaneMyHorses = {std::make_shared<HorseBaseInfo>(), std::make_shared<HorseBaseInfo>()};
    match.mTolvaneMyHorses[1]->UID = 1;
    match.mTolvaneRoundResults = {{1, 0, 0, 1}};

    // The order counts, since the rules on meetings build on each other's counters. The tip for
    // idle gold turns the configured hours into whole minutes, so 0.5 reads as 30.
    const std::vector<ScreenRule> cases{
        {"a chapter race needs a horse", nothing, "请选择马匹",
         [&](auto& answer) { ApiHelper::StartHorseRace(levelID, 0, answer); }},
        {"a chapter race wants power", [] { SetConfig("FightPowerThreshold", "0"); }, "赛马的跑力过低,无法参加本场比赛",
         [&](auto& answer) { ApiHelper::StartHorseRace(levelID, horse->UID, answer); }},
        {"a Tolvane horse races once", nothing, "该马已经上阵过",
         [&](auto& answer) { match.StartTolvaneRound(0, answer); }},
        {"a Tolvane horse is one of the team", nothing, "请选择马匹",
         [&](auto& answer) { match.StartTolvaneRound(7, answer); }},
        {"a nickname is chosen once", [] { Player().mChangeNickNameTimes = 2; }, "昵称仅限修改一次",
         [](auto& answer) { ApiHelper::SetNickName("追风", answer); }},
        {"an assessment is paid for", [] { SetProp(Constant::Ticket_Pinggu, 0); }, "评估券不足",
         [&](auto& answer) { ApiHelper::AssessmentHorseAll(mCourse, 2, false, answer); }},
        {"a horse is mirrored once", [] { SetProp(Constant::Ticket_Mirrun, 1); }, "已经照过照马镜",
         [&](auto& answer) { ApiHelper::LookAllDealHorse(mCourse, 1, 0, false, answer); }},
        {"the mirror is paid for", [] { SetProp(Constant::Ticket_Mirrun, 0); }, "照马镜不足",
         [&](auto& answer) { ApiHelper::LookAllDealHorse(mCourse, 2, 0, false, answer); }},
        {"no advert's meeting while the day's are left", nothing, "",
         [](auto& answer) { ApiHelper::StartHorseMeetingByAds(answer); }},
        {"the advert's meetings of a day",
         [] {
             // Both counts are set to their configured limits, so neither an ordinary meeting nor
             // one for an advert remains.
             Player().mHorseMeetingTimes = Tables::Configs.GetIntDataById("MeetingDayTimes");
             Player().mHorseMeetingAdsTimes = Tables::Configs.GetIntDataById("MeetingAdsCountRestore");
         },
         "已达最大广告次数,请等待时间", [](auto& answer) { ApiHelper::StartHorseMeetingByAds(answer); }},
        {"an advert's meeting waits as any other",
         [] {
             // Adverts are available again while the day's meetings stay used up from the rule
             // before, so only the wait can refuse.
             Player().mHorseMeetingAdsTimes = 0;
             Player().mHorseMeetingDownTime = 60;
         },
         "请等到赛马大会开始", [](auto& answer) { ApiHelper::StartHorseMeetingByAds(answer); }},
        {"idle gold's shortest wait", [] { Player().mOnHookCumulativeTime = 59; },
         fmt::format("至少{}分钟后可领取",
                     static_cast<int>(Tables::Configs.GetFloatDataById("TimeGoldReceiveMinTime") * 60)),
         [](auto& answer) {
             ApiHelper::RececiveOnHookReward(1, [answer](int code, const GoodsList&) { answer(code); });
         }},
    };
    ExpectEachRefused(cases);
    // Saved() covers the player only, so the match is checked separately: no refused round may
    // have been added to its results.
    EXPECT_EQ(match.mTolvaneRoundResults.size(), 1u);
}

TEST_F(RefusalsTest, AHorseOffTheShelfNeedsAFreeStall) {
    const MyHorsePtr shelved = GiveHorse();
    // The farm's only horse, so shelving it would leave the stable without one.
    EXPECT_EQ(Refused("最少保留一匹马", ApiHelper::PutOnShelf, shelved->UID), 10);
    GiveHorse();
    ASSERT_EQ(Ask(ApiHelper::PutOnShelf, shelved->UID).code, 0);
    // Fills the remaining stalls; the horse on the shelf needs a free one to come back.
    while (GameFunction::StableSlotIsEnough())
        GiveHorse();
    EXPECT_EQ(Refused("马厩已满", ApiHelper::PutOffShelf, shelved->UID), 10);
    // One stall more is all that was missing, and the same command then succeeds.
    Player().mMyHorseSlotCount += 1;
    EXPECT_EQ(Ask(ApiHelper::PutOffShelf, shelved->UID).code, 0);
}

TEST_F(RefusalsTest, AMeetingForAnAdvertIsBetOnAsOneAndStartsTheWait) {
    // Uses up the day's meetings, so that only the entrance by advert is open.
    Player().mHorseMeetingTimes = Tables::Configs.GetIntDataById("MeetingDayTimes");
    const int adverts = Player().mHorseMeetingAdsTimes;
    SetGold(1'000'000'000);
    EXPECT_EQ(Refused("今日赛马大会已结束", ApiHelper::StartHorseMeeting), 10);
    ASSERT_TRUE(GameFunction::CanStartHorseMeeting(true).IsDone());
    ASSERT_EQ(Ask(ApiHelper::StartHorseMeetingByAds).code, 0);
    EXPECT_EQ(Player().mHorseMeetingAdsTimes, adverts + 1);
    // The bet has to agree with the entrance: a meeting entered by an advert cannot be bet on as
    // an ordinary one, and the refusal has no tip.
    EXPECT_EQ(Refused("", ApiHelper::SelentHorseMeetingMulpitly, 1, 1, false), 10) << "it was entered by an advert";
    ASSERT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, 1, 1, true).code, 0);
    // The day's count stays at its limit, because a meeting for an advert is counted among the
    // adverts, at the entrance, and not here.
    EXPECT_EQ(Player().mHorseMeetingTimes, Tables::Configs.GetIntDataById("MeetingDayTimes"));
    EXPECT_GT(Player().mHorseMeetingDownTime, 0);
    // The wait holds for the entrance by advert too, which was open before the bet.
    EXPECT_EQ(GameFunction::CanStartHorseMeeting(true).tip, "请等到赛马大会开始");
}

/// The rules that the stable, the ladder, the adventures, the market and the chapters' boxes used to keep on screen.
TEST_F(RefusalsTest, TheStableAndTheModesRefuseWhatTheirScreensWouldRefuse) {
    SetGold(1'000'000'000);
    const MyHorsePtr first = GiveHorse();
    const MyHorsePtr second = GiveHorse();
    // Looked up rather than named, so the test follows the table. The assertion has to come before
    // the list of rules, which reads the found row while it is being built.
    const auto lockedCourse = std::ranges::find_if(Tables::RaceCourse.GetRows(), [](const auto& course) {
        return !GameFunction::IsUnLockRacetrackFunction(course.ID);
    });
    ASSERT_NE(lockedCourse, Tables::RaceCourse.GetRows().end());
    const auto lockedGame = std::ranges::find_if(
        Tables::PartyData.GetRows(), [](const auto& game) { return !GameFunction::IsUnlockAdventureGame(game.Id); });
    ASSERT_NE(lockedGame, Tables::PartyData.GetRows().end());
    const std::string game = Tables::PartyData.GetRows().front().Id;
    ApiHelper::EntryDealHouse(mCourse, 0);
    // Declared outside the list because one rule fills it in its arrange and reads it in its call,
    // both by reference.
    HorseUIDs herd;

    // Later arranges take back what earlier rules left in the way, so rules cannot be moved or
    // removed one by one. Some with nothing to arrange lean on the state before them: the Tolvane
    // team is refused for the second horse, which the rule just above it put on the shelf.
    const std::vector<ScreenRule> cases{
        {"a breeding horse is not sold", [&] { Player().StartBreed(0, first->UID, first->UID, false); }, "该马正在培育",
         [&](auto& answer) { ApiHelper::SellHorse(first->UID, false, answer); }},
        {"a training horse is not shelved",
         [&] {
             // Ends the breeding of the rule before, so that training is what holds the horse
             // back.
             Player().mBreedInfos.clear();
             Player().StartTrainHorse({first->UID}, true);
         },
         "该马正在训练", [&](auto& answer) { ApiHelper::PutOnShelf(first->UID, answer); }},
        {"the last horse stays",
         [&] {
             // Frees the first horse from training and shelves the second, which leaves the first
             // as the last one in the stable.
             Player().mTrainHorseInfos.clear();
             ApiHelper::PutOnShelf(second->UID);
         },
         "最少保留一匹马", [&](auto& answer) { ApiHelper::SellHorse(first->UID, false, answer); }},
        {"a locked house breeds nothing", [&] { ApiHelper::PutOffShelf(second->UID); },
         fmt::format("马场{}级解锁",
                     GameFunction::GetUnLockFunctionLevel(Constant::Key_Breed_Slot_Count,
                                                          GameFunction::GetBreedSlotCount(Player().mAccountLevel) + 1)),
         [&](auto& answer) {
             // Slots count from 0, so the number of open slots is also the index of the first
             // locked one: with 2 open, slot 2 is locked and the tip gives the level for the
             // third.
             ApiHelper::StartBreed(GameFunction::GetBreedSlotCount(Player().mAccountLevel), first->UID, second->UID,
                                   false, false, answer);
         }},
        {"a locked stall trains nothing",
         [&] {
             // Stops at one horse more than the open stalls: with 3 open the herd has 4.
             while (std::ssize(herd) <= GameFunction::GetTrainSlotCount(Player().mAccountLevel))
                 herd.push_back(GiveHorse()->UID);
         },
         GameFunction::CanUseTrainSlot(GameFunction::GetTrainSlotCount(Player().mAccountLevel) + 1).tip,
         [&](auto& answer) { ApiHelper::StartTrainHorses(herd, false, answer); }},
        {"a horse is trained once", nothing, "该马已经被选择",
         [&](auto& answer) { ApiHelper::StartTrainHorses({first->UID, first->UID}, false, answer); }},
        {"a ladder match wants a fit horse",
         [&] {
             // All the horses are made unfit, not just one, because the tip is about the whole
             // stable.
             for (const auto& [uid, horse] : Player().mMyHorseInfos)
                 horse->maintainValue = 1;
         },
         "所有马匹受伤状态中,不能进行比赛", [](auto& answer) { ApiHelper::StartMatchPvp(answer); }},
        {"a readied horse stays",
         [&] {
             // Makes the first horse fit again so that the match can start. Readying its seat is
             // what then fixes the choice of horse.
             first->maintainValue = 0;
             ApiHelper::StartMatchPvp();
             ApiHelper::PvpOnWarMyHorse(first->UID);
             ApiHelper::StartReayPvp(Constant::Pvp_Match_MySelf_ID);
         },
         "准备完成不允许切换马匹", [&](auto& answer) { ApiHelper::PvpOnWarMyHorse(second->UID, answer); }},
        {"a locked course is not entered", nothing, GameFunction::GetRacetrackUnlockTip(lockedCourse->ID),
         [&](auto& answer) { ApiHelper::EntryDealHouse(lockedCourse->ID, 0, answer); }},
        {"a deal wants a horse", nothing, "请选择看中的马",
         [&](auto& answer) { ApiHelper::StartDealHorse(mCourse, 0, answer); }},
        {"a locked adventure is not played", nothing, "未解锁",
         [&](auto& answer) { ApiHelper::StartPartGame(lockedGame->Id, answer); }},
        {"a first S pays once", [&] { Player().mPartGamePassRewards.Set(game, true); }, "已经领取过首通奖励",
         [&](auto& answer) {
             ApiHelper::ReceivePartLevelReward(game, [answer](int code, const GoodsList&) { answer(code); });
         }},
        {"a chapter's box waits for its races", nothing,
         fmt::format("完成{}所有比赛才可打开",
                     Tables::ChapterReward.GetDataByChapterID(Player().mChapterID)->ChapterName),
         [](auto& answer) {
             ApiHelper::ReceiveChapterBoxReward(Player().mChapterID,
                                                [answer](int code, const GoodsList&) { answer(code); });
         }},
        {"a horse for sale does not race", [&] { ApiHelper::PutOnShelf(second->UID); }, "该马正在出售",
         [&](auto& answer) {
             ApiHelper::StartHorseRace(Tables::Chapter.GetChapter(Player().mChapterID).front()->LevelId, second->UID,
                                       answer);
         }},
        {"nor joins a Tolvane team", nothing, "该马正在出售",
         [&](auto& answer) { Running().StartTolvane({first->UID, second->UID}, answer); }},
        {"a prize's address is sent once",
         [] {
             // A prize is on record, so it is the address already sent that refuses the second
             // one.
             Player().mLotteryRewardTypes = {1};
             Player().mIsCommitAddress = true;
         },
         "", [](auto& answer) { ApiHelper::CommitLotteryRewardAddress(answer); }},
        {"a finished Tolvane has no match", [] { Player().mTolvaneSaiMaLevelID = -1; }, "已经通关",
         [&](auto& answer) { Running().StartTolvane({first->UID}, answer); }},
    };
    ExpectEachRefused(cases);
}

} // namespace
} // namespace paddock
