/*
 * Checks the numbers behind a runner: how attributes combine, when a talent fires and what it
 * changes, how skill assets find their template and execution, and which values a range contains.
 * The talent tests rewrite a copied table row that the talent reads through a pointer, send the
 * cheer event and advance the runner's own update to let buffs and cool-downs pass. No scene is
 * needed, because the runner reports fixed race values and records what reaches it.
 */
#include <gmock/gmock.h>

#include "battle/skills/BattleSkillExecution.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/RaceRunner.h"
#include "combat/Range.h"
#include "combat/skills/SkillConfigBase.h"
#include "combat/skills/SkillDataObject.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

using enum AttributeType;
using testing::ElementsAre;

// A runner whose rank, progress and speed share are constants, so conditions have known values to
// measure. Stamina and dash changes are recorded and not applied.
struct Runner final : BattleUnitObjectData, RaceRunner {
    Runner() { Init(); }

    int CurRank() const override { return rank; }
    float CurRaceProgress() const override { return 0.75f; }
    float GetCurSpeedPercentage() override { return 0.5f; }
    void RecoverCurPowerByPercent(float share) override { recovered += share; }
    void ChangeCurSpeedByDash(float change) override { dashChanges.push_back(change); }
    void OnColliderTrackPoint(int) override {}

    float Value(AttributeType key) const { return mAttributeComponent.GetAbilityByType(key); }

    int rank = 3;
    float recovered = 0;
    std::vector<float> dashChanges;
};

/// A runner with one talent, whose row the test may rewrite: a cheer makes it 5 faster, or 7 at level 2, for 2 seconds.
class TalentsTest : public FarmTest {
protected:
    TalentsTest() {
        mRow.CanTriggerNum = "2";
        mRow.CoolDown = "4";
        mRow.EffectType = "1";
        mRow.AttributeType = "101";
        mRow.EffectNum = "5;7";
        mRow.Duration = "2;2";
        // The talent now reads the test's row instead of the shared table. Changes to mRow take
        // effect at once, and no other test sees them.
        mTalent->mSkillData = &mRow;
        mTalent->mTriggerType = EventTriggerBaseType::Cheer;
    }

    void Cheer() { mRunner.mEventComponent.TriggerEvent(EventTriggerBaseType::Cheer); }

    // Declared before the runner and the talent, so it is destroyed after them and the talent's
    // pointer to it stays valid.
    Static_Talent_t mRow = *Tables::Talent.GetTalent("1001");
    Runner mRunner;
    // Level 2 makes the talent read the second entry of lists such as "5;7".
    std::shared_ptr<BattleSkillData> mTalent = mRunner.AddSkillById("1001", 2);
};

TEST(BattleAttributes, CombineTheirFivePartsAndIgnoreOtherKeys) {
    battle::AttributeComponent attributes;
    attributes.Init();
    int codes = 0;
    // Tries every code below Max and counts those that start at 10. Codes that name no attribute
    // read 0 and do not count.
    for (int code = 0; code < static_cast<int>(Max); ++code)
        codes += attributes.GetAbilityByType(static_cast<AttributeType>(code)) == 10;
    EXPECT_EQ(codes, 34);

    // The parts combine as ((7 + 1) × 2 + 4) × 0.5 = 10, so the two percentages are plain factors.
    // The base stays readable on its own as 7.
    attributes.SetAbilityByType(MaxLineSpeed, 7);
    attributes.ChangeFixedAbilityByType(MaxLineSpeed, 1);
    attributes.SetPercentAbilityByType(MaxLineSpeed, 2);
    attributes.ChangeAbilityByType(MaxLineSpeedFinalAdd, 4);
    attributes.SetAbilityByType(MaxLineSpeedFinalPct, 0.5f);
    EXPECT_EQ(attributes.GetAbilityByType(MaxLineSpeed), 10);
    EXPECT_EQ(attributes.GetAbilityByType(MaxLineSpeedBase), 7);

    // Writing to an unknown key is ignored without an error: it reads back 0 and leaves the real
    // attributes untouched.
    for (const int key : {10000, 10100, 10106, 102, -5}) {
        attributes.SetAbilityByType(static_cast<AttributeType>(key), 3);
        EXPECT_EQ(attributes.GetAbilityByType(static_cast<AttributeType>(key)), 0) << key;
    }
    EXPECT_EQ(attributes.GetAbilityByType(Speed), 10);
}

