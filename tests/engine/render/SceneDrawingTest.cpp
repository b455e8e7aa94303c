/*
 * Builds small scenes from XML, draws them with the real engine and checks single pixels of the
 * picture or the triangles of the draw list. Seen takes a new picture at each call, measured in
 * screen points from the middle with y upwards, and 80 points make a world unit under the
 * fixture's camera. Build gives the list without needing the pages' pixels. Each call to either is
 * a frame of its own, which matters where drawings are kept from one frame to the next. Scenes
 * pile up in one world, so tests that loop over several switch the last one off first.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/KeptDrawing.h"
#include "engine/render/Painter.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace paddock {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Halves the alpha of what is drawn below its node and clips it to the node's own rectangle, to
// show how far a scope reaches.
class HalfClipped final : public DrawScope {
    float ScopeAlpha() const override { return 0.5f; }
    std::optional<Rect> ScopeClip() const override { return GetNode().LocalRect(); }
};

// Lets a test draw with the painter directly. The function must be set before the next frame, as
// calling an empty one throws.
class Sketch final : public Drawable {
public:
    void Draw(Painter& painter) override { draw(painter); }

    std::function<void(Painter&)> draw;
};

// Points that went through float matrices seldom come back exact, so a hundredth is let pass.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y;
}

TEST_F(DrawingTest, SpritesAreFoundByTwoFoldersAndTheirStem) {
    // The same sprite is found whatever the case of the folders, the deeper folders or the
    // extension.
    EXPECT_EQ(Sprite::Load("Test/Art/Res/Deeper/halves.png"), Sprite::Load("test/art/halves"));
    EXPECT_EQ(Sprite::Load("Test/Art/frame")->Size(), Vec2(100));
    for (const char* address : {"Test/Art/nothing", "Test/Other/white", "white", "", "../art/white"})
        EXPECT_EQ(Sprite::Find(address), nullptr) << address;
    // The error has to name both the XML line that asked and the address it asked for.
    EXPECT_THAT([] { Spawn(R"(<SpriteRenderer sprite="Test/Art/nothing"/>)"); },
                ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("test.xml:1"), HasSubstr("Test/Art/nothing"))));
}

TEST_F(DrawingTest, ABrokenAtlasNamesItsLine) {
    // Each is the second line of its file, after a good page line, hence the 2 in the message. In
    // turn: too few numbers, an area from 4 to 12 on a page 8 wide, a page of no width, and an
    // unknown word.
    for (const char* line : {"sprite a 0 0 8", "sprite a 4 0 8 8 8 8 0 0 0 0 0 0", "page p.png 0 8", "bird"}) {
        WriteAtlas("test.bad", fmt::format("page p.png 8 8\n{}\n", line));
        EXPECT_THAT([] { Sprite::Find("Test/Bad/a"); }, ThrowsMessage<ContentError>(HasSubstr("test.bad.atlas:2")));
    }
}

TEST_F(DrawingTest, PagesAreReadOnlyWhenDrawnAndAMissingOneIsLogged) {
    std::filesystem::remove(mFolder / "atlases/page.png");
    Spawn(R"(<SpriteRenderer sprite="Test/Art/white"/>)");
    // The sprite's two triangles are listed though its page is gone, and nothing is logged until a
    // picture needs the pixels.
    EXPECT_EQ(Build().TriangleCount(), 2);
    EXPECT_THAT(mLog.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Seen(), kBlack);
    EXPECT_THAT(mLog.TakeErrors(), testing::ElementsAre(HasSubstr("page.png")));
}

TEST_F(DrawingTest, GreenEndsUpInFront) {
    // Order counts first, then nearness, then coming later: in the second scene a millionth nearer
    // outweighs coming first, and in the third order 1 outweighs lying 9 farther. A SortGroup or
    // world Canvas is ranked as one thing, so red's order and depth inside it do not count
    // outside. Within a Canvas the sequence alone decides, and a nested Canvas needs overrideOrder
    // for its order to count. A screen Canvas covers the world whatever the order there.
    const char* const scenes[] = {
        R"(<Shape {red}/><Shape {green}/>)",
        R"(<Shape {green} pos="0 0 -0.000001"/><Shape {red}/>)",
        R"(<Shape {green} pos="0 0 9" order="1"/><Shape {red}/>)",
        R"(<Shape {green}/><SortGroup pos="0 0 1"><Shape {red} pos="0 0 -5" order="3"/></SortGroup>)",
        R"(<SortGroup><Shape {green} pos="0 0 -1"/><Shape {red}/></SortGroup>)",
        R"(<Shape {green}/><Canvas space="World" pos="0 0 1"><Shape {red} pos="0 0 -5"/></Canvas>)",
        R"(<Canvas><Shape {red} pos="0 0 -5" order="3"/><Shape {green}/></Canvas>)",
        R"(<Canvas><Shape {green}/></Canvas><Shape {red} pos="0 0 -100" order="9"/>)",
        R"(<Canvas order="1"><Shape {green}/></Canvas><Canvas><Shape {red}/></Canvas>)",
        R"(<Canvas><Canvas order="1"><Shape {red}/></Canvas><Shape {green}/></Canvas>)",
        R"(<Canvas><Canvas order="1" overrideOrder="true"><Shape {green}/></Canvas><Shape {red}/></Canvas>)",
        R"(<Shape {green}/><Shape {red} active="false"/><Shape {red} enabled="false"/><Shape {red} scale="0 1"/>)",
    };
    for (const char* scene : scenes) {
        const std::string xml = fmt::format(fmt::runtime(scene), fmt::arg("red", R"(size="50" fill="#f00")"),
                                            fmt::arg("green", R"(size="50" fill="#0f0")"));
        Node& root = Spawn("<Node>" + xml + "</Node>");
        EXPECT_EQ(Seen(), kGreen) << scene;
        // Left active, this scene would show through or over the next one.
        root.SetActive(false);
    }
}

TEST_F(DrawingTest, SpritesMirrorAndTile) {
    Node& node = Spawn(R"(<SpriteRenderer sprite="Test/Art/halves"/>)");
    // The sprite is one unit wide and so reaches from -40 to 40 points, which puts 44 just outside
    // it.
    EXPECT_EQ(Seen(-20), kRed);
    EXPECT_EQ(Seen(44), kBlack);
    node.SetScale({-1, 1, 1});
    EXPECT_EQ(Seen(-20), kGreen);

    node.SetScale(1);
    // At 2.5 units the tiles fill -100 to 100, starting from the left. The first is red to -60 and
    // green to -20, and the third is cut off at 100 while still in its red half.
    node.Get<SpriteRenderer>()->SetTiled({2.5f, 10000});
    EXPECT_EQ(Seen(-40, 900), kGreen);
    EXPECT_EQ(Seen(90), kRed);
    EXPECT_EQ(Seen(110), kBlack);
    EXPECT_LT(Build().TriangleCount(), 200) << "only the tiles in view are drawn";
}

TEST_F(DrawingTest, TilesBendRoundTheirCentre) {
    // Half a circle of radius 5, through the origin, that opens downwards.
    Spawn(R"(<SpriteRenderer sprite="Test/Art/halves" tiled="15.7 1" bend="-5"/>)");
    // The circle's centre is 400 points below the origin. At 45 degrees the strip is 400 * 0.707 =
    // 283 across and 400 - 283 = 117 down. A strip left straight would cover (283, 0), which must
    // be black.
    EXPECT_NE(Seen(10), kBlack);
    EXPECT_NE(Seen(283, -117), kBlack);
    EXPECT_NE(Seen(-283, -117), kBlack);
    EXPECT_EQ(Seen(283), kBlack);
    EXPECT_EQ(Seen(0, -400), kBlack);
}

// A bend is drawn in slices, and those that lie beyond the view are passed over before they are made: just those
// that the list would have left out.
TEST_F(DrawingTest, ABendDrawsEverySliceThatMayShowAndOnlyThose) {
    Node& node = Spawn(R"(<SpriteRenderer sprite="Test/Art/halves" tiled="60 1" bend="11" rotation="0 0 17"/>)");
    SpriteRenderer& bend = *node.Get<SpriteRenderer>();
    // Draws the bend by itself under a given clip and returns the corners of each slice, relying
    // on a slice being four vertices in a row.
    const auto slices = [&](const PixelRect& clip) {
        DrawList list;
        list.Reset(540, 960, kBlack);
        Painter painter(list);
        painter.Place({ScreenToPixels(list.Bounds()) * View::Main().Projection(kScreenRect), clip}, node.WorldMatrix());
        bend.Draw(painter);
        std::vector<std::array<Vec2, 4>> corners;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t i = 0; i + 4 <= batch.vertices.size(); i += 4)
                corners.push_back({batch.vertices[i].position, batch.vertices[i + 1].position,
                                   batch.vertices[i + 2].position, batch.vertices[i + 3].position});
        }
        return corners;
    };
    // The slices under the full picture are the measure for the narrower clips, which all lie
    // within it.
    const auto whole = slices({0, 0, 540, 960});
    ASSERT_GT(whole.size(), 50U);
    // A quarter of the picture, a strip a pixel wide and a band across it.
    for (const PixelRect clip :
         {PixelRect{0, 480, 270, 960}, PixelRect{300, 0, 301, 960}, PixelRect{0, 400, 540, 420}}) {
        std::vector<std::array<Vec2, 4>> expected;
        for (const auto& slice : whole) {
            Vec2 least = slice[0];
            Vec2 most = slice[0];
            for (const Vec2 corner : slice) {
                least = glm::min(least, corner);
                most = glm::max(most, corner);
            }
            // A slice is expected when the box round its corners meets the clip, touching edges
            // included, even if the turned slice itself passes by.
            if (most.x >= static_cast<float>(clip.left) && least.x <= static_cast<float>(clip.right) &&
                most.y >= static_cast<float>(clip.top) && least.y <= static_cast<float>(clip.bottom))
                expected.push_back(slice);
        }
        // These two keep the comparison from passing on a clip that takes in everything or
        // nothing.
        EXPECT_LT(expected.size(), whole.size());
        EXPECT_GT(expected.size(), 0U);
        // Compared exactly and in order, so a slice's corners must not depend on which others were
        // passed over.
        EXPECT_EQ(slices(clip), expected);
    }
}

TEST_F(DrawingTest, NineSliceKeepsItsBorders) {
    Spawn("<Canvas/>").Add<Sketch>().draw = [](Painter& painter) {
        painter.NineSlice(*Sprite::Load("Test/Art/frame"), Rect::Around({}, {800, 400}), {});
    };
    // The rectangle reaches 400 by 200 from the middle and its borders stay 25 wide, so blue
    // begins inside 375 and 175. Were the sprite simply stretched, the side border would be 200
    // wide and (340, -160) would be red.
    EXPECT_EQ(Seen(390), kRed);
    EXPECT_EQ(Seen(0, -190), kRed);
    EXPECT_EQ(Seen(340, -160), kBlue);
}

TEST_F(DrawingTest, ScopesFadeAndClipTheirSubtreeOnly) {
    Node& canvas = Spawn(R"(<Canvas>
        <Node name="scope" size="200"><Shape size="600 100" fill="#f00"/></Node>
        <Shape pos="0 400" size="50" fill="#0f0"/>
    </Canvas>)");
    canvas.Find("scope")->Add<HalfClipped>();
    // The shape reaches 300 to each side, but the scope's node only 100. Red at half alpha over
    // black gives about 128, and the green shape outside the scope keeps its full colour.
    EXPECT_NEAR(Seen(90).r, 128, 1);
    EXPECT_EQ(Seen(110), kBlack);
    EXPECT_EQ(Seen(0, 400), kGreen);
}

TEST_F(DrawingTest, ShapesJoinTheSpritesBatchAndWhatIsOffScreenIsLeftOut) {
    Spawn(R"(<Node>
        <Shape size="9" fill="#00f"/><SpriteRenderer sprite="Test/Art/halves" pos="2 0"/>
        <Shape size="1" fill="#0f0"/><SpriteRenderer sprite="Test/Art/frame" pos="-3 0"/>
    </Node>)");
    const DrawList before = Build();
    EXPECT_EQ(before.DrawCalls(), 1);
    EXPECT_EQ(Seen(0, 200), kBlue);
    EXPECT_EQ(Seen(), kGreen);

    // The sprite's centre is at 584 points and its left edge at 544, just past the screen's edge
    // at 540, so it must add no triangles.
    Spawn(R"(<SpriteRenderer sprite="Test/Art/white" pos="7.3 0"/>)");
    EXPECT_EQ(Build().TriangleCount(), before.TriangleCount());
}

/// The same marks, batches, vertices and indices.
bool IsSameDrawing(const DrawList& one, const DrawList& other) {
    const auto sameVertex = [](const PixelVertex& a, const PixelVertex& b) {
        return a.position == b.position && a.uv == b.uv &&
               std::tie(a.color.r, a.color.g, a.color.b, a.color.a) ==
                   std::tie(b.color.r, b.color.g, b.color.b, b.color.a);
    };
    return std::ranges::equal(one.CellMarks(), other.CellMarks()) &&
           std::ranges::equal(one.Batches(), other.Batches(), [&](const auto& a, const auto& b) {
               return a.texture == b.texture && a.clip == b.clip && std::ranges::equal(a.indices, b.indices) &&
                      std::ranges::equal(a.vertices, b.vertices, sameVertex);
           });
}

TEST_F(DrawingTest, AShapeLeftAsItWasIsDrawnAgainJustTheSameAndOneMovedOrRecolouredIsDrawnAnew) {
    Node& node = Spawn(R"(<Shape points="-2 -2; 2 -2; 2 2" fill="#f00" stroke="#00f" width="0.5"/>)");
    const auto sameDrawing = IsSameDrawing;
    const DrawList first = Build();
    // The first frame notes where it lies, the second keeps what it draws, the third draws from that.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(sameDrawing(first, Build())) << frame;
    EXPECT_EQ(Seen(80, -80), kRed);
    EXPECT_EQ(Seen(0, -160), kBlue);

    node.Get<Shape>()->SetFill(Color(0, 1, 0));
    EXPECT_FALSE(sameDrawing(first, Build()));
    EXPECT_EQ(Seen(80, -80), kGreen);

    // Four units left is 320 points, so the fill seen at 80 is now looked for at -240, and the
    // stroke seen at 0 at -320.
    node.SetPosition({-4, 0, 0});
    EXPECT_EQ(Seen(80, -80), kBlack);
    EXPECT_EQ(Seen(-240, -80), kGreen);
    EXPECT_EQ(Seen(-320, -160), kBlue);
}

// A sprite, an image or a text that looks and lies as it did is drawn from what it added before, and one changed is
// drawn anew.
TEST_F(DrawingTest, ASpriteAnImageOrATextLeftAsItWasIsDrawnAgainJustTheSameAndOneChangedIsDrawnAnew) {
    Node& sprite = Spawn(R"(<SpriteRenderer sprite="Test/Art/white" pos="-3 0"/>)");
    Spawn(R"(<SpriteRenderer sprite="Test/Art/white" tiled="3 2" pos="3 4" color="#00f"/>)");
    Node& canvas = Spawn(R"(<Canvas><Image sprite="Test/Art/frame" size="200 100" pos="0 -400"/>)"
                         R"(<Image color="#0f0" radius="10" size="60 60" pos="300 -400"/>)"
                         R"(<Text pos="0 600" outline="4">马场 12</Text></Canvas>)");
    // The text's glyphs are added to their page as they are first drawn, which changes the page.
    Build();
    const DrawList first = Build();
    // The first frame notes where each lies, the second keeps what it draws, the third draws from that.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(IsSameDrawing(first, Build())) << frame;

    sprite.Get<SpriteRenderer>()->SetColor(Color(0, 0, 1));
    EXPECT_FALSE(IsSameDrawing(first, Build()));
    // The sprite is centred 3 units left, at -240, and this point lies 20 inside it.
    EXPECT_EQ(Seen(-240 - 20, 0), kBlue);
    sprite.SetPosition({-1, 0, 0});
    EXPECT_EQ(Seen(-240 - 20, 0), kBlack);
    EXPECT_EQ(Seen(-80 - 20, 0), kBlue);

    Image& image = *canvas.Children()[0]->Get<Image>();
    const DrawList before = Build();
    Build();
    // The half-filled image must not be drawn from what was kept of the full one, and once full
    // again it must not be drawn from the half.
    image.SetFillAmount(0.5f);
    EXPECT_FALSE(IsSameDrawing(before, Build()));
    image.SetFillAmount(1);
    EXPECT_TRUE(IsSameDrawing(before, Build()));

    // The same glyphs in another order: the page is as it was, and the text is drawn anew.
    canvas.Children()[2]->Get<Text>()->SetText("场马 21");
    Build();
    const DrawList changed = Build();
    EXPECT_FALSE(IsSameDrawing(before, changed));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(IsSameDrawing(changed, Build())) << frame;
}

// What was kept draws from a texture only while the texture is there and its pixels are as they were.
TEST_F(DrawingTest, WhatWasKeptIsDrawnAgainOnlyWhileItsTextureIsAsItWas) {
    // Stands in for a texture whose pixels change on demand, by opening up MarkChanged to the
    // test.
    class Changing final : public Texture {
    public:
        Changing() : Texture(4, 4) {}
        std::shared_ptr<const Bitmap> Pixels() const override { return std::make_shared<Bitmap>(4, 4, kWhitePixel); }
        bool IsDrawnReduced() const override { return false; }
        void Change() { MarkChanged(); }
    };
    DrawList list;
    list.Reset(540, 960, kBlack);
    // What the painter adds between BeginKeeping and EndKeeping is recorded in kept, along with
    // the state of the texture it drew from.
    const auto keep = [&list](const Texture& texture, KeptDrawing& kept) {
        Painter painter(list);
        painter.BeginKeeping(kept);
        painter.Patch(texture, {0, 0, 4, 4}, {{0, 0}, {100, 100}}, kWhitePixel);
        painter.EndKeeping();
    };
    // DrawKept answers false when the kept drawing no longer holds, which tells the caller to draw
    // anew.
    const auto drawsAgain = [&list](const KeptDrawing& kept) {
        Painter painter(list);
        return painter.DrawKept(kept);
    };

    KeptDrawing kept;
    auto texture = std::make_unique<Changing>();
    keep(*texture, kept);
    EXPECT_TRUE(drawsAgain(kept));
    texture->Change();
    EXPECT_FALSE(drawsAgain(kept));
    keep(*texture, kept);
    EXPECT_TRUE(drawsAgain(kept));
    // The kept drawing now outlives its texture, so the answer must be found without touching the
    // texture itself.
    texture.reset();
    EXPECT_FALSE(drawsAgain(kept));
}

TEST_F(DrawingTest, OnlyTheSegmentsOfALineThatMayShowAreMeshed) {
    // A unit apart far out on both sides, and one long segment across the screen whose ends both lie beyond it.
    std::string points;
    // Leaves out -39 to 39, so the points at -40 and 40 are joined by one segment, while the
    // screen reaches only 6.75 units to each side.
    for (int x = -300; x <= 300; ++x) {
        if (x <= -40 || x >= 40)
            points += fmt::format("{} 0; ", x);
    }
    // Takes off the last separator, "; ", so the list does not end in an empty point.
    points.resize(points.size() - 2);
    Spawn(fmt::format(R"(<Shape points="{}" stroke="#f00" width="0.5"/>)", points));
    EXPECT_EQ(Seen(), kRed);
    EXPECT_EQ(Seen(0, 80), kBlack);
    // The line has 522 points and so 521 segments, which at two triangles each would come to over
    // a thousand.
    EXPECT_LT(Build().TriangleCount(), 60);
}

TEST_F(DrawingTest, ShapesMayBeConcave) {
    Spawn(R"(<Shape points="-3 -3; 3 -3; 3 3; 1 3; 1 -1; -1 -1; -1 3; -3 3" fill="#0f0" stroke="#f00" width="0.5"/>)");
    // (0, 80) is the point (0, 1), in the notch between the two arms. Filling the outline as if it
    // were convex would turn it green. The last point, at -250, lies in the stroke, which covers
    // -260 to -220.
    EXPECT_EQ(Seen(0, 80), kBlack);
    EXPECT_EQ(Seen(160, 160), kGreen);
    EXPECT_EQ(Seen(-160, 160), kGreen);
    EXPECT_EQ(Seen(-250), kRed);
}

TEST_F(DrawingTest, AFrameShowsASecondCamera) {
    Spawn(R"(<Node>
        <SpriteRenderer sprite="Test/Art/halves" pos="50 0" tiled="9 1"/>
        <Camera name="second" main="false" pos="50 0" orthographicSize="1" background="#00f"/>
        <Canvas><CameraFrame camera="second" pos="0 500" size="400"/></Canvas>
    </Node>)");
    // The second camera shows 2 units over the frame's 400 points, so a unit is 200 points. The
    // middle tile then covers -100 to 100, red on its left half, and the strip ends 100 above the
    // frame's centre, leaving blue at 150. The frame itself ends at 200.
    EXPECT_EQ(Seen(-80, 500), kRed);
    EXPECT_EQ(Seen(80, 500), kGreen);
    EXPECT_EQ(Seen(0, 650), kBlue);
    EXPECT_EQ(Seen(220, 500), kBlack);
}

TEST_F(DrawingTest, GroundUnderPerspectiveIsWhereTheCameraSays) {
    Spawn(R"(<Camera pos="0 10 0" rotation="20 0 0" perspective="true" background="black"/>)");
    // Red from 20 behind the camera to 20 ahead of it, then green as far again.
    Spawn(R"(<SpriteRenderer sprite="Test/Art/halves" pos="0 0 20" rotation="90 0 90" scale="80 12"/>)");
    const Bitmap picture = CaptureScreen(0.5f);
    // Asks the camera where a ground point should appear and reads that pixel, so the projection
    // used for drawing is checked against WorldToScreen.
    const auto groundAt = [&](float x, float z) { return At(picture, Camera::Main()->WorldToScreen({x, 0, z})); };
    // The sprite covers x from -6 to 6 and z from -20 to 60. The points at 18.5 and 21.5 close in
    // on the change of colour at 20, where stretching the texture evenly over the picture would
    // misplace it. The last two lie just off the side and the far end.
    EXPECT_EQ(groundAt(1, 10), kRed);
    EXPECT_EQ(groundAt(2, 18.5f), kRed);
    EXPECT_EQ(groundAt(2, 21.5f), kGreen);
    EXPECT_EQ(groundAt(7, 40), kBlack);
    EXPECT_EQ(groundAt(0, 63), kBlack);
}

TEST_F(DrawingTest, UnderPerspectiveTheFartherIsDrawnFirstWhicheverWayTheCameraLooks) {
    // The red square is made last and lies farther from the camera, so only the depth puts green in front.
    struct Case {
        const char* camera;
        float greenZ, redZ;
    };
    // The first camera looks along z from -10, so green at 0 is nearer than red at 6. The second
    // looks back from 30, so the larger z is the nearer one, and sorting by z alone would get it
    // wrong.
    for (const auto& [camera, greenZ, redZ] :
         {Case{R"(pos="0 2 -10" rotation="5 0 0")", 0, 6}, Case{R"(pos="0 2 30" rotation="5 180 0")", 6, 0}}) {
        Node& root = Spawn(fmt::format(R"(<Node><Camera {} perspective="true" background="black"/>
            <Shape size="40" fill="#0f0" pos="0 0 {}"/><Shape size="40" fill="#f00" pos="0 0 {}"/></Node>)",
                                       camera, greenZ, redZ));
        EXPECT_EQ(Seen(), kGreen) << camera;
        EXPECT_GT(Camera::Main()->GetView().Depth({0, 0, redZ}), Camera::Main()->GetView().Depth({0, 0, greenZ}));
        root.SetActive(false);
    }
}

TEST_F(DrawingTest, PointsGoBetweenTheScreenTheWorldAndNodes) {
    // 540 + 1 * 80 is 620 and 960 + 12 * 80 is 1920. The depth of 7 changes nothing without
    // perspective.
    ExpectNear(Camera::Main()->WorldToScreen({1, 12, 7}), {620, 1920});
    const Node& root = Spawn(R"(<Node>
        <Node name="mirrored" pos="1 0" scale="-2 2"/><Node name="flat" scale="0 1"/>
        <Canvas><Node name="corner" anchor="bottom-left" pos="10 20"/></Canvas>
    </Node>)");
    // The screen point is (3, 2) in the world. Less the node's position that is (2, 2), and
    // divided by the scale of (-2, 2) it is (-1, 1).
    ExpectNear(*ScreenToLocal(*root.Find("mirrored"), {780, 1120}), {-1, 1});
    // A node squashed to no width cannot be undone, so there is no local point to give.
    EXPECT_FALSE(ScreenToLocal(*root.Find("flat"), {540, 960}));
    ExpectNear(root.FindBelow("corner")->Position(), {10, 20});
    ExpectNear(*ScreenToLocal(*root.FindBelow("corner"), {0, 0}), {-10, -20});

    for (const char* perspective : {"true", "false"}) {
        Spawn(fmt::format(R"(<Camera pos="3 9 -8" rotation="25 0 0" perspective="{}"/>)", perspective));
        // Going to the world at a depth of 20 and back must return to the same screen point, with
        // perspective and without.
        ExpectNear(Camera::Main()->WorldToScreen(Camera::Main()->ScreenToWorld({100, 300}, 20)), {100, 300});
    }
}

TEST_F(DrawingTest, ADrawableThatThrowsDoesNotTakeTheFrameWithIt) {
    Node& canvas = Spawn(R"(<Canvas><Shape size="50" fill="#0f0"/></Canvas>)");
    // The sketch sits on the same canvas as the green shape, which must still be drawn. One
    // picture is taken, so the error is logged just once.
    canvas.Add<Sketch>().draw = [](Painter&) { throw std::runtime_error("spilt"); };
    EXPECT_EQ(Seen(), kGreen);
    EXPECT_THAT(mLog.TakeErrors(), testing::ElementsAre(HasSubstr("spilt")));
}

} // namespace
} // namespace paddock
