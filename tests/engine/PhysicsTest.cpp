#include <gmock/gmock.h>

#include "engine/physics/RoadMap.h"
#include "engine/physics/TriggerBox.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ABoxReportsEachEntryOnceAndFollowsTheOthersTurn) {
    Spawn(R"(<TriggerBox name="rail" boxSize="10 1" rotation="45" fixed="true"/>)");
    Node& horse = Spawn(R"(<TriggerBox size="1" pos="3 -3" scale="-1 1"/>)");
    std::string heard;
    horse.Get<TriggerBox>()->entered.Connect(horse, [&](TriggerBox& other) { heard += "+" + other.GetNode().Name(); });
    horse.Get<TriggerBox>()->left.Connect(horse, [&](TriggerBox& other) { heard += "-" + other.GetNode().Name(); });

    mEngine.Step();
    EXPECT_EQ(heard, "") << "inside the rail's upright bounds, but clear of the rail";
    for (const float y : {3.0f, 2.9f, 9.0f, 3.0f}) {
        horse.SetPosition({3, y, 0});
        mEngine.Step();
    }
    EXPECT_EQ(heard, "+rail-rail+rail");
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
    EXPECT_THAT(agent->FindPath({-1, 1}, {4, 9}),
                ElementsAre(Vec2(-1, 1), Vec2(0, 1), Vec2(0, 8), Vec2(4, 8), Vec2(4, 9)));
    EXPECT_THAT(agent->FindPath({5, 5}, {5, 5}), ElementsAre(Vec2(5, 5)));
    EXPECT_THAT(agent->FindPath({0, 0}, {20, 5}), IsEmpty());
}

} // namespace
} // namespace paddock