TEST_F(TalentsTest, FiresOnItsTriggerUntilItsUsesAreSpent) {
    mRunner.mEventComponent.TriggerEvent(EventTriggerBaseType::RankUp);
    EXPECT_EQ(mRunner.Value(Speed), 10);

    Cheer();
    mRunner.BattleUpdate(1);
    // The second cheer falls into the cool-down of 4 seconds. It is ignored, so the speed is 10 +
    // 7 and not 10 + 14, and no use is spent. The cool-down share is the part already over, 1 of 4
    // seconds.
    Cheer();
    EXPECT_EQ(mRunner.Value(Speed), 17);
    EXPECT_EQ(mTalent->GetCoolDownPct(), 0.25f);
    EXPECT_EQ(mTalent->GetCanUseNumString(), "1/2");

    mRunner.BattleUpdate(1);
    EXPECT_EQ(mRunner.Value(Speed), 10);

    // Five seconds outlast the cool-down each time, so the limit of two uses is all that can stop
    // the later cheers.
    for (int i = 0; i < 3; ++i) {
        mRunner.BattleUpdate(5);
        Cheer();
    }
    EXPECT_EQ(mTalent->mAlreadyTriggerNum, 2);
    EXPECT_TRUE(mTalent->IsNotHaveCanUseNum());
}

// Each case goes into both condition slots, because the slots do not accept the same comparisons:
// kind "3" with comparison "4" passes in the first and fails in the second. Thresholds are picked
// by level, and a list with a single entry also serves level 2. The talent can be used only if
// both slots pass.
TEST_F(TalentsTest, ConditionsMeasureTheRunner) {
    struct Case {
        std::string kind, comparison, thresholds;
        bool asFirst, asSecond;
    };
    const Case cases[] = {
        {"0", "0", "", true, true},        {"3", "2", "9;3", false, false},    {"3", "2", "1;4", true, true},
        {"3", "3", "3", true, true},       {"3", "4", "3;3", true, false},     {"6", "1", "0.9;0.4", true, true},
        {"8", "5", "0;0.25", true, false}, {"8", "1", "0;0.25", false, false}, {"3", "0", "3;3", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.comparison + " " + c.thresholds);
        mRow.TriggerCondition1 = mRow.TriggerCondition2 = c.kind;
        mRow.TriggerConditionoperator1 = mRow.TriggerConditionoperator2 = c.comparison;
        mRow.TriggerConditionNum1 = mRow.TriggerConditionNum2 = c.thresholds;
        EXPECT_EQ(mTalent->IsTriggerCondition1(), c.asFirst);
        EXPECT_EQ(mTalent->IsTriggerCondition2(), c.asSecond);
        EXPECT_EQ(mTalent->CanUse(), c.asFirst && c.asSecond);
    }
}

TEST_F(TalentsTest, StaminaAndDashReachTheRunner) {
    mRow.EffectType = "2";
    mRow.EffectNum = "0.1;0.25";
    Cheer();
    EXPECT_EQ(mRunner.recovered, 0.25f);

    // A duration of 0 means that the buff has no end: it is still there after 1000 seconds. The
    // 0.5 is added to a factor that starts at 1, giving 10 × 1.5 = 15.
    mRunner.AddBuffDataByValue(DashAdditionValue, 0.5f, 0);
    mRunner.AddBuffDataByValue(SpeedPct, 0.5f, 0);
    mRunner.BattleUpdate(1000);
    EXPECT_EQ(mRunner.Value(Speed), 15);

    mRunner.RomoveAllBuffData();
    EXPECT_EQ(mRunner.Value(Speed), 10);
    // Removing the buffs passes the dash bonus back with its sign turned, so the runner's changes
    // add up to 0.
    EXPECT_THAT(mRunner.dashChanges, ElementsAre(0.5f, -0.5f));
    EXPECT_THROW(mRunner.AddSkillById("no such talent", 1), std::invalid_argument);
}

