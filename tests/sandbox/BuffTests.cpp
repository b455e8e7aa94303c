/*
 * Attaches buffs to one unit of a started battle and checks their statuses, attribute changes,
 * event lists and end times. A test builds an asset with Buff, turns it into a live entity with
 * Attach, and moves time by hand with Tick, which updates the root entity in steps of 0.1 s.
 * TallyAbility reads a static clock that Tick advances beside the root; it outlives a test, so
 * whoever relies on it must zero it first.
 */
#include <gmock/gmock.h>

#include "combat/actions/EventData.h"
#include "combat/actions/EventExecution.h"
#include "combat/assets/BuffDataObject.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/buffs/BuffAbilityEntity.h"
#include "combat/buffs/BuffExpandAbility.h"
#include "combat/entities/MasterEntity.h"
#include "combat/units/UnitEntity.h"
#include "support/CombatSandbox.h"
#include "support/EngineTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

/// An expand ability that counts the events that reach it.
class Tally final : public BuffExpandAbilityConfigBase {
    DESCRIBE(Tally, BuffExpandAbilityConfigBase)
};

class TallyAbility final : public BuffExpandAbilityEntity {
public:
    void ExecEventHandler(std::string_view, TriggerDataBase*) override { times.push_back(MasterTime()); }
    static float MasterTime() { return sTime; }

    std::vector<float> times;
    static inline float sTime = 0;
};

// The registration pairs the asset type with its entity type, which is why a Tally in an asset's
// list comes out as a TallyAbility. It runs as the initializer of a constant, before any test.
REGISTER_CLASS(Tally)
[[maybe_unused]] const bool kTally = BuffAttribute::Register<Tally, TallyAbility>("计数", 0);

// The time is in seconds. A buff given 0 has no end, and the default of -1 does not run out during
// these tests either.
std::shared_ptr<BuffDataObject> Buff(StatusType status = StatusType::None, float lasts = -1) {
    auto buff = std::make_shared<BuffDataObject>();
    buff->Name = "test";
    buff->StatusType = status;
    buff->DefaultContinueTime = lasts;
    return buff;
}

/// Buffs on one unit of a running battle, stepped a tenth of a second at a time.
class BuffTest : public EngineTest {
protected:
    // The frame must come before front() is read, since the list has to hold the unit by then and
    // front() of an empty list is undefined.
    BuffTest() {
        mBattle.AddUnit(std::make_shared<UnitDataObject>(), GroupType::SelfTeam, {});
        mEngine.Step();
        mUnit = mBattle.Context().mSelfTeamList.front();
        mBattle.Context().StartBattle();
    }

    // The reference is still read after the buff has ended: the tests look at IsDisposed through
    // it.
    BuffAbilityEntity& Attach(const std::shared_ptr<BuffDataObject>& asset) {
        auto* buff = static_cast<BuffAbilityEntity*>(mUnit->AttachBuffAbility(asset));
        buff->ActivateAbility();
        return *buff;
    }

    // The clock moves after the update, so an event triggered between two calls is stamped with
    // the full time played.
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            MasterEntity::Instance()->Update(0.1f);
            TallyAbility::sTime += 0.1f;
        }
    }

    int Count(StatusType status) const { return mUnit->StatusCount(status); }
    int Attribute(AttributeType type) const { return mUnit->mAttributeComponent->GetByKey(type); }

    SandboxBattle mBattle;
    UnitEntity* mUnit = nullptr;
};

TEST_F(BuffTest, StatusesAreCountedSoThatEachBuffLiftsOnlyItsOwn) {
    // The first buff adds one to both of its statuses and the second adds one to Stun, giving 2.
    // Destroying the first leaves Stun at 1 and MoveForbid at 0, so the unit may move again.
    BuffAbilityEntity& first = Attach(Buff(StatusType::Stun | StatusType::MoveForbid));
    BuffAbilityEntity& second = Attach(Buff(StatusType::Stun));
    EXPECT_EQ(Count(StatusType::Stun), 2);
    EXPECT_FALSE(mUnit->mIsEnableMove());
    EXPECT_EQ(Count(StatusType::SkillForbid), 0);
    Entity::Destroy(&first);
    EXPECT_EQ(Count(StatusType::Stun), 1);
    EXPECT_TRUE(mUnit->mIsEnableMove());
    second.EndAbility();
    // Ending twice must take the status away once; otherwise the count would drop below zero.
    second.EndAbility();
    EXPECT_EQ(Count(StatusType::Stun), 0);
}

