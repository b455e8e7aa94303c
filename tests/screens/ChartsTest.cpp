/*
 * Builds a curve and a radar chart from small templates and checks their geometry against figures
 * worked out by hand. The curve is tested over time, through its points and callbacks, and the
 * radar through the mesh it builds.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "support/DriverTest.h"
#include "widgets/CurveWidget.h"
#include "widgets/RadarChart.h"

namespace paddock {
namespace {

class ChartsTest : public DriverTest {
protected:
    // The first price of 50 belongs to the start point at height 200, and the width of 100 is the
    // step between points. A price thus lies at four times its value: 25 at 100 and 75 at 300.
    CurveWidget& ShowCurve() {
        Show(R"(<Node name="Curve" class="CurveWidget" Width="100" lineSprite="Common/Kit/white"
                      pointSprite="Common/Kit/disc">
                  <Repeat count="3"><Node field="mPointObjs"/></Repeat>
                  <Node name="Plot">
                    <Image name="Segment" field="mLine" size="10" active="false"/>
                    <Image name="Point" field="mStartPoint" size="10" pos="0 200"/>
                  </Node>
                  <Image field="mHandObj" size="10"/>
                </Node>)");
        CurveWidget& curve = *mDriver.Find("Curve").Get<CurveWidget>();
        curve.InitItem(50);
        return curve;
    }

    RadarChart& ShowRadar(const std::string& attributes) {
        Show("<RadarChart name='Radar' " + attributes + "/>");
        RadarChart& radar = *mDriver.Find("Radar").Get<RadarChart>();
        radar.SetRadarChart();
        return radar;
    }
};

TEST_F(ChartsTest, PointsFollowOneAnotherEvenWhenTheyComeTooFast) {
    CurveWidget& curve = ShowCurve();
    int calls = 0;
    curve.AddPoint(25, 0, 1, [&] { ++calls; });
    mDriver.Wait(1.6f);
    EXPECT_EQ(calls, 0);
    mDriver.Wait(0.2f);
    EXPECT_EQ(calls, 1);
    // The line falls 100 over a step of 100, hence -45 degrees.
    EXPECT_FLOAT_EQ(mDriver.Find("Segment").Angle(), -45);

    // With no duration the point is in place at once, so it can be checked without waiting.
    curve.AddPoint(50, 0, 0, [&] { ++calls; });
    EXPECT_EQ(mDriver.Find("Point#2").LocalPosition(), Vec3(100, 100, 0));
    EXPECT_EQ(mDriver.Find("Point#3").LocalPosition(), Vec3(200, 200, 0));

    curve.AddPoint(75, 0, 1, [&] { ++calls; });
    EXPECT_EQ(calls, 3) << "with no slot left it only calls back";
    mDriver.Wait(3);
    mDriver.Absent("Point#4");
}

TEST_F(ChartsTest, APriceAboveTheFirstRisesAboveIt) {
    ShowCurve().AddPoint(75, 0, 0);
    EXPECT_EQ(mDriver.Find("Point#2").LocalPosition(), Vec3(100, 300, 0));
}

TEST_F(ChartsTest, ARadarsCornersLieAtTheirRatiosInsideAMitredOutline) {
    RadarChart& radar = ShowRadar("m_SideCount='4' m_ShowOutline='true'");
    // Five ratios for four sides: the last one must be dropped.
    radar.SetRatioList({0.5f, 0, 1, 1, 0.1f});
    EXPECT_EQ(radar.GetRatioList().size(), 4u);

    const RadarChart::Mesh mesh = radar.BuildMesh();
    // One centre, four corners and two outline vertices for each corner make 13.
    ASSERT_EQ(mesh.vertices.size(), 13u);
    // A fan around the centre, whose last triangle closes from corner 4 back to corner 1.
    EXPECT_EQ(mesh.fill, (std::vector{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}));
    EXPECT_NEAR(mesh.vertices[1].position.x, 50, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].position.y, 100, 1e-3f);
    // Two sides meeting at a right angle push the mitred tip out by 5 times the root of 2, so it
    // lies near -107.07.
    EXPECT_NEAR(mesh.vertices[10].position.x, -100 - 5 * std::sqrt(2.0f), 1e-2f);
}

TEST_F(ChartsTest, AStraightCornerOfARadarKeepsItsOutline) {
    RadarChart& radar = ShowRadar("m_SideCount='6' m_ShowOutline='true'");
    // Between two full corners of a hexagon, a straight side passes at 100 times cos 60°, which is
    // 50. A ratio of 0.5 there makes a corner without any bend.
    radar.SetRatioList({0.5f, 1, 0.5f});
    // The limit leaves room for the outline but catches a mitre that shoots out. A vertex that is
    // not a number fails too, since no comparison with it holds.
    for (const Vertex& vertex : radar.BuildMesh().vertices)
        EXPECT_LT(glm::length(vertex.position), 115);
}

} // namespace
} // namespace paddock
