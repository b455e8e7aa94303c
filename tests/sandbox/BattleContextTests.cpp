/*
 * Builds small battles out of plain units and checks what the battle context lists, announces and
 * finds. A test places units through the fixture, starts the battle where the rule depends on its
 * running, removes units or searches among them, and compares the outcome. Listeners write each
 * announcement as text into one shared list, so a single comparison covers both which events came
 * and in what order.
 */
#include <gmock/gmock.h>

#include "combat/assets/UnitDataObject.h"
#include "combat/skills/DamageRangeConfig.h"
#include "combat/units/UnitEntity.h"
#include "support/CombatSandbox.h"
#include "support/EngineTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A view without a body, so that distances run between centres.
class GroundView final : public UnitViewBase {
public:
    float GetRaduis() const override { return 0; }
};

/// A battle of plain units, with what it announces written down.
class BattleContextTest : public EngineTest {
protected:
    BattleContextTest() {
        mContext.OnUnitDead.Add([this](UnitEntity*) { mHeard.push_back("dead"); });
        // The status is read inside the handler, so the text shows what the battle was at the
        // moment of the announcement and not what it became later.
        mContext.OnSelfClear.Add(
            [this] { mHeard.push_back(std::string("self clear, ") + EnumName(mContext.mGameStatus)); });
        mContext.OnEnemyClear.Add([this] { mHeard.push_back("enemy clear"); });
    }

    // Adds one unit and steps the engine once before taking the entity from its view. `group` may
    // combine several teams. The returned reference is what the tests compare by address.
    UnitEntity& Add(GroupType group, Vec3 at = {}) {
        auto& view = mBattle.AddUnit<GroundView>(std::make_shared<UnitDataObject>(), group, at);
        mEngine.Step();
        return *view.mUnitEntity;
    }

    /// A unit standing at `degrees` round the origin, `distance` away. Directions turn on the flat plane: 0 is up
    /// (+y) and angles grow anticlockwise.
    UnitEntity& AddAt(GroupType group, float degrees, float distance = 2) {
        // With the default distance of 2, 90 degrees gives (-2, 0), to the left, while 10 and 350
        // degrees give about (-0.35, 1.97) and (0.35, 1.97), mirrored about the up axis.
        const float radians = degrees * 3.14159265f / 180;
        return Add(group, {-std::sin(radians) * distance, std::cos(radians) * distance, 0});
    }

    // Has to stay ahead of `mContext`, which is bound to this battle's context, because members
    // are initialised in the order of their declaration.
    SandboxBattle mBattle;
    BattleContext& mContext = mBattle.Context();
    std::vector<std::string> mHeard;
};

TEST_F(BattleContextTest, OnlyUnitsOfExactlyOneTeamAreListed) {
    UnitEntity& self = Add(GroupType::SelfTeam);
    UnitEntity& enemy = Add(GroupType::EnemyTeam);
    Add(GroupType::SelfTeam | GroupType::EnemyTeam);
    Add(GroupType::NeutralTeam);
    // The matcher wants exactly these elements, so the unit of both teams and the neutral one are
    // shown to be in neither list.
    EXPECT_THAT(mContext.mSelfTeamList, ElementsAre(&self));
    EXPECT_THAT(mContext.mEnemyTeamList, ElementsAre(&enemy));
}

TEST_F(BattleContextTest, ClearingTheOwnTeamEndsTheBattleBeforeItIsAnnounced) {
    UnitEntity& self = Add(GroupType::SelfTeam);
    UnitEntity& enemy = Add(GroupType::EnemyTeam);
    mContext.StartBattle();
    mContext.RemoveUnitEntity(&self);
    // "GameOver" inside the text proves that the status had already changed when the listener ran.
    EXPECT_THAT(mHeard, ElementsAre("dead", "self clear, GameOver"));
    mContext.RemoveUnitEntity(&enemy);
    // The last enemy goes after the battle is over. The count stays at 2, so neither its death nor
    // the clearing of its side is announced.
    EXPECT_EQ(mHeard.size(), 2u);
}

TEST_F(BattleContextTest, ClearingTheEnemiesIsAnnouncedAndTheBattleRunsOn) {
    Add(GroupType::SelfTeam);
    UnitEntity& enemy = Add(GroupType::EnemyTeam);
    mContext.StartBattle();
    mContext.RemoveUnitEntity(&enemy);
    EXPECT_THAT(mHeard, ElementsAre("dead", "enemy clear"));
    EXPECT_EQ(mContext.mGameStatus, BattleStatus::Running);
}