TEST_F(BuffTest, AttributeChangesAreUndoneWhateverElseChangedMeanwhile) {
    auto asset = Buff();
    asset->AttributeModifyList = {{AttributeType::MaxHPAdd, OperatorType::Increase, 10},
                                  {AttributeType::AttackPowerAdd, OperatorType::Reduce, 3},
                                  {AttributeType::MoveSpeedAdd, OperatorType::Multiply, 2}};
    BuffAbilityEntity& buff = Attach(asset);
    EXPECT_EQ(Attribute(AttributeType::MaxHPAdd), 10);
    EXPECT_EQ(Attribute(AttributeType::AttackPowerAdd), -3);
    EXPECT_EQ(Attribute(AttributeType::MoveSpeedAdd), 0);
    // The buff takes back its own 10 rather than restoring the value it found: 25 - 10 = 15, not
    // 0.
    mUnit->mAttributeComponent->Set(AttributeType::MaxHPAdd, 25);
    Entity::Destroy(&buff);
    EXPECT_EQ(Attribute(AttributeType::MaxHPAdd), 15);
    EXPECT_EQ(Attribute(AttributeType::AttackPowerAdd), 0);
    EXPECT_TRUE(mUnit->mBuffList.empty());
}

TEST_F(BuffTest, ATimedBuffEndsOnTheUpdateThatUsesUpItsTime) {
    // The checks stand at 0.2 s and 0.4 s, on either side of the limit, because three steps of
    // 0.1f need not add up to exactly 0.3f.
    BuffAbilityEntity& timed = Attach(Buff(StatusType::Stun, 0.3f));
    BuffAbilityEntity& lasting = Attach(Buff(StatusType::Stun, 0));
    Tick(2);
    EXPECT_FALSE(timed.IsDisposed);
    Tick(2);
    EXPECT_TRUE(timed.IsDisposed);
    EXPECT_FALSE(lasting.IsDisposed);
    EXPECT_EQ(Count(StatusType::Stun), 1);
}

TEST_F(BuffTest, ListsRunAtOnceOrEachIntervalUntilTheBuffEnds) {
    // The odd 0.05 keeps the end off the tick grid: after 31 ticks, 3.1 s have passed and the buff
    // is over.
    auto asset = Buff(StatusType::None, 3.05f);
    auto now = std::make_shared<EventData>(ActionExcutionReason::Buff);
    auto every = std::make_shared<EventData>(ActionExcutionReason::Buff);
    every->EventExecType = EventExecType::Interval;
    every->ExecInterval = 1;
    asset->EventDataList = {now, every};
    BuffAbilityEntity& buff = Attach(asset);
    const auto runs = [&] {
        int count = 0;
        for (Entity* child : buff.Children())
            count += dynamic_cast<EventExecution*>(child) != nullptr;
        return count;
    };
    // Empty lists end at their first update, so each run shows for one tick.
    EXPECT_EQ(runs(), 1);
    // Ten ticks make one interval. By now the run counted after Attach is gone, and the one seen
    // here belongs to the repeating list.
    Tick(10);
    EXPECT_EQ(runs(), 1);
    Tick(10);
    EXPECT_EQ(runs(), 1);
    Tick(11);
    EXPECT_TRUE(buff.IsDisposed);
}

TEST_F(BuffTest, AnExpandAbilityHearsEventsNoMoreOftenThanItsInterval) {
    auto tally = std::make_shared<Tally>();
    tally->mTriggerIntervalTime = 2;
    auto asset = Buff();
    asset->BuffExpandAbilityList = {tally};
    BuffAbilityEntity& buff = Attach(asset);
    auto* ability = static_cast<TallyAbility*>(buff.mBuffExpandAbilityList.front());
    mUnit->mEventComponent->AddListener("PostReceiveDamage", ability);
    TallyAbility::sTime = 0;
    // The targets are 0, 1 and 2.5 s, reached by 0, 10 and 15 ticks; adding 0.5 rounds away the
    // drift of the summed clock. The event at 1 s falls within 2 s of the first and is dropped, so
    // the times kept are 0 and 2.5.
    for (int tenths : {0, 10, 25}) {
        Tick(tenths - static_cast<int>(TallyAbility::sTime * 10 + 0.5f));
        mUnit->TriggerEvent(EventTriggerType::PostReceiveDamage, nullptr);
    }
    ASSERT_EQ(ability->times.size(), 2u);
    EXPECT_NEAR(ability->times[1], 2.5f, 1e-3f);
    Entity::Destroy(&buff);
    EXPECT_TRUE(ability->IsDisposed);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
