/*
 * Pins down the rules for owned horses: aptitude and fight power arithmetic, experience and price,
 * shelf sales, hoof care and prize horses. The fixture gives the player one horse and sets its
 * table rows to round numbers, and tests that depend on config values set them first, so the
 * expected results can be worked out by hand. Commands go through Ask or ApiHelper, and their
 * effects are read back from the same horse, from the player, or from the tips and requests
 * collected in mSeen. Tests that step through a treatment share HoofCareVisit::Current(), so they
 * begin or plan one before they look at its steps.
 */
#include "model/care/HoofCare.h"
#include "model/care/HoofCareVisit.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"
#include "model/horses/RewardHorses.h"
#include "model/horses/Stable.h"
#include "model/internal/NewHorse.h"
#include "model/player/Unlocks.h"
#include "support/FarmTest.h"

#include <set>

namespace paddock {
namespace {

using namespace GameFunction;
using enum AttributeType;

class HorseTest : public FarmTest {
protected:
    /// Base aptitudes of 100 each, 90 more from its quality, and a gift of a half for speed alone.
    HorseTest() {
        // These edits change the rows that the horse already points to by ID, so later
        // calculations see them without the horse being made again.
        auto& species = Edit(mRows.species);
        species.AttributeSpeed = species.AttributeAccelerate = species.AttributeEndurance = 100;
        species.AttributeDexterous = 100;
        species.Tag = "11;21";
        Edit(mRows.horse).Price = 1000;
        Edit(mRows.horse).ActivationTag = 1;
        Edit(Tables::HorseQuery.GetHorseQuery(mHorse->quality)).QueryFlair = 90;
        // The first gift scales speed, the second adds a flat 5 to acceleration at the end.
        // Keeping them on different attributes lets the aptitude test tell the two effects apart.
        mHorse->attributes = {{SpeedPct, 0.5f}, {AccelerateFinalAdd, 5}};
    }

    // Each level doubles as the index of the talent row, so different levels give different
    // talents. Repeating a level would add the same talent twice.
    void GiveTalents(std::initializer_list<int> levels) {
        for (const int level : levels)
            Player().AddHorseTalent(mUID, rules::NewTalent(Tables::Talent.GetRows().at(level).ID, level));
    }

