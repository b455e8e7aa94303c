/*
 * Checks what reaches the screen by capturing it and reading a few points as letters, so that a
 * shape's expected look fits into a short string. The fixture first lays a black image over the
 * whole screen, and the tested elements are drawn in front of it. Further tests cover sizes taken
 * from sprites and the end values of tweens.
 */
#include "engine/render/Screenshot.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiTweens.h"
#include "support/DriverTest.h"

namespace paddock {
namespace {

class GraphicsTest : public DriverTest {
protected:
    /// Against black, a letter for each of some points from the screen's middle: '#' bright, '+' dim, '.' dark.
    static std::string Sample(const std::vector<Vec2>& points) {
        // A quarter of the full size is enough, as the points keep well away from the edges being
        // tested.
        constexpr float kScale = 0.25f;
        const Bitmap picture = CaptureScreen(kScale);
        std::string seen;
        for (const Vec2 point : points) {
            // Points have y upwards from the middle and pictures count rows downwards: (80, 80)
            // becomes (620, 880), and pixel (155, 220) after scaling.
            const glm::ivec2 pixel = Vec2(540 + point.x, 960 - point.y) * kScale;
            // One channel will do, since the samples are white, grey or black.
            const int red = picture.Row(pixel.y)[pixel.x].r;
            seen += red > 220 ? '#' : red > 30 ? '+' : '.';
        }
        return seen;
    }

    GraphicsTest() { Show(R"(<Image stretch="both" color="#000"/>)"); }
};

TEST_F(GraphicsTest, DrawsThePartsThatShouldShow) {
    // The quarters clockwise from the top right, and then a corner of a square of 400, and a point outside it.
    const std::vector<Vec2> points{{80, 80}, {80, -80}, {-80, -80}, {-80, 80}, {-190, 190}, {400, -900}};
    // Letters follow the order of the points. A radius of 100 cuts off the point at (-190, 190),
    // which is about 127 from that corner's centre. Clockwise filling starts at the top, so 0.7
    // reaches 252 degrees: past the third quarter's point at 225, short of the fourth's at 315. A
    // hole mask paints everything but the hole, and a hole without size leaves the screen covered.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Image size="400"/>)", "#####."},
        {R"(<Image size="400" radius="100"/>)", "####.."},
        {R"(<Image size="400" amount="0.5"/>)", "..###."},
        {R"(<Image size="400" amount="0.5" fill="Right"/>)", "##...."},
        {R"(<Image size="400" amount="0.5" fill="Top"/>)", "#..##."},
        {R"(<Image size="400" amount="0.5" fill="Bottom"/>)", ".##..."},
        {R"(<Image size="400" amount="0.7" fill="Clockwise"/>)", "###..."},
        {R"(<Image size="400" amount="0.2" fill="Anticlockwise"/>)", "...##."},
        {R"(<Group alpha="0.5"><Clip size="200" pos="100 100"><Image size="900"/></Clip></Group>)", "+....."},
        {R"(<PushButton class="Image" size="400" interactable="false"/>)", "+++++."},
        {R"(<HoleMask hole="h"><Node name="h" size="400"/></HoleMask>)", "....##"},
        {R"(<HoleMask hole="h" round="false"><Node name="h" size="400 200" pos="0 100"/></HoleMask>)", ".##..#"},
        {R"(<HoleMask hole="h"><Node name="h" size="3000"/></HoleMask>)", "......"},
        {R"(<HoleMask hole="h"><Node name="h"/></HoleMask>)", "######"},
    };
    for (const auto& [elements, expected] : cases) {
        Node& canvas = Show(elements);
        EXPECT_EQ(Sample(points), expected) << elements;
        // Removed so that the next case is drawn on black again.
        canvas.Destroy();
    }
}

TEST_F(GraphicsTest, APressedButtonDipsWithoutMoving) {
    Show(R"(<PushButton class="Image" size="800" scale="0.5 1"/>)");
    Input::PressPointer({540, 960});
    mEngine.Step();
    // The button's top edge is at 400. Pressed, it must lie between 360 and 390, while the node's
    // own scale stays as set: the dip is in the drawing alone.
    EXPECT_EQ(Sample({{0, 390}, {0, 360}}), ".#");
    EXPECT_EQ(mDriver.Find("PushButton").Scale(), Vec3(0.5f, 1, 1));
    Input::ReleasePointer({0, 0});
    mEngine.Step();
    EXPECT_EQ(Sample({{0, 390}}), "#");
}

TEST_F(GraphicsTest, OnlyAnImageWithNoSizeTakesItsSprites) {
    // A size given on one axis counts as a size, so "bar" keeps its zero width. "back" is fitted
    // to its child by the row, and the sprite must not override that.
    Show(
        R"(<Image name="free" sprite="Common/Kit/icon_coin"/><Image name="bar" size="0 9" sprite="Common/Kit/icon_coin"/>
            <Row name="back" class="Image" sprite="Common/Kit/icon_coin"><Node size="7"/></Row>)");
    EXPECT_EQ(mDriver.Find("free").Size(), Sprite::Load("Common/Kit/icon_coin")->Size());
    EXPECT_EQ(mDriver.Find("bar").Size(), Vec2(0, 9));
    EXPECT_EQ(mDriver.Find("back").Size(), Vec2(7));
}

TEST_F(GraphicsTest, TweensReachTheirValues) {
    Show(R"(<Image name="it" class="Group" size="9"/>)");
    auto& image = Named<Image>("it");
    TweenFade(Named<Group>("it"), 0.25f, 0.1f);
    TweenColor(image, Color::Hex(0xff0000), 0.1f);
    TweenFill(image, 0.5f, 0.1f);
    mEngine.Play(0.2f);
    // Compared exactly, as a finished tween has to land on its end value and not just near it.
    EXPECT_EQ(Named<Group>("it").Alpha(), 0.25f);
    EXPECT_EQ(image.GetColor(), Color::Hex(0xff0000));
    EXPECT_EQ(image.FillAmount(), 0.5f);
}

} // namespace
} // namespace paddock
