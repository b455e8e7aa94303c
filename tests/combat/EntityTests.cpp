/*
 * Exercises the entity tree, its components, its timers and the tick that drives them. The root
 * keeps a registry of components, and its Update walks this from the last registered to the first.
 * An entity's timers run when the walk reaches its UpdateComponent, so they share that order.
 * Nodes and components write what happens to them into one global journal, which the tests compare
 * with the expected sequence. Many tests change the tree from inside a timer, because additions
 * and removals during a walk are where the rules are strictest.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/entities/MasterEntity.h"
#include "engine/core/Clock.h"

namespace paddock::inline Velmo::Combat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> gJournal;

// Notes its destruction in the journal and keeps the parents it is told about, in order, so that a
// move can be checked step by step.
struct Node : Entity {
    void OnDestroy() override { gJournal.push_back("destroy " + Name()); }
    void OnSetParent(Entity* parent) override { parents.push_back(parent); }
    std::vector<Entity*> parents;
};

// Writes the name of its owner at each tick and at its end. Inside a component, Entity is the
// pointer to the owner and not the class.
struct Noted : Component {
    void OnDestroy() override { gJournal.push_back("component of " + Entity->Name()); }
    void Update(float) override { gJournal.push_back("tick " + Entity->Name()); }
};
struct Derived : Noted {};
struct Other : Component {};
/// An `Update` of other arguments is no tick, whether or not the class also has one.
struct Recomputing : Component {
    // Declaring this overload hides the inherited Update(float), and the using line makes that one
    // visible again. The class overrides no tick, so it must stay out of the registry.
    void Update(int) {}
    using Component::Update;
};
struct RecomputingAndTicking : Component {
    void Update(int) {}
    void Update(float) override { gJournal.push_back("tick " + Entity->Name()); }
};

/// Each test has a fresh root of its own and a clean journal.
class EntityTest : public testing::Test {
protected:
    // The journal is global and outlives a test, so it is cleared first. The clock is a member and
    // is therefore built before this body, in time for the root's creation.
    EntityTest() {
        gJournal.clear();
        MasterEntity::Create();
    }
    ~EntityTest() override { MasterEntity::Destroy(); }

    // Ids are made from the calendar.
    Clock mClock{1'700'000'000'000};

    Node* Make(const std::string& name, Entity* parent = nullptr) {
        Node* node = parent ? Entity::CreateWithParent<Node>(parent) : Entity::Create<Node>();
        // The name is set after creation, when Awake has already run, so Awake cannot rely on it.
        node->Name() = name;
        return node;
    }
};

TEST_F(EntityTest, CreationGivesAnIdAnUpdaterAParentAndARegistryEntryBeforeWaking) {
    struct Waking : Entity {
        // The two flags are taken before the base Awake runs, which shows that creation itself set
        // the parent and the updater.
        void Awake(std::any data) override {
            sawParent = Parent() == Master();
            sawUpdater = GetComponent<UpdateComponent>() != nullptr;
            Entity::Awake(std::move(data));
        }
        bool sawParent = false, sawUpdater = false;
    };
    auto* entity = Entity::Create<Waking>(7);
    EXPECT_TRUE(entity->sawParent);
    EXPECT_TRUE(entity->sawUpdater);
    EXPECT_NE(entity->Id, 0);
    EXPECT_EQ(std::any_cast<int>(entity->InitData()), 7);
    EXPECT_THAT(Entity::Master()->Entities.at(typeid(Waking)), ElementsAre(entity));
    EXPECT_EQ(Entity::Master()->Id, 0);

    MasterEntity::Destroy();
    EXPECT_THROW(Entity::Create<Node>(), std::logic_error);
    // The root is made again so that the fixture's destructor has one to destroy.
    MasterEntity::Create();
}

TEST_F(EntityTest, TimersFireOnceMoreThanTheirLoopCountAndAtMostOnceATick) {
    struct Case {
        int loopTimes;
        std::vector<float> ticks;
        int fired;
        bool remains;
    };
    // A timer is due when the time passed reaches its interval exactly, as 0.5 does in the first
    // case. In the second, 0.4 is too early, 0.8 fires, and the third tick finds nothing left. A
    // count of -1 repeats without end.
    const Case cases[] = {
        {2, {0.5f, 0.5f, 0.5f, 0.5f}, 3, false}, // n repeats fire n + 1 times
        {0, {0.4f, 0.4f, 0.4f}, 1, false},       // once, then gone
        {-1, {1.2f, 1.2f, 1.2f}, 3, true},       // a long tick fires a repeating timer once, not twice
        {5, {0.49f}, 0, true},                   // not yet due
    };
    for (const Case& c : cases) {
        Node* node = Make("timed");
        int fired = 0;
        const int64_t id = node->StartScheduler([&] { ++fired; }, 0.5f, c.loopTimes);
        for (float dt : c.ticks)
            Entity::Master()->Update(dt);
        EXPECT_EQ(fired, c.fired) << "loop " << c.loopTimes;
        EXPECT_EQ(node->HasScheduler(id), c.remains) << "loop " << c.loopTimes;
        // The node goes before the next case starts, so a timer that still repeats does not run on
        // into later ticks.
        Entity::Destroy(node);
    }
}

TEST_F(EntityTest, TimerIdsAreUniqueAcrossEntitiesAndTheRootsTimersNeverFire) {
    Node* a = Make("a");
    Node* b = Make("b");
    const int64_t first = a->StartSchedulerOnce({}, 1);
    const int64_t second = b->StartSchedulerOnce({}, 1);
    EXPECT_GE(first, 2);
    // Ids come from one counter shared by the entities, so the next timer gets the next number
    // whichever entity starts it.
    EXPECT_EQ(second, first + 1);

    bool rootFired = false;
    // With an interval of 0 it would be due at the first tick, so its silence shows that the
    // root's timers are not run at all.
    Entity::Master()->StartSchedulerOnce([&] { rootFired = true; }, 0);
    Entity::Master()->Update(1);
    EXPECT_FALSE(rootFired);
}

TEST_F(EntityTest, ATimerRemovedMidTickStillFiresThenAndOneAddedWaitsForTheNextTick) {
    Node* node = Make("timed");
    std::vector<std::string> fired;
    // Declared ahead of the first timer because its callback captures this by reference. The id is
    // filled in once the second timer exists, before the tick.
    int64_t second = 0;
    node->StartSchedulerOnce(
        [&] {
            fired.push_back("first");
            node->RemoveScheduler(second);
            node->StartSchedulerOnce([&] { fired.push_back("added"); }, 0);
        },
        0);
    second = node->StartSchedulerOnce([&] { fired.push_back("second"); }, 0);
    // Both timers are already due in this tick, so removing the second from inside the first comes
    // too late to stop it. The added one has an interval of 0 and still waits for the next tick.
    Entity::Master()->Update(0.1f);
    EXPECT_THAT(fired, ElementsAre("first", "second"));
    Entity::Master()->Update(0.1f);
    EXPECT_THAT(fired, ElementsAre("first", "second", "added"));
}

TEST_F(EntityTest, ARepeatingTimerThatRemovesItselfFinishesItsCallAndFiresNoMore) {
    Node* node = Make("timed");
    std::vector<std::string> said;
    int64_t self = 0;
    // Long enough to live on the heap with the call that holds it.
    const std::string word(64, 'w');
    // The id is captured by reference, since it is known only after StartScheduler returns. The
    // word is captured by value and read after the removal, so the callable has to stay alive
    // until its call ends.
    self = node->StartScheduler(
        [&, word] {
            node->RemoveScheduler(self);
            said.push_back(word);
        },
        0, -1);
    Entity::Master()->Update(0.1f);
    Entity::Master()->Update(0.1f);
    EXPECT_THAT(said, ElementsAre(word));
    EXPECT_FALSE(node->HasScheduler(self));
}

TEST_F(EntityTest, TimersThatComeAndGoKeepEachItsOwnCount) {
    // More timers than a tick keeps beside it, ending one by one while a chain of once-timers starts each next link
    // in the room that the last left.
    Node* node = Make("busy");
    // Timer i repeats i times and so fires i + 1 times, which gives 1 to 6. A timer that took over
    // another's count would break this sequence.
    std::vector<int> fired(6);
    for (int i = 0; i < 6; ++i)
        node->StartScheduler([&fired, i] { ++fired[i]; }, 0, i);
    int links = 0;
    // The function passes itself on by reference, so it has to outlive the ticks. Each link starts
    // the next during a tick, and that one fires a tick later, so seven links take seven ticks.
    // The last two ticks show that nothing fires again.
    std::function<void()> link = [&] {
        if (++links < 7)
            node->StartSchedulerOnce(link, 0);
    };
    node->StartSchedulerOnce(link, 0);
    for (int tick = 0; tick < 9; ++tick)
        Entity::Master()->Update(0.1f);
    EXPECT_THAT(fired, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(links, 7);
}

TEST_F(EntityTest, AFailingTimerOrUpdateIsLoggedAndTheTickGoesOn) {
    Node* node = Make("n");
    node->AddComponent<Noted>();
    int fired = 0;
    // The failing timer comes first on purpose: the second can count only if the tick goes on
    // after the exception.
    node->StartSchedulerOnce([] { throw std::runtime_error("timer"); }, 0);
    node->StartSchedulerOnce([&] { ++fired; }, 0);
    struct Failing : Component {
        void Update(float) override { throw std::runtime_error("update"); }
    };
    // This component is registered last and so is reached before the one on n, whose tick must
    // still appear in the journal.
    Make("f")->AddComponent<Failing>();
    EXPECT_NO_THROW(Entity::Master()->Update(0.1f));
    EXPECT_EQ(fired, 1);
    EXPECT_THAT(gJournal, ElementsAre("tick n"));
    // FixedUpdate does not hold exceptions back as Update does, so here the caller receives one.
    EXPECT_THROW(Entity::Master()->FixedUpdate(0.1f), std::runtime_error);
}

TEST_F(EntityTest, ComponentsAreOnePerTypeAndFoundByTheirBase) {
    Node* node = Make("n");
    Derived* derived = node->AddComponent<Derived>();
    const size_t registered = Entity::Master()->AllComponents.size();
    // A second component of the same type is refused without harm: the first stays in place and
    // the registry does not grow.
    EXPECT_THROW(node->AddComponent<Derived>(), std::invalid_argument);
    EXPECT_EQ(node->GetComponent<Derived>(), derived);
    EXPECT_EQ(Entity::Master()->AllComponents.size(), registered);
    EXPECT_EQ(node->GetComponent<Noted>(), derived);
    EXPECT_EQ(node->GetComponent<Other>(), nullptr);
    // One with nothing to do each tick stays out of the walk.
    Other* other = node->AddComponent<Other>();
    EXPECT_EQ(node->GetComponent<Other>(), other);
    EXPECT_EQ(Entity::Master()->AllComponents.size(), registered);
    node->RemoveComponent<Other>();

    EXPECT_THROW(node->RemoveComponent<Other>(), std::out_of_range);
    node->RemoveComponent<Derived>();
    // The object can still be read after its removal and is marked as disposed. The registry drops
    // its entry at the next Update, which is why the count is checked after a tick.
    EXPECT_TRUE(derived->IsDisposed);
    EXPECT_EQ(node->GetComponent<Noted>(), nullptr);
    EXPECT_THAT(gJournal, ElementsAre("component of n"));
    Entity::Master()->Update(0.1f);
    EXPECT_EQ(Entity::Master()->AllComponents.size(), registered - 1);
}

TEST_F(EntityTest, AnUpdateOfOtherArgumentsIsNoTick) {
    Node* node = Make("n");
    const size_t registered = Entity::Master()->AllComponents.size();
    node->AddComponent<Recomputing>();
    EXPECT_EQ(Entity::Master()->AllComponents.size(), registered);
    node->AddComponent<RecomputingAndTicking>();
    // Only the class that overrides Update(float) is registered, so two added components raise the
    // count by one.
    EXPECT_EQ(Entity::Master()->AllComponents.size(), registered + 1);
    Entity::Master()->Update(0.1f);
    EXPECT_THAT(gJournal, ElementsAre("tick n"));
}

TEST_F(EntityTest, TheWalkRunsLastRegisteredFirstAndDropsComponentsDisposedAheadOfIt) {
    Node* early = Make("early");
    early->AddComponent<Noted>();
    Node* late = Make("late");
    late->AddComponent<Noted>();
    Entity::Master()->Update(0.1f);
    // Components registered later tick earlier, which lets the timer in the next step act on an
    // entity that the walk has yet to reach.
    EXPECT_THAT(gJournal, ElementsAre("tick late", "tick early"));

    // The late entity's timer disposes of the early one, not yet visited: it is dropped in the same walk.
    gJournal.clear();
    late->StartSchedulerOnce([&] { Entity::Destroy(early); }, 0);
    const size_t before = Entity::Master()->AllComponents.size();
    Entity::Master()->Update(0.1f);
    EXPECT_THAT(gJournal, ElementsAre("tick late", "destroy early", "component of early"));
    // Two entries go with the early entity: its updater and its Noted component.
    EXPECT_EQ(Entity::Master()->AllComponents.size(), before - 2);
}

TEST_F(EntityTest, AnEntityTicksWhileItsUpdaterIsOnAndThereOnceAWalkWhateverBecameOfTheLastOne) {
    Node* node = Make("n");
    int ticks = 0;
    node->StartScheduler([&] { ++ticks; }, 0, -1);
    auto* updater = node->GetComponent<UpdateComponent>();
    const size_t registered = Entity::Master()->AllComponents.size();
    EXPECT_EQ(Entity::Master()->AllComponents.back().Get(), updater);

    // A disabled updater keeps its place in the registry but runs no timers, so of these two ticks
    // only the second counts.
    updater->SetEnable(false);
    Entity::Master()->Update(0.1f);
    updater->SetEnable(true);
    Entity::Master()->Update(0.1f);
    EXPECT_EQ(ticks, 1);

    // Marked finished where it stands, then taken off and put back twice within one walk of another entity's timer.
    updater->Dispose();
    // Dispose marks the updater, and this walk takes it out of the registry. It is still attached
    // to the node, so RemoveComponent below finds it instead of throwing.
    Entity::Master()->Update(0.1f);
    EXPECT_EQ(Entity::Master()->AllComponents.size(), registered - 1);
    node->RemoveComponent<UpdateComponent>();
    node->AddComponent<UpdateComponent>();
    Node* other = Make("other");
    // The other entity was made last, so the walk reaches its updater first. The swap is therefore
    // done before the node's old updater would have had its turn, and that one no longer ticks.
    other->StartSchedulerOnce(
        [&] {
            node->RemoveComponent<UpdateComponent>();
            node->AddComponent<UpdateComponent>();
        },
        0);
    // The updater put back during the walk waits for the next one, as any component added meanwhile.
    Entity::Master()->Update(0.1f);
    EXPECT_EQ(ticks, 1);
    Entity::Master()->Update(0.1f);
    EXPECT_EQ(ticks, 2) << "the entity ticks once a walk, and only through the updater it has now";
    // The count is one above the start because of the other entity's updater. The node again has a
    // single entry, and the replaced updaters have left none.
    EXPECT_EQ(Entity::Master()->AllComponents.size(), registered + 1);
}

TEST_F(EntityTest, DestroyingAParentDestroysItsChildrenLastFirstEachBeforeItsComponents) {
    Node* parent = Make("parent");
    for (const char* name : {"one", "two"})
        Make(name, parent)->AddComponent<Noted>();
    // The pointer is taken while the parent still lists the child. It is read after the
    // destruction as well, so the object has to remain readable after Destroy.
    Node* two = static_cast<Node*>(parent->Children()[1]);
    Entity::Destroy(parent);
    EXPECT_THAT(gJournal,
                ElementsAre("destroy parent", "destroy two", "component of two", "destroy one", "component of one"));
    EXPECT_THAT(parent->Children(), IsEmpty());
    EXPECT_FALSE(Entity::IsVaild(two));
    // A destroyed child names the root as its parent, yet the root does not list it among its
    // children.
    EXPECT_EQ(two->Parent(), Entity::Master());
    EXPECT_THAT(two->Components(), IsEmpty());
    EXPECT_THAT(Entity::Master()->Children(), IsEmpty());

    gJournal.clear();
    // Destroying an entity again does nothing, so OnDestroy does not run a second time.
    Entity::Destroy(parent);
    EXPECT_THAT(gJournal, IsEmpty());
}

TEST_F(EntityTest, ChildrenLeavingInAnyOrderKeepTheRestInTheOrderTheyCame) {
    Node* parent = Make("parent");
    std::vector<Node*> made;
    for (int i = 0; i < 40; ++i)
        made.push_back(Make(std::to_string(i), parent));
    const auto names = [&] {
        std::vector<std::string> listed;
        for (const Entity* child : parent->Children())
            listed.push_back(child->Name());
        return listed;
    };
    // The oldest first, as a battle's timed actions end, then from the back, then one moved to another parent and
    // back, which lists it last.
    std::vector<std::string> expected;
    // Removing 20 from the front and 10 from the back leaves 20 to 29. Number 25 is skipped here
    // and added at the end, because moving away and back makes it the newest child.
    for (int i = 0; i < 40; ++i)
        if (i >= 20 && i < 30 && i != 25)
            expected.push_back(std::to_string(i));
    expected.push_back("25");
    for (int i = 0; i < 20; ++i)
        Entity::Destroy(made[i]);
    // Removing from the back meets a list whose front has already been emptied, so both kinds of
    // removal work on the same list.
    for (int i = 39; i >= 30; --i)
        Entity::Destroy(made[i]);
    Node* other = Make("other");
    made[25]->SetParent(other);
    made[25]->SetParent(parent);
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(made[25]->Parent(), parent);
    // Another removal after the list was swept finds its child where the sweep put it.
    Entity::Destroy(made[21]);
    expected.erase(std::ranges::find(expected, "21"));
    EXPECT_EQ(names(), expected);
}

TEST_F(EntityTest, MovingAnEntityPassesThroughTheRootWithoutBeingListedThere) {
    Node* a = Make("a");
    Node* b = Make("b");
    Node* child = Make("child", a);
    // Creation has already reported a parent, so the record is cleared to leave just the steps of
    // the move.
    child->parents.clear();
    child->SetParent(b);
    // One SetParent reports two parents, the root and then the new one. An OnSetParent handler
    // must therefore expect a short stay under the root.
    EXPECT_THAT(child->parents, ElementsAre(Entity::Master(), b));
    EXPECT_THAT(a->Children(), IsEmpty());
    EXPECT_THAT(b->Children(), ElementsAre(child));
    EXPECT_EQ(child->GetParent<Node>(), b);

    // A null parent means the root. GetParent<Node> then gives null, because the root is not a
    // Node, while Parent still returns it.
    child->SetParent(nullptr);
    EXPECT_EQ(child->Parent(), Entity::Master());
    EXPECT_EQ(child->GetParent<Node>(), nullptr);
    // Nodes a and b are listed because they were created under the root. The child moved there by
    // SetParent is not, though it names the root as its parent.
    EXPECT_THAT(Entity::Master()->Children(), ElementsAre(a, b));
}

} // namespace
} // namespace paddock::inline Velmo::Combat
