/*
 * Spawns nodes from template text, steps the engine a frame at a time and compares what the
 * physics components report. The trigger tests connect to the entered and left signals and append
 * a sign and the other node's name to a string, so that a missing, repeated or misordered event
 * changes the string. Shapes are moved between steps, and the meeting is heard in the step that
 * follows. The route and capsule tests put their questions to the component directly.
 */
#include <gmock/gmock.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/RoadMap.h"
#include "engine/physics/TriggerBox.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ABoxReportsEachEntryOnceAndFollowsTheOthersTurn) {
    // Turned by 45 degrees, the rail reaches (5 + 0.5) * 0.707 = 3.9 along both axes, so its
    // upright bounds hold the point (3, -3), though that lies 4.2 from the rail's middle line.
    Spawn(R"(<TriggerBox name="rail" boxSize="10 1" rotation="45" fixed="true"/>)");
    // The scale of -1 mirrors the box, which reverses the order of its corners; overlaps must be
    // found all the same.
    Node& horse = Spawn(R"(<TriggerBox size="1" pos="3 -3" scale="-1 1"/>)");
    std::string heard;
    horse.Get<TriggerBox>()->entered.Connect(horse, [&](TriggerBox& other) { heard += "+" + other.GetNode().Name(); });
    horse.Get<TriggerBox>()->left.Connect(horse, [&](TriggerBox& other) { heard += "-" + other.GetNode().Name(); });

    mEngine.Step();
    EXPECT_EQ(heard, "") << "inside the rail's upright bounds, but clear of the rail";
    // At 3 the horse lies on the rail's middle line and enters; at 2.9 it is still inside, so
    // nothing is heard; at 9 it is 4.2 away and leaves; back at 3 it enters again.
    for (const float y : {3.0f, 2.9f, 9.0f, 3.0f}) {
        horse.SetPosition({3, y, 0});
        mEngine.Step();
    }
    EXPECT_EQ(heard, "+rail-rail+rail");
}

TEST_F(PhysicsTest, AFastVolumeMeetsAThinOneItPassesThroughBetweenFramesOnce) {
    // 0.83 a frame is far more than the two are deep together (0.3), so without the sweep they would never overlap.
    struct Case {
        float x;
        float y;
        const char* heard;
    };
    // Doubled by its scale, the trap is 2 wide, so the two meet while their centres are less than
    // 1 + 0.5 apart sideways: 1.4 meets and 1.6 misses, in x as in y.
    for (const auto& [x, y, expected] :
         {Case{0, 0, "+trap-trap"}, Case{1.4f, 0, "+trap-trap"}, Case{1.6f, 0, ""}, Case{0, 1.6f, ""}}) {
        Node& root = Spawn(R"(<Node>
            <TriggerVolume name="trap" pos="0 0 10.4" volumeSize="1 1 0.05" scale="2" fixed="true"/>
            <TriggerVolume name="horse" volumeSize="1 1 0.2"/></Node>)");
        Node& horse = *root.Find("horse");
        horse.SetPosition({x, y, 0});
        std::string heard;
        horse.Get<TriggerVolume>()->entered.Connect(
            horse, [&](TriggerVolume& other) { heard += "+" + other.GetNode().Name(); });
        horse.Get<TriggerVolume>()->left.Connect(horse,
                                                 [&](TriggerVolume& other) { heard += "-" + other.GetNode().Name(); });
        // The horse stands at 9.96 after 12 moves and at 10.79 after 13, while an overlap needs a
        // distance below 0.15 from the trap at 10.4. No frame's resting place gives one.
        for (int frame = 0; frame < 30; ++frame) {
            mEngine.Step();
            horse.SetPosition(horse.Position() + Vec3(0, 0, 0.83f));
        }
        EXPECT_EQ(heard, expected) << x << ", " << y;
        // Destruction waits for a step, which must come while heard is in scope, since the
        // handlers refer to it. It also keeps this trap out of the next case.
        root.Destroy();
        mEngine.Step();
    }
}

TEST_F(PhysicsTest, TwoVolumesThatCrossInAFrameMeetAndAHiddenOneIsForgotten) {
    Node& a = Spawn(R"(<TriggerVolume name="a" volumeSize="0.2 0.2 0.2"/>)");
    Node& b = Spawn(R"(<TriggerVolume name="b" pos="3 0 0" volumeSize="0.2 0.2 0.2"/>)");
    int met = 0;
    a.Get<TriggerVolume>()->entered.Connect(a, [&](TriggerVolume&) { ++met; });
    mEngine.Step();
    a.SetPosition({3, 0, 0});
    b.SetPosition({0, 0, 0});
    mEngine.Step();
    EXPECT_EQ(met, 1) << "they swapped places, meeting half way";

    // Hidden, it is not tested; shown again far away, it does not sweep from where it was.
    b.SetActive(false);
    // This step, taken while b is hidden, is where its old place is dropped. Swept from 0 to 6, b
    // would pass a at 3 and add a meeting too many.
    mEngine.Step();
    b.SetPosition({6, 0, 0});
    b.SetActive(true);
    mEngine.Step();
    a.SetPosition({9, 0, 0});
    mEngine.Step();
    EXPECT_EQ(met, 2) << "a swept through b";
}