struct Kick : SkillConfigBase {};
struct HighKick final : Kick {};
struct Neigh final : SkillConfigBase {};
struct KickExecution final : BattleSkillExecution {};

// The registration runs while the program's globals are initialised, before any test starts. The
// && makes the second call depend on the success of the first.
[[maybe_unused]] const bool kRegistered = SkillAttribute::Register<Kick, KickExecution>("kick", -1) &&
                                          SkillAttribute::Register<Neigh, BattleExecution>("neigh", -2);

TEST(SkillAssets, ChooseTheirTemplateByLabel) {
    const std::vector<std::string> labels = SkillDataObject::SkillTypeSelect();
    // The labels are sorted by the number given at registration and not by the order of the calls,
    // so -2 comes before -1.
    EXPECT_THAT(std::span(labels).first(2), ElementsAre("neigh", "kick"));

    SkillDataObject skill;
    skill.CreateSkillConfig();
    EXPECT_FALSE(skill.SkillTemplateConfig);

    skill.SkillTypeName = "kick";
    skill.CreateSkillConfig();
    const auto kick = skill.SkillTemplateConfig;
    // Creating the same type again keeps the existing template, and so does the failed attempt
    // with an unknown label: the pointer taken above must still match afterwards. A different
    // known label replaces it.
    skill.CreateSkillConfig();
    skill.SkillTypeName = "gallop";
    EXPECT_THROW(skill.CreateSkillConfig(), std::invalid_argument);
    EXPECT_EQ(skill.SkillTemplateConfig, kick);

    skill.SkillTypeName = "neigh";
    skill.CreateSkillConfig();
    EXPECT_TRUE(std::dynamic_pointer_cast<Neigh>(skill.SkillTemplateConfig));
}

TEST(SkillAssets, AreCastByTheClassThatTheirTemplateNames) {
    const auto asset = std::make_shared<SkillDataObject>();
    BattleSkillData skill;
    skill.mSkillId = "Hoof";
    skill.mLevel = 3;
    skill.mSkillDataConfig = asset;

    asset->SkillTemplateConfig = std::make_shared<Kick>();
    const auto cast = skill.CreateExecution();
    EXPECT_TRUE(std::dynamic_pointer_cast<KickExecution>(cast));
    EXPECT_EQ(cast->mSkillConfig->Name, "Hoof");
    EXPECT_EQ(cast->mSkillLevel, 3);

    // The template's exact class is looked up. Deriving from a registered class is not enough, so
    // HighKick does not fall back to the execution of Kick.
    asset->SkillTemplateConfig = std::make_shared<HighKick>();
    EXPECT_THROW(skill.CreateExecution(), std::logic_error);
    // Neigh is registered, but with a plain BattleExecution and not a BattleSkillExecution, and
    // that is refused as well.
    asset->SkillTemplateConfig = std::make_shared<Neigh>();
    EXPECT_THROW(skill.CreateExecution(), std::logic_error);
}

// Both ends belong to the range. Reversed ends are not swapped, so such a range contains nothing,
// not even a value between them.
TEST(Ranges, AreClosed) {
    EXPECT_TRUE((Range{1, 2}.ContainValue(2)));
    EXPECT_FALSE((Range{2, 1}.ContainValue(1.5f)));
    EXPECT_TRUE(Range::Max.ContainValue(-3e38f));
}

} // namespace
} // namespace paddock
