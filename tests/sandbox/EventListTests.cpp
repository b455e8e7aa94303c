/*
 * Runs action lists through EventExecution with only a root entity, a clock and a log, without a
 * battle or engine frames. A test composes a list from Act, Mark, Jump and Delay, starts it with
 * Begin and moves time with Tick. Each Note appends its name to gRan as it runs, and the tests
 * compare that record with the order they expect. The fixture clears it and creates the root
 * before a list can begin.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "combat/actions/ActionBase.h"
#include "combat/actions/ActionExecutionEntity.h"
#include "combat/actions/EventData.h"
#include "combat/actions/EventExecution.h"
#include "combat/entities/MasterEntity.h"
#include "engine/core/Clock.h"
#include "support/LogWatch.h"

namespace paddock::inline Velmo::Combat {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Global because the executions are created through the registration and hold no pointer to the
// fixture.
std::vector<std::string> gRan;

/// An action that notes its name when it runs, and ends at once or after a while.
class Note final : public ActionBase {
public:
    using ActionBase::ActionBase;
    std::string mName;
    float mLasts = 0;

    DESCRIBE(Note, ActionBase, mName, mLasts)
};

class NoteExecution final : public ActionExecutionEntity {
public:
    void Executing() override {
        // The cast gives null for any other action type and is not checked, so this execution must
        // be registered for Note alone.
        const auto note = std::dynamic_pointer_cast<const Note>(mData().mIncomingData);
        gRan.push_back(note->mName);
        // Without a duration the action ends inside its own Executing call; otherwise it stays
        // alive until the scheduler fires.
        if (note->mLasts <= 0)
            EndExecute();
        else
            StartSchedulerOnce([this] { EndExecute(); }, note->mLasts);
    }
};

REGISTER_CLASS(Note)
[[maybe_unused]] const bool kNote = ActionAttribute::Register<Note, NoteExecution>("记录", 30);

// With wait set to false the runner moves on to the next action while this one is still running.
std::shared_ptr<ActionBase> Act(std::string name, float lasts = 0, bool wait = true) {
    auto note = std::make_shared<Note>();
    note->mName = std::move(name);
    note->mLasts = lasts;
    note->mWaitEnd = wait;
    return note;
}

std::shared_ptr<ActionBase> Mark(std::string tag) {
    auto mark = std::make_shared<ActionTag>();
    mark->Tag = std::move(tag);
    return mark;
}

std::shared_ptr<ActionBase> Jump(std::string tag) {
    auto jump = std::make_shared<ActionGotoTag>();
    jump->Tag = std::move(tag);
    return jump;
}

std::shared_ptr<ActionBase> Delay(float seconds) {
    auto delay = std::make_shared<ActionDelayTime>();
    delay->DelayTime = seconds;
    return delay;
}

/// Lists run by their runner under a root of their own, a tenth of a second a tick.
class EventListTest : public testing::Test {
protected:
    EventListTest() {
        gRan.clear();
        MasterEntity::Create();
    }
    // Takes down the root along with lists that are still looping when a test ends.
    ~EventListTest() override { MasterEntity::Destroy(); }

    // Nothing has run when this returns; the actions need ticks. mLists keeps the data alive for
    // the whole test whatever the runner holds, and mEnded belongs to the latest list only.
    EventExecution& Begin(std::vector<std::shared_ptr<ActionBase>> actions) {
        auto list = std::make_shared<EventData>(ActionExcutionReason::SkillRelease);
        list->ActionList = std::move(actions);
        mLists.push_back(list);
        auto* runner = Entity::Create<EventExecution>(ExecutionIncomingData{list, {}});
        mEnded = runner->BeginExecute();
        return *runner;
    }

    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i)
            MasterEntity::Instance()->Update(0.1f);
    }

    Clock mClock{1'700'000'000'000};
    LogWatch mLog;
    std::vector<std::shared_ptr<EventData>> mLists;
    Flag mEnded;
};

TEST_F(EventListTest, RunsInOrderAndAJumpSkipsToItsMark) {
    EventExecution& runner = Begin({Act("X"), Jump("B"), Act("Y"), Mark("B"), Act("Z")});
    Tick(10);
    EXPECT_THAT(gRan, ElementsAre("X", "Z"));
    EXPECT_TRUE(runner.IsDisposed);
    EXPECT_TRUE(mEnded.IsCompleted());
    EXPECT_FALSE(mEnded.Result());
}

TEST_F(EventListTest, AJumpGoesToTheFirstMarkOfItsName) {
    // The jump returns to the mark at the head, not the nearer one; from the nearer mark "first"
    // would appear only once. The delay of 1 s keeps a third lap out of the 20 ticks.
    Begin({Mark("A"), Act("first"), Mark("A"), Act("second"), Delay(1), Jump("A")});
    Tick(20);
    EXPECT_THAT(gRan, ElementsAre("first", "second", "first", "second"));
}

TEST_F(EventListTest, AJumpToAMissingMarkIsNotedOnceAndTheListGoesOn) {
    std::vector<std::string> warnings;
    // Listens while in scope and keeps warnings only, so the matcher below, with its single
    // element, also proves that there was just one.
    Log::Listener hear([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning)
            warnings.emplace_back(message);
    });
    Begin({Jump("nowhere"), Act("after")});
    Tick(5);
    EXPECT_THAT(gRan, ElementsAre("after"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("跳转标签失败:nowhere")));
}

TEST_F(EventListTest, DelaysWaitOnUpdateTimeAndALoopRunsUntilEnded) {
    // A lap: the note runs a tick after it is made, and the delay counts from that tick on: six ticks of 0.1 s.
    EventExecution& runner = Begin({Mark("A"), Act("lap"), Delay(0.55f), Jump("A")});
    // The notes fall on ticks 2, 8, 14 and 20, and the checks stand at ticks 2, 7, 8 and 20. A
    // delay of 0.55 s passes on the sixth tick without hanging on how 0.1f adds up.
    Tick(2);
    EXPECT_EQ(gRan.size(), 1u);
    Tick(5);
    EXPECT_EQ(gRan.size(), 1u);
    Tick(1);
    EXPECT_EQ(gRan.size(), 2u);
    Tick(12);
    EXPECT_EQ(gRan.size(), 4u);
    runner.EndExecute();
    // Five more laps would fit in here if the loop were still alive.
    Tick(30);
    EXPECT_EQ(gRan.size(), 4u);
}

TEST_F(EventListTest, ALoopWithoutADelayRunsALapAtATimeInsteadOfHoldingTheTick) {
    // Without a bound, the first tick would never return.
    EventExecution& runner = Begin({Mark("A"), Act("lap", 0, false), Jump("A")});
    Tick(5);
    const size_t laps = gRan.size();
    EXPECT_GE(laps, 1u);
    // Ten laps in five ticks allows two per tick at most.
    EXPECT_LE(laps, 10u);
    Tick(5);
    EXPECT_GT(gRan.size(), laps);
    EXPECT_LE(gRan.size(), laps + 10);
    EXPECT_FALSE(runner.IsDisposed);
}

TEST_F(EventListTest, AnEmptyListEndsAtItsFirstUpdate) {
    EventExecution& runner = Begin({});
    // Even with nothing to do the runner outlives Begin, so the caller gets a live reference.
    EXPECT_FALSE(runner.IsDisposed);
    Tick(1);
    EXPECT_TRUE(runner.IsDisposed);
}

TEST_F(EventListTest, DestroyingTheRunnerEndsTheActionItWaitsForButNotOneLeftToRun) {
    EventExecution& runner = Begin({Act("loose", 5, false), Act("awaited", 5)});
    Tick(2);
    // Both have run by now, the runner having passed the loose action and stopped at the awaited
    // one. Their order is left open.
    ASSERT_THAT(gRan, UnorderedElementsAre("loose", "awaited"));
    ActionExecutionEntity* awaited = runner.mCurActionExecution;
    ASSERT_NE(awaited, nullptr);
    const size_t before = MasterEntity::Instance()->Children().size();
    Entity::Destroy(&runner);
    EXPECT_TRUE(awaited->IsDisposed);
    // The loose action still runs, under the root.
    EXPECT_EQ(MasterEntity::Instance()->Children().size(), before - 2);
    // The flag completes on destruction too, so whoever waits on it is released.
    EXPECT_TRUE(mEnded.IsCompleted());
}

} // namespace
} // namespace paddock::inline Velmo::Combat