    // Declaration order matters here: members are initialised from top to bottom, and both mUID
    // and mRows read mHorse. All three are ready before the constructor body edits the rows.
    MyHorsePtr mHorse = GiveHorse();
    std::int64_t mUID = mHorse->UID;
    rules::HorseRows mRows{mHorse->ID};
};

// The 90 from quality is split by the weights 1.5, 1, 1 and 1, which makes 20 a share: speed gets
// 30 and the other three get 20. Speed is then 130 before its own gift and 130 * 1.5 = 195 after
// it, acceleration is 100 + 20 + 5 = 125, and the total is 195 + 125 + 120 + 120 = 560.
TEST_F(HorseTest, AptitudeSharesTheQualityByTheGifts) {
    EXPECT_FLOAT_EQ(GetHorseZiZhi(mHorse, Speed, true), 130);
    EXPECT_FLOAT_EQ(GetHorseZiZhi(mHorse, SpeedPct), 195);
    EXPECT_FLOAT_EQ(GetHorseZiZhi(mHorse, Accelerate), 125);
    EXPECT_FLOAT_EQ(GetHorseAllZiZhi(mHorse), 560);

    // With a parent type set, the parent's 300 stands in for the horse's own base of 100. The
    // quality share of 30 is added as before, which gives 330. A null horse counts as 0.
    auto& parent = Edit(&Tables::HorseType.GetRows().back());
    parent.AttributeSpeed = 300;
    mHorse->parentHorseType = parent.Id;
    EXPECT_FLOAT_EQ(GetHorseZiZhi(mHorse, Speed, true), 330);
    EXPECT_EQ(GetHorseAllZiZhi(nullptr), 0);
}

// Without tags the power is the total aptitude times the coefficient, 560 * 2 = 1120. One matching
// tag, 21, adds a half and gives 1680. When no tag list is passed, both of the horse's tags count,
// and the factor becomes 2.
TEST_F(HorseTest, FightPowerCountsLevelBooksTirednessTalentsAndTags) {
    SetConfig("FightPowerCoefficient", "2");
    SetConfig("HorseLevelAttributeCoefficient", "0.25");
    SetConfig("TiredAttribute", "0.03125");
    SetConfig("TalentFightPowerCoefficient", "0.05");
    SetConfig("TagAddition", "0.5");
    const std::vector<std::string> noTags;
    EXPECT_EQ(GetHorseFightPower(mHorse, false, noTags), 1120);
    EXPECT_EQ(GetHorseFightPower(mHorse, false, std::vector<std::string>{"12", "21"}), 1680);
    EXPECT_EQ(GetHorseFightPower(mHorse), 2240);

    // Four levels above the first add 4 * 0.25, so the level factor is 2, and the two talents
    // bring a further 1.5: 1120 * 2 * 1.5 = 3360. Tiredness takes 8 * 0.03125, a quarter, which
    // leaves 2520. Passing true leaves tiredness out.
    mHorse->level = 5;
    mHorse->tiredValue = 8;
    GiveTalents({1, 3});
    EXPECT_EQ(GetHorseFightPower(mHorse, true, noTags), 3360);
    EXPECT_EQ(GetHorseFightPower(mHorse, false, noTags), 2520);

    // The book's half multiplies the speed attribute alongside the level factor: 195 * 1.5 * 2 =
    // 585. The horse is still tired, but the last argument leaves that out here too.
    auto& book = Edit(Tables::BookTalent.GetBookTalent(1, 1));
    book.AttributeType = static_cast<int>(SpeedAttributePct);
    book.AttributeUp = 0.5f;
    Player().BookTalentUpLevel(1);
    EXPECT_FLOAT_EQ(GetHorseAttribute(mHorse, SpeedAttribute, true), 195 * 1.5f * 2);
}

TEST_F(HorseTest, GradesAndVerdictsFollowTheirThresholds) {
    SetConfig("AttributeLevelSection", "1.0;1.2;1.5");
    // The grade is one more than the number of thresholds that real / base has reached. A ratio of
    // exactly 1.0 already counts as reached, so 100 against 100 is grade 2, while 90 stays at
    // grade 1.
    for (const auto& [real, grade] : {std::pair{90.f, 1}, {100.f, 2}, {130.f, 3}, {200.f, 4}})
        EXPECT_EQ(GetHorseAttributeQuality(100, real), grade);

    SetConfig("BuyHorseSettlementGear", "0.2;0.4;0.6;0.8;1;1.2");
    SetConfig("TalentSettlementGearReduce", "0.2");
    EXPECT_EQ(GetBuyHorseIsLoseMoney(130, 100, 0), std::pair(1, 0));
    EXPECT_EQ(GetBuyHorseIsLoseMoney(90, 100, 0), std::pair(1, 1));
    // The same 90 against 100 slips from gear 1 to gear 2 once the third argument is 1, and the
    // first half of the verdict turns from 1 to 0 with it.
    EXPECT_EQ(GetBuyHorseIsLoseMoney(90, 100, 1), std::pair(0, 2));
    EXPECT_EQ(GetBuyHorseIsLoseMoney(10, 100, 0), std::pair(0, 4));
}

TEST_F(HorseTest, ExperienceStopsAtTheAccountsCapAndRaisesThePrice) {
    SetConfig("HorseLevelPriceCoefficient", "0.25");
    SetConfig("TalentCountPriceCoefficient", "0.25");
    SetConfig("TalentLevelPriceCoefficient", "0.125");
    Edit(Tables::MainLevel.GetMainLevel(1)).HorseMaxLevel = 5;
    // One point more than the step costs must raise the level once and carry the spare point over,
    // not drop it.
    ApiHelper::AddHorseExp(mUID, GetHorseUplevelExp(mHorse->ID, 1) + 1);
    EXPECT_EQ(mHorse->level, 2);
    EXPECT_FLOAT_EQ(mHorse->curExp, 1);

    // A gain far beyond the cap stops at level 5 with nothing left over, and the single point that
    // follows must not start to pile up again.
    ApiHelper::AddHorseExp(mUID, 1e9f);
    ApiHelper::AddHorseExp(mUID, 1);
    EXPECT_EQ(mHorse->level, 5);
    EXPECT_EQ(mHorse->curExp, 0);
    GiveTalents({1, 3});
    // The price is the base 1000, times 1 + 4 * 0.25 for the level, times 1 + 2 * 0.25 + 4 * 0.125
    // for two talents with four levels between them: 1000 * 2 * 2 = 4000.
    EXPECT_EQ(mHorse->price, 4000);
}

TEST_F(HorseTest, ThePreviewOfExperienceIsWhatIsPaid) {
    Edit(Tables::MainLevel.GetMainLevel(1)).HorseMaxLevel = 4;
    const float step = GetHorseUplevelExp(mHorse->ID, 1);
    // A step of zero would make the cases below meaningless, so the test ends here if the table
    // gives one.
    ASSERT_GT(step, 0);
    struct Case {
        int level;
        float exp, gain;
        int levelAfter;
    };
    // In order: one point short of a level, a carried point that remains after levelling, a gain
    // that runs into the cap of 4, and a horse that is already at the cap.
    for (const auto& [level, exp, gain, levelAfter] :
         {Case{1, 0, step - 1, 1}, Case{1, 1, step, 2}, Case{2, 0, 1e9f, 4}, Case{4, 3, step, 4}}) {
        mHorse->level = level;
        mHorse->curExp = exp;
        // The preview has to be taken before the experience is paid. It works from the level and
        // experience passed in, and the payment then has to end on the same two values.
        const HorseExpGain shown = GetHorseExpGain(mHorse->ID, level, exp, gain);
        ApiHelper::AddHorseExp(mUID, gain);
        EXPECT_EQ(shown.level, levelAfter) << level << " + " << gain;
        EXPECT_EQ(mHorse->level, shown.level) << level << " + " << gain;
        EXPECT_FLOAT_EQ(mHorse->curExp, shown.exp) << level << " + " << gain;
        // A horse already at the cap takes nothing, and one that reaches it keeps nothing over.
        EXPECT_FLOAT_EQ(shown.taken, level == 4 ? 0 : gain);
    }
}

TEST_F(HorseTest, ATalentRisesOnlyToItsLastLevel) {
    GiveTalents({1});
    const std::string id = mHorse->talentInfos.front()->talentID;
    // Cutting the list to levels 1 and 2 leaves a single rise from level 1. The second attempt is
    // then refused with the tip that the talent is at its highest level.
    Edit(Tables::Talent.GetTalent(id)).ContainLevel = "1;2";
    EXPECT_EQ(Ask(ApiHelper::UpLevelHorseTalent, mUID, id).code, 0);
    EXPECT_EQ(Ask(ApiHelper::UpLevelHorseTalent, mUID, id).code, 10);
    EXPECT_EQ(mSeen.LastTip(), "天赋已达最大等级");
}

TEST_F(HorseTest, AHorseOnTheShelfFreesItsPlaceAndCannotBeTakenBackOnceSold) {
    // Fills the stable to its last place. Asking with true must then also request the dialog for a
    // full stable, not just answer no.
    while (StableSlotIsEnough())
        GiveHorse();
    EXPECT_FALSE(StableSlotIsEnough(true));
    EXPECT_EQ(mSeen.requests.at(0).key, Constant::HorseSlotMaxDialog);

    ASSERT_EQ(Ask(ApiHelper::PutOnShelf, mUID).code, 0);
    EXPECT_TRUE(StableSlotIsEnough());
    // A horse on the shelf is passed over when the strongest one is looked up, even if its power
    // would win.
    EXPECT_NE(GetMaxFightPowerHorse(), mUID);
    // Once the whole sale time has passed the horse counts as sold, so taking it back is refused.
    Away(Tables::Configs.GetLongDataById("SaleTime"));
    EXPECT_EQ(Ask(ApiHelper::PutOffShelf, mUID).code, 10);

    // With the purse emptied first, the balance is the payment itself. Passing true pays one and a
    // half times the price, and the fraction is dropped: 1001 * 1.5 = 1501.5 becomes 1501. The
    // second sale is refused and adds nothing.
    SetGold(0);
    mHorse->price = 1001;
    EXPECT_EQ(Ask(ApiHelper::SellHorse, mUID, true).code, 0);
    EXPECT_EQ(Ask(ApiHelper::SellHorse, mUID, true).code, 10);
    EXPECT_EQ(Gold(), 1501);
    EXPECT_TRUE(Player().mOnShelfHorseInfos.empty());
}

TEST_F(HorseTest, OnlyAnIdleHorseGoesOnTheShelf) {
    // Returns the tip of the refusal, so that the checks below tell the reasons apart instead of
    // merely seeing a refusal.
    const auto refusal = [&](std::int64_t uid) {
        EXPECT_EQ(Ask(ApiHelper::PutOnShelf, uid).code, ResultCode::kRefused);
        return mSeen.LastTip();
    };
    const MyHorsePtr trainee = GiveHorse(), mate = GiveHorse(), idle = GiveHorse();
    Player().StartTrainHorse({trainee->UID}, true);
    Player().StartBreed(1, mUID, mate->UID, false);
    ASSERT_EQ(Ask(ApiHelper::PutOnShelf, idle->UID).code, ResultCode::kDone);

    // The tips say, in order, that the horse does not exist, is already on the shelf, is being
    // bred (for both parents) and is in training. Each horse is in just one of these states, so no
    // reason can hide another.
    EXPECT_EQ(refusal(5), "不存在的马");
    EXPECT_EQ(refusal(idle->UID), "已经上架了");
    EXPECT_EQ(refusal(mUID), "该马正在培育");
    EXPECT_EQ(refusal(mate->UID), "该马正在培育");
    EXPECT_EQ(refusal(trainee->UID), "该马正在训练");
    EXPECT_EQ(Player().mOnShelfHorseInfos.size(), 1);
    EXPECT_TRUE(HorseIsOnShelf(idle->UID));
}

TEST_F(HorseTest, CareTurnsInjuriesIntoValueThatNeverOverflows) {
    // Two equal values leave the random coefficient no room to vary, which makes the gain exact.
    SetConfig("MaintainRandomCoefficient", "0.5;0.5");
    SetConfig("HorseLevelPriceCoefficient", "1");
    mHorse->price = 8000;
    mHorse->tiredValue = 9;
    mHorse->scarInfos.Set("1", std::make_shared<HorseScarInfo>(HorseScarInfo{.injury = 5}));
    EXPECT_EQ(Ask(ApiHelper::MaintainHorse, mUID, false).number, 8000);
    // Across the two treatments the price rises by 2500, which matches the injury of 5 times 0.5
    // times the base price of 1000. It does not rise twice, because the first treatment uses up
    // the injury.
    EXPECT_EQ(Ask(ApiHelper::MaintainHorse, mUID, false).number, 10500);
    EXPECT_EQ(mHorse->price, 10500);
    EXPECT_FALSE(IsHaveTiredValue(mUID));

    mHorse->level = 5;
    // Repeated care makes the price grow until it no longer fits in 64 bits. It has to stop at the
    // largest value: a wrapped price would be negative and would cost the player gold on the sale.
    for (int care = 0; care < 40; ++care)
        ApiHelper::MaintainHorse(mUID, true);
    GiveHorse(); // so that it is not the last one in the stable
    ApiHelper::PutOnShelf(mUID);
    ApiHelper::SellHorse(mUID, true);
    EXPECT_EQ(Gold(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(HorseTest, HoofExperienceWaitsAtALockedLevel) {
    // Every level costs 100. Levels up to 3 are open to account level 1, and the later ones need
    // account level 2.
    for (const Static_MaintenanceLevel_t& level : Tables::MaintenanceLevel.GetRows()) {
        Edit(&level).BasicsExp = 100;
        Edit(&level).UnlockLevel = level.Level <= 3 ? 1 : 2;
    }
    const auto gain = [](std::int64_t exp) {
        Player().AddHorseHoofExp(exp);
        return std::pair(Player().mHorseHoofLevel, static_cast<int>(Player().mHorseHoofExp));
    };
    // The calls build on each other. 230 pays for levels 2 and 3 and leaves 30. The next 500
    // cannot open level 4, so the bar stops at a full 100 and the rest is lost. Once the account
    // reaches level 2, the million runs through to the last level, where no experience is kept.
    EXPECT_EQ(gain(230), std::pair(3, 30));
    EXPECT_EQ(gain(500), std::pair(3, 100));
    SetAccountLevel(2);
    EXPECT_EQ(gain(1'000'000), std::pair(Tables::MaintenanceLevel.GetLastData()->Level, 0));
}

TEST_F(HorseTest, ATreatmentCountsOnlyItsOwnExperienceAndPlaysItsStepsInOrder) {
    using enum MaintainType;
    HoofCareVisit& visit = HoofCareVisit::Current();
    visit.BeginTreatment(mUID, 1, {Knife, Hammer, Finially});
    const int stroke = HoofCareVisit::ActionExperience(Knife, 2);
    // Experience paid through ApiHelper is also added to the treatment that is under way, which is
    // how the visit knows what it has earned.
    ApiHelper::AddHorseHoofExp(stroke);
    EXPECT_EQ(visit.mHorseHoofAddExp, stroke);

    // Each call removes the step at the head. There are four calls for three steps, so the last
    // one checks that finishing with nothing left does no harm.
    visit.FinishStep();
    EXPECT_EQ(visit.mMaintainNeedExcutes, (std::vector{Hammer, Finially}));
    visit.FinishStep();
    visit.FinishStep();
    visit.FinishStep();
    EXPECT_TRUE(visit.mMaintainNeedExcutes.empty());

    // The visit object outlives a treatment, so beginning another has to clear the earned
    // experience and replace the steps and the level.
    visit.BeginTreatment(mUID, Player().mHorseHoofLevel, {PolishingHorseShoe, Finially});
    EXPECT_EQ(visit.mHorseHoofAddExp, 0);
    EXPECT_EQ(visit.mHorseHoofLevel, Player().mHorseHoofLevel);
    EXPECT_EQ(visit.Head(), PolishingHorseShoe);
}

TEST_F(HorseTest, ATreatmentPlansItsLevelsStepsAndASkipCountsEveryStrokeLeftAtItsFirstScore) {
    using enum MaintainType;
    HoofCareVisit& visit = HoofCareVisit::Current();
    // The returned plan leaves the closing Finially step out, but the visit's own list ends with
    // it. Planning also begins the treatment for the horse, without a separate BeginTreatment
    // call.
    const std::vector<MaintainType> planned = visit.PlanTreatment(mUID);
    EXPECT_EQ(std::ssize(planned), HoofCareVisit::LevelRow()->NumberPlay);
    std::vector<MaintainType> steps = planned;
    steps.push_back(Finially);
    EXPECT_EQ(visit.mMaintainNeedExcutes, steps);
    EXPECT_EQ(visit.mChooseMaintainHorseUid, mUID);

    // What a step is worth: its number of strokes times one score. Here `judged` counts from 0,
    // while the judgement passed to ExperienceLeft counts from 1, so ExperienceLeft(3) goes with
    // index 2.
    const auto worth = [](MaintainType step, size_t judged) {
        const std::vector<int> scores = Tables::Maintenance.GetScores(step);
        return std::int64_t{Tables::Maintenance.GetData(static_cast<int>(step))->ExcuteCount} * scores.at(judged);
    };
    visit.BeginTreatment(mUID, 1, {Knife, Hammer, Finially});
    EXPECT_EQ(visit.ExperienceLeft(1), worth(Knife, 0) + worth(Hammer, 0));
    EXPECT_EQ(visit.ExperienceLeft(3), worth(Knife, 2) + worth(Hammer, 2));
    EXPECT_EQ(visit.ExperienceLeft(99), 0) << "a judgement without a score";
    visit.FinishStep();
    EXPECT_EQ(visit.ExperienceLeft(1), worth(Hammer, 0));
    visit.FinishStep();
    EXPECT_EQ(visit.ExperienceLeft(1), 0) << "the finish is worth nothing";
    visit.FinishStep();
    EXPECT_EQ(visit.Head(), None);
}

TEST_F(HorseTest, ATreatmentDecidesEachStepsBarItsStrokesAndWhatEachEarns) {
    using enum MaintainType;
    HoofCareVisit& visit = HoofCareVisit::Current();
    visit.BeginTreatment(mUID, 1, {Hammer, Finially});
    const std::pair<MaintainType, int> fixed[] = {
        {ChoppingStrangeHorseShoe, 1}, {SlenderHorseShoe, 6}, {Nail, 4},    {PryOffHorseHoof, 4}, {Knife, 6},
        {PolishingHorseShoe, 1},       {Hammer, 4},           {Finially, 0}};
    // Drawing also stores the count, and ActionCount only reads it back. These steps have a fixed
    // number of strokes, so the two must agree.
    for (const auto& [step, actions] : fixed) {
        EXPECT_EQ(visit.DrawActionCount(step), actions) << static_cast<int>(step);
        EXPECT_EQ(visit.ActionCount(step), actions) << static_cast<int>(step);
    }
    EXPECT_EQ(visit.ActionCount(RemoveNails), 0) << "not drawn yet";
    std::set<int> nails, wounds;
    // The counts of these two steps are random. With 200 draws it is practically certain that each
    // of the three possible values turns up, so the sets can be compared exactly.
    for (int draw = 0; draw < 200; ++draw) {
        nails.insert(visit.DrawActionCount(RemoveNails));
        const int drawn = visit.DrawActionCount(SmearTheWound);
        wounds.insert(drawn);
        EXPECT_EQ(visit.ActionCount(SmearTheWound), drawn) << "kept for the rest of the treatment";
    }
    EXPECT_EQ(nails, (std::set{2, 3, 4}));
    EXPECT_EQ(wounds, (std::set{1, 2, 3}));
    visit.BeginTreatment(mUID, 1, {Hammer, Finially});
    EXPECT_EQ(visit.ActionCount(SmearTheWound), 0) << "a new treatment draws its own";

    const std::vector<int> scores = Tables::Maintenance.GetScores(Hammer);
    // Judgements run from 1 to 3 and map to the scores at index 0 to 2. Values on either side earn
    // nothing instead of reading outside the list.
    for (const int judged : {1, 2, 3})
        EXPECT_EQ(HoofCareVisit::ActionExperience(Hammer, judged), scores.at(static_cast<size_t>(judged - 1)));
    EXPECT_EQ(HoofCareVisit::ActionExperience(Hammer, 0), 0);
    EXPECT_EQ(HoofCareVisit::ActionExperience(Hammer, 4), 0);
    EXPECT_EQ(HoofCareVisit::ActionExperience(Finially, 1), 0) << "the finish has no row";

    auto& level = Edit(HoofCareVisit::LevelRow());
    // A chance of 0 must never show the bar, and one above 1 cannot miss. That takes luck out of
    // the checks, so Knife and PolishingHorseShoe are shown to hide it even at that chance.
    level.QteProbability = 0;
    for (int start = 0; start < 50; ++start)
        EXPECT_FALSE(HoofCareVisit::ShowsBar(Hammer));
    level.QteProbability = 1.5f;
    EXPECT_TRUE(HoofCareVisit::ShowsBar(Hammer));
    EXPECT_FALSE(HoofCareVisit::ShowsBar(Knife)) << "the knife's slices are cut with the bar hidden";
    EXPECT_FALSE(HoofCareVisit::ShowsBar(PolishingHorseShoe));

    auto& hammer = Edit(Tables::Maintenance.GetData(static_cast<int>(Hammer)));
    hammer.QteSliderSpeed = "300;420;560";
    hammer.QteJudgementZoneLength = "1.2;1;0.8";
    // Weights pair with the values by position. All the weight is on the second speed, so 420 is
    // drawn each time. For the lengths it is on the third, so the middle length of 1 must not
    // appear.
    level.QteSliderSpeedWeight = "0;5;0";
    level.QteJudgementZoneLengthWeight = "0;0;5";
    for (int start = 0; start < 20; ++start) {
        const std::optional<CareBarTuning> drawn = HoofCareVisit::DrawBarTuning(Hammer);
        ASSERT_TRUE(drawn.has_value());
        const CareBarTuning tuning = drawn.value_or(CareBarTuning{});
        EXPECT_EQ(tuning.speed, 420);
        // A draw of 0 takes the first length, whatever its weight.
        for (const float zone : {tuning.commonZone, tuning.goodZone})
            EXPECT_TRUE(zone == 0.8f || zone == 1.2f) << zone;
    }
    // Weights that do not fit their lists: the fourth place has no speed among the three, and two
    // weights cannot cover three lengths. Both give 0 instead of reading past the end.
    level.QteSliderSpeedWeight = "0;0;0;5";
    level.QteJudgementZoneLengthWeight = "1;1";
    const std::optional<CareBarTuning> drawnOdd = HoofCareVisit::DrawBarTuning(Hammer);
    ASSERT_TRUE(drawnOdd.has_value());
    const CareBarTuning odd = drawnOdd.value_or(CareBarTuning{.speed = -1});
    EXPECT_EQ(odd.speed, 0) << "a speed that the step does not list";
    EXPECT_EQ(odd.commonZone, 0) << "weights that do not match the lengths";
    EXPECT_EQ(odd.goodZone, 0);
    EXPECT_FALSE(HoofCareVisit::DrawBarTuning(Finially)) << "a step without a row keeps the bar as it was";
}

TEST_F(HorseTest, PrizeHorsesMatchThePlayersProgressAndRepeatNoTalent) {
    SetAccountLevel(12);
    // The order matters, because the first two prizes are checked by index at the end. The rows of
    // the reward table follow them.
    std::vector<HorsePtr> prizes{GetLettoryRewardHorse(), GetTainAdsRewardHorse(3)};
    for (const Static_HorseReward_t& reward : Tables::HorseReward.GetRows())
        prizes.push_back(GetRewardHorseInfo(reward.HorseRewardId));
    for (const HorsePtr& prize : prizes) {
        ASSERT_TRUE(prize);
        const rules::HorseRows rows(prize->ID);
        const std::vector<std::string> talents = rules::TalentIDs(prize->talentInfos);
        // An exotic prize takes the best quality that the player's racetracks have unlocked, while
        // an ordinary one keeps the quality from its own row.
        EXPECT_EQ(prize->quality, rows.IsExotic() ? GetUnlockRacetrackMaxQuality() : rows.horse->Quality);
        // A set drops repeats, so equal sizes mean that no talent was given twice.
        EXPECT_EQ(std::set(talents.begin(), talents.end()).size(), talents.size());
        EXPECT_GT(GetHorseAllZiZhi(prize), 0);
    }
    EXPECT_EQ(rules::HorseRows(prizes[0]->ID).species->Heterogeneous, SpeciesKind::kDivine);
    EXPECT_EQ(GetHorseQuality(prizes[1]->ID), 11);
    EXPECT_TRUE(ApiHelper::UpdateGoods(GoodsType::Horse, "unknown", 1).empty());
}

} // namespace
} // namespace paddock