TEST_F(BattleContextTest, WhilePausedRemovalsAreSilentAndNoTimePasses) {
    UnitEntity& self = Add(GroupType::SelfTeam);
    // The unit has one second to live. The two seconds played during the pause would use that up
    // if its time were still running.
    self.mLeftTime = 1;
    mContext.StartBattle();
    mContext.PasueBattle();
    mEngine.Play(2);
    EXPECT_FALSE(self.mIsDestorying);
    // The unit is read again further down, so this test relies on removal from the context leaving
    // the entity itself alive and still counting its time.
    mContext.RemoveUnitEntity(&self);
    EXPECT_THAT(mHeard, IsEmpty());
    mContext.ResumeBattle();
    // Slightly more than the whole second, since nothing was taken from it during the pause.
    mEngine.Play(1.1f);
    EXPECT_TRUE(self.mIsDestorying);
}

TEST_F(BattleContextTest, AFriendSearchWithNoRangeFindsTheAskerItself) {
    UnitEntity& self = Add(GroupType::SelfTeam, {0, 0, 0});
    Add(GroupType::SelfTeam, {1, 0, 0});
    EXPECT_EQ(mContext.FindNearFriend(&self, {0, 0}), &self);
    // The other friend stands one unit away and within 5, yet the asker wins, being at distance 0
    // from itself. A caller that wants somebody else has to rule out the asker.
    EXPECT_EQ(mContext.FindNearFriend(&self, {0, 5}), &self);
    EXPECT_EQ(mContext.FindNearEnemy(&self, {0, 0}), nullptr);
}

TEST_F(BattleContextTest, AreasTakeTheUnitsWithinThemAsSeenFromTheAttacker) {
    // 350 and 10 degrees lie on either side of the wrap at 0, so a sector that compared raw angles
    // would lose one of them.
    UnitEntity& at350 = AddAt(GroupType::EnemyTeam, 350);
    UnitEntity& at10 = AddAt(GroupType::EnemyTeam, 10);
    UnitEntity& at90 = AddAt(GroupType::EnemyTeam, 90);
    UnitEntity& friendAt0 = AddAt(GroupType::SelfTeam, 0);
    DamageRangeConfig area;
    // Every unit stands 2 away, well within 5, so only the shape, the angle and the groups decide
    // who is taken.
    area.mMaxRange = 5;
    struct Case {
        DamageRangeType type;
        float angle;
        float rotation;
        GroupType affect;
        GroupType attacker;
        // Compared as a whole vector, so order counts: the expected units stand in the order in
        // which they were added.
        std::vector<UnitEntity*> taken;
    };
    // A sector of 90 degrees at rotation 0 reaches 45 to each side of up. 350 and 10 are each 10
    // degrees off and fall inside, 90 falls outside. The single area takes just the given unit,
    // and only if its group fits: `at90` is an enemy of the attacker, so asking for the attacker's
    // own side yields nothing.
    const Case cases[] = {
        {DamageRangeType::Sector, 90, 0, GroupType::EnemyTeam, GroupType::SelfTeam, {&at350, &at10}},
        {DamageRangeType::Sector, 360, 0, GroupType::EnemyTeam, GroupType::SelfTeam, {&at350, &at10, &at90}},
        {DamageRangeType::Circle, 0, 0, GroupType::EnemyTeam, GroupType::SelfTeam, {&at350, &at10, &at90}},
        // An enemy attacker's "enemies" are the player's side.
        {DamageRangeType::Circle, 0, 0, GroupType::EnemyTeam, GroupType::EnemyTeam, {&friendAt0}},
        {DamageRangeType::Single, 0, 0, GroupType::SelfTeam, GroupType::SelfTeam, {}},
        {DamageRangeType::Single, 0, 0, GroupType::EnemyTeam, GroupType::SelfTeam, {&at90}},
    };
    for (const Case& c : cases) {
        area.mDamageRangeType = c.type;
        area.mAngel = c.angle;
        EXPECT_EQ(mContext.GetTargetUnits(area, &at90, {}, c.rotation, c.affect, c.attacker), c.taken)
            << EnumName(c.type) << " " << c.angle;
    }
}

} // namespace
} // namespace paddock::inline Velmo::Combat