TEST_F(PhysicsTest, EachVolumeHearsOnlyItsNeighboursInTheOrderTheyCame) {
    // Made right to left, one a unit apart, each a little over a unit wide: each meets the ones beside it only, and
    // the two edge boxes touch along a single plane.
    std::vector<std::string> heard(6);
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(5 - i);
        // Neighbours 1.2 wide reach 0.6 + 0.6 past a gap of 1, but not past a gap of 2. v4 at x =
        // 1 ends at 0.4, just where v5, 0.8 wide at x = 0, ends too, and that touch counts.
        Node& node = Spawn(fmt::format(R"(<TriggerVolume name="v{}" pos="{} {} 0" volumeSize="{} 1 1"/>)", i, x,
                                       i % 2 ? 0.5f : 0, i < 5 ? 1.2f : 0.8f));
        node.Get<TriggerVolume>()->entered.Connect(
            node, [&heard, i](TriggerVolume& other) { heard[i] += other.GetNode().Name(); });
    }
    mEngine.Step();
    EXPECT_THAT(heard, testing::ElementsAre("v1", "v0v2", "v1v3", "v2v4", "v3v5", "v4"));
}

TEST_F(PhysicsTest, AWayKeepsToTheRoadsAndTakesTheShorterSide) {
    const Ref<PathAgent> agent = Spawn(R"(
        <RoadMap>
          <road points="0 0; 0 10"/>
          <road points="0 2; 9 2; 9 8; 0 8"/>
          <road points="20 0; 20 10"/>
          <PathAgent/>
        </RoadMap>)")
                                     .GetBelow<PathAgent>();
    // Both ends are joined to their nearest road points, (0, 1) and (4, 8). Up the first road and
    // across takes 7 + 4 = 11; round by the other side takes 1 + 9 + 6 + 5 = 21.
    EXPECT_THAT(agent->FindPath({-1, 1}, {4, 9}),
                ElementsAre(Vec2(-1, 1), Vec2(0, 1), Vec2(0, 8), Vec2(4, 8), Vec2(4, 9)));
    EXPECT_THAT(agent->FindPath({5, 5}, {5, 5}), ElementsAre(Vec2(5, 5)));
    // The road at x = 20 joins no other, so there is no way to it, and the answer is an empty path
    // rather than a partial one.
    EXPECT_THAT(agent->FindPath({0, 0}, {20, 5}), IsEmpty());
}

TEST_F(PhysicsTest, AnAgentWalksStraightToItsDestinationAndStopsThere) {
    Node& walker = Spawn(R"(<NavMeshAgent pos="0 2 0" speed="3"/>)");
    NavMeshAgent& agent = *walker.Get<NavMeshAgent>();
    EXPECT_EQ(agent.RemainingDistance(), 0);
    agent.SetDestination({3, 9, 4});
    // Height is left out of the distance: 3 across and 4 along make 5, whatever the 7 between the
    // heights.
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 5);
    mEngine.Step();
    EXPECT_NEAR(glm::length(agent.Velocity()), 3, 1e-4);
    EXPECT_EQ(walker.Position().y, 2) << "it keeps to the ground plane";

    agent.isStopped = true;
    const Vec3 held = walker.Position();
    mEngine.Step();
    EXPECT_EQ(walker.Position(), held);
    EXPECT_EQ(agent.Velocity(), Vec3{});

    agent.isStopped = false;
    // Two seconds at speed 3 would cover 6, more than the way left, so the agent must stop exactly
    // on its goal and not run past it.
    for (int frame = 0; frame < 120; ++frame)
        mEngine.Step();
    EXPECT_EQ(walker.Position(), Vec3(3, 2, 4));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), Vec3{});
}

TEST_F(PhysicsTest, ACapsuleHoldsThePointsWithinItsRadiusOfItsSpineWhileEnabled) {
    Node& body = Spawn(R"(<CapsuleCollider pos="1 0 0" radius="0.5" height="3" center="0 1.5 0"/>)");
    CapsuleCollider& capsule = *body.Get<CapsuleCollider>();
    // The spine runs from y = 0.5 to 2.5, a radius short of either end. This point is 0.3 below
    // its foot, within the radius of 0.5.
    EXPECT_TRUE(capsule.Contains({1, 0.2f, 0}));
    EXPECT_TRUE(capsule.Contains({1.4f, 1.5f, 0}));
    EXPECT_TRUE(capsule.Contains({1, 2.9f, 0}));
    // Inside the upright bounds but outside the rounded cap: 0.64 from the top of the spine.
    EXPECT_FALSE(capsule.Contains({1.4f, 2.9f, 0.3f}));
    EXPECT_FALSE(capsule.Contains({1.6f, 1.5f, 0}));
    capsule.SetEnabled(false);
    EXPECT_FALSE(capsule.Contains({1, 1.5f, 0}));
}

} // namespace
} // namespace paddock
