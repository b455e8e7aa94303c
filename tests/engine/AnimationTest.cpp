/*
 * Tests how rigs and animators move, colour and mark what they draw. Most figure tests write a
 * small rig to a temporary folder, spawn a Skeleton that loads it by address, let the engine run
 * for a set time, and then look at nodes, at pixels of a captured screen or at the draw list. The
 * Animator tests spawn states from markup and follow the state name and the events raised.
 * Expected values come from the numbers in the rig and markup, so changing either means working
 * them out again.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using testing::HasSubstr;

// The tests lean on these numbers. The ball is centred 100 to the right with radius 30, so it
// spans 70 to 130. The paint spans 110 to 150 but is kept within the ball, so it shows from 110 to
// 130. The box spans 85 to 115. The knee is 50 away from both the origin and the foot, like the
// joint of a leg.
constexpr std::string_view kCrane = R"(<rig>
  <paints steel="#ff0000"/>
  <bone name="arm"><bone name="hook" at="100 0"/></bone>
  <bone name="foot" at="0 -80"/>
  <bone name="knee" at="30 -40" reach="foot"/>
  <slot name="load" bone="hook" show="ball" color="steel">
    <attachment name="ball"><hull surface="ball">100 0 0 30</hull></attachment>
    <attachment name="box"><hull>90 0 0 5, 110 0 0 5</hull></attachment>
  </slot>
  <slot name="paint" bone="hook"><hull within="ball" color="#0000ff">130 0 0 20</hull></slot>
  <skin name="green" steel="#00ff00" fixed="load"/>
  <clip name="lift" length="0.5"><key bone="arm" rotate="0, 90"/><key bone="foot" move="0 0, 0 20"/></clip>
</rig>)";

// Counts the events of a state. The markup names the class and the method as text, so both have to
// be registered under these names.
class EventCounter final : public Component {
public:
    void Count() { ++count; }

    int count = 0;

    DESCRIBE(EventCounter, Component, Count)
};
REGISTER_CLASS(EventCounter)

class AnimationTest : public EngineTest {
protected:
    /// The address of a rig with that text.
    std::string WriteRig(std::string_view text) {
        // A new number for each call, so two rigs of one test never share an address. The stream
        // is a temporary and is closed at the end of its statement, before the rig is loaded.
        const std::string address = fmt::format("rig{}", ++mRigs);
        std::ofstream(mFolder.Path() / (address + ".xml")) << text;
        return address;
    }

    // The attributes go into the Skeleton tag as they are. The follower of the hook is the first
    // child of the figure's node, where the tests look for it.
    Skeleton& SpawnCrane(std::string_view attributes = "") {
        return *Spawn(fmt::format(R"(<Canvas><Skeleton rig="{}" {}><BoneFollower name="hook"/></Skeleton></Canvas>)",
                                  WriteRig(kCrane), attributes))
                    .GetBelow<Skeleton>();
    }

    TemporaryFolder mFolder;
    // Declared after the folder, because it is built from the folder's path.
    Assets mAssets{{mFolder.Path()}};
    int mRigs = 0;
};

// All curves here are 2 seconds long. Keys without times are spread evenly, so in "0, 10, 0" the
// 10 falls at 1. Before the first key and after the last the curve holds their values. Halfway to
// 8, "in" has covered a quarter of the way, 2, and "out" three quarters, 6. Between two equal keys
// a smooth curve must stay level and not swing past them.
TEST(Curve, PassesThroughItsKeysAsEachIsReached) {
    const struct {
        const char* keys;
        float time, value;
    } cases[] = {
        {"7", 1, 7},          {"0, 10, 0", 1, 10},      {"1: 4, 2: 8", 0, 4},
        {"1: 4, 2: 8", 3, 8}, {"0, 8 linear", 0.5f, 2}, {"0, 8 in", 1, 2},
        {"0, 8 out", 1, 6},   {"0, 8 step", 1.9f, 0},   {"0, 10, 10, 0", 1, 10},
    };
    for (const auto& [keys, time, value] : cases)
        EXPECT_FLOAT_EQ(Curve::Parse(keys, 2, Curve::Arrival::Smooth, Curve::Numbers).At(time).x, value) << keys;
    // No keys at all, times that run backwards, an unknown way of arriving, and a value that is no
    // number.
    for (const char* keys : {"", "1: 0, 0: 1", "0, 1 sideways", "nan"})
        EXPECT_THROW(Curve::Parse(keys, 2, Curve::Arrival::Smooth, Curve::Numbers), std::invalid_argument) << keys;
}

TEST_F(AnimationTest, ABrokenRigNamesItsLine) {
    for (const char* fault :
         {R"(<bone name="a" parent="b"/>)", R"(<bone name="a" tilt="3"/>)", R"(<slot><hull>1 2</hull></slot>)",
          R"(<slot><disc on="x">0 0 0 1</disc></slot>)", R"(<slot><sprite src="No/Such/one"/></slot>)",
          R"(<clip><key rotate="1"/></clip>)", R"(<skin coat="#ffffff"/>)", R"(<view>tail</view>)", "<bone a=/>"}) {
        const std::string address = WriteRig(fmt::format("<rig>\n{}\n</rig>", fault));
        EXPECT_THAT([&] { RigAsset::Load(address); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(address + ".xml:2:")))
            << fault;
    }
}

TEST_F(AnimationTest, AClipEndsOnceAndHoldsItsLastPose) {
    Skeleton& crane = SpawnCrane();
    int finished = 0;
    int passes = 0;
    // Counts passes over both calls of Play below, while the callback given to Play counts in
    // finished.
    crane.onComplete.Connect(crane, [&](std::string_view) { ++passes; });
    // At double speed the clip of 0.5 seconds takes 0.25, so it is still running after 0.2.
    crane.SetTimeScale(2);
    crane.Play("lift", false, [&] { ++finished; });
    mEngine.Play(0.2f);
    EXPECT_EQ(finished, 0);
    mEngine.Play(1);
    EXPECT_EQ(finished, 1);

    const Node& hook = crane.GetNode().Child(0);
    // The arm has turned by 90 degrees and carried the hook from (100, 0) to (0, 100).
    EXPECT_LT(glm::distance(hook.LocalPosition(), Vec3(0, 100, 0)), 0.01f);
    EXPECT_NEAR(hook.Angle(), 90, 0.01f);
    // The foot has risen from -80 to -60. The knee keeps its distance of 50 from both the origin
    // and the foot, so it moves out from (30, -40) to (40, -30), still on the same side.
    EXPECT_LT(glm::distance(crane.GetBone("knee").position, Vec2(40, -30)), 0.01f);
    hook.Get<BoneFollower>()->SetBoneScale({0, 0});
    EXPECT_EQ(hook.Scale().x, 0);

    // In 0.8 seconds at double speed the clip runs for 1.6, which completes three passes. With the
    // one from before that makes 4, but the callback came for the first of the three alone.
    crane.Play("lift", true, [&] { ++finished; });
    mEngine.Play(0.8f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(passes, 4);
}

TEST_F(AnimationTest, ASkinColoursTheFigureAndPaintStaysOnItsSurface) {
    Skeleton& crane = SpawnCrane(R"(skin="green")");
    // The skin fixes the slot "load". Asking for a known attachment still returns true, though the
    // ball stays on; an unknown one returns false.
    EXPECT_TRUE(crane.SetAttachment("load", "box"));
    EXPECT_FALSE(crane.SetAttachment("load", "piano"));
    EXPECT_EQ(crane.GetAttachment("load"), "ball");

    const Bitmap screen = CaptureScreen();
    // Starts at the middle of the screen, where the figure's origin lies, so an index is the
    // distance to its right.
    const Pixel* row = screen.Row(screen.Height() / 2) + screen.Width() / 2;
    // 90 is bare ball in the skin's green, and 120 is paint on the ball. 140 is within the paint's
    // own circle but off the ball, so it must look like the empty centre.
    EXPECT_EQ(row[90], (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(row[120], (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(row[140], row[0]);
}

TEST_F(AnimationTest, AStillFigureIsDrawnAgainAsItWasUntilItsTintOrItsClothesChange) {
    Skeleton& crane = SpawnCrane();
    const auto middleRow = [](const Bitmap& screen) { return screen.Row(screen.Height() / 2) + screen.Width() / 2; };
    const Bitmap first = CaptureScreen();
    const Bitmap again = CaptureScreen();
    // Compares every pixel from the first row to one past the last.
    EXPECT_EQ(std::vector(first.Row(0), first.Row(first.Height())),
              std::vector(again.Row(0), again.Row(again.Height())));
    EXPECT_EQ(middleRow(again)[90], (Pixel{255, 0, 0, 255}));

    crane.SetColor(Color{0.5f, 0.5f, 0.5f, 1});
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(middleRow(CaptureScreen())[90], (Pixel{128, 0, 0, 255}));
    EXPECT_TRUE(crane.SetAttachment("load", "box"));
    const Bitmap boxed = CaptureScreen();
    // The box ends at 115, so without the paint there is nothing at 120 but background.
    EXPECT_EQ(middleRow(boxed)[120], middleRow(boxed)[0]) << "the paint went with the ball it lay on";
}

// A figure placed flat is meshed straight into the list, and one that fades into a mesh of its own that is then placed:
// the two must lie exactly alike, or a figure would shift as it starts to fade.
TEST_F(AnimationTest, AFigureMeshedStraightIntoTheListLiesExactlyWhereItsOwnMeshPutsIt) {
    // Spots cut off at the edge of the coat, so that shapes of every number of points are drawn.
    constexpr std::string_view kSpotted = R"(<rig>
      <paints coat="#ff0000"/>
      <bone name="body"/>
      <slot name="coat" bone="body" color="coat"><hull surface="coat">0 0 0 40, 30 10 0 30</hull></slot>
      <slot name="spots" bone="body">
        <hull within="coat" color="#0000ff">50 0 0 14</hull><hull within="coat" color="#0000ff">0 36 0 9</hull>
        <hull within="coat" color="#00ff00">-30 -25 0 17</hull><hull within="coat" color="#00ff00">40 30 0 11</hull>
      </slot>
    </rig>)";
    Group& fade = *Spawn(fmt::format(R"(<Canvas><Group><Skeleton rig="{}"/></Group></Canvas>)", WriteRig(kSpotted)))
                       .Child(0)
                       .Get<Group>();
    // Follows the indices, so the corners are compared in the order in which they are drawn,
    // however each way of meshing shares or numbers its vertices.
    const auto places = [] {
        DrawList list;
        BuildDrawList(list, 1080, 1920);
        std::vector<std::pair<float, float>> found;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (const int index : batch.indices)
                found.emplace_back(batch.vertices[index].position.x, batch.vertices[index].position.y);
        }
        return found;
    };
    const auto flat = places();
    fade.SetAlpha(0.5f);
    const auto fading = places();
    // Without this, two empty lists would count as alike.
    EXPECT_GT(flat.size(), 100U);
    // Compared exactly, with no tolerance: the smallest difference would be a shift.
    EXPECT_EQ(flat, fading);
}

// The window redraws only the cells whose marks changed, so every pixel that a figure changes must lie in one.
TEST_F(AnimationTest, WhereverAFigureChangesThePictureItsCellsAreMarkedChanged) {
    Skeleton& crane = SpawnCrane();
    struct Frame {
        DrawList list;
        Bitmap picture;
    };
    // No time passes between the picture and the list, and both have the same size, so the marks
    // belong to that very picture.
    const auto frame = [] {
        Frame taken{.picture = CaptureScreen()};
        BuildDrawList(taken.list, taken.picture.Width(), taken.picture.Height());
        return taken;
    };
    // Gives the number of pixels that differ, and how many of those lie in a cell whose mark is
    // the same in both frames. The second number must be 0. Both frames must be of one size.
    const auto unmarkedChanges = [](const Frame& before, const Frame& after) {
        int changed = 0;
        int unmarked = 0;
        const PixelRect bounds = before.list.Bounds();
        for (int y = 0; y < bounds.bottom; ++y) {
            for (int x = 0; x < bounds.right; ++x) {
                if (before.picture.Row(y)[x] == after.picture.Row(y)[x])
                    continue;
                ++changed;
                // Scales the pixel to the grid and counts cells row by row. Multiplying before
                // dividing keeps the whole-number division from losing the position.
                const std::size_t cell =
                    static_cast<std::size_t>(y * DrawList::kGridRows / bounds.bottom) * DrawList::kGridColumns +
                    static_cast<std::size_t>(x * DrawList::kGridColumns / bounds.right);
                unmarked += before.list.CellMarks()[cell] == after.list.CellMarks()[cell] ? 1 : 0;
            }
        }
        return std::pair{changed, unmarked};
    };
    // A figure is meshed again each frame, and the cells round it are marked changed even when it holds still; but
    // only those: a cell marked again must touch the box round the pixels that show the figure.
    const auto strayMarks = [](const Frame& before, const Frame& after) {
        const PixelRect bounds = after.list.Bounds();
        // The top left pixel stands for the background, so the figure must stay clear of that
        // corner.
        const Pixel background = after.picture.Row(0)[0];
        // Starts inside out, so that the first pixel of the figure sets all four sides. Right and
        // bottom are the last pixels shown, not one past them.
        PixelRect shown{bounds.right, bounds.bottom, -1, -1};
        for (int y = 0; y < bounds.bottom; ++y) {
            for (int x = 0; x < bounds.right; ++x) {
                if (after.picture.Row(y)[x] != background)
                    shown = {std::min(shown.left, x), std::min(shown.top, y), std::max(shown.right, x),
                             std::max(shown.bottom, y)};
            }
        }
        int stray = 0;
        for (std::size_t cell = 0; cell < after.list.CellMarks().size(); ++cell) {
            if (before.list.CellMarks()[cell] == after.list.CellMarks()[cell])
                continue;
            const int column = static_cast<int>(cell % DrawList::kGridColumns);
            const int row = static_cast<int>(cell / DrawList::kGridColumns);
            // A cell ends one pixel before the next one starts, hence > on one side and <= on the
            // other. If cells were 10 pixels wide, column 3 would cover 30 to 39 and would not
            // touch a box that starts at 40.
            const bool touches = (column + 1) * bounds.right / DrawList::kGridColumns > shown.left &&
                                 column * bounds.right / DrawList::kGridColumns <= shown.right &&
                                 (row + 1) * bounds.bottom / DrawList::kGridRows > shown.top &&
                                 row * bounds.bottom / DrawList::kGridRows <= shown.bottom;
            stray += touches ? 0 : 1;
        }
        return stray;
    };

    Frame last = frame();
    EXPECT_EQ(strayMarks(last, frame()), 0) << "a still figure";
    // The changes build on one another: the figure is tinted while already moved and posed. Each
    // must alter at least one pixel, or its marks would prove nothing.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"moved", [&] { crane.GetNode().SetLocalPosition({40, 25, 0}); }},
        {"posed", [&] { crane.Play("lift", false, {}), mEngine.Play(0.2f); }},
        {"tinted", [&] { crane.SetColor(Color{0.5f, 0.5f, 0.5f, 1}); }},
        {"dressed", [&] { crane.SetAttachment("load", "box"); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        Frame next = frame();
        const auto [changed, unmarked] = unmarkedChanges(last, next);
        EXPECT_GT(changed, 0) << name;
        EXPECT_EQ(unmarked, 0) << name;
        // The next change is measured against this frame, not against the first one.
        last = std::move(next);
    }
    EXPECT_EQ(strayMarks(last, frame()), 0) << "a figure still again";
}

// Swim stands before Walk, so it wins while both bools are true. A state entered by a trigger runs
// to its end before the bools are looked at again.
TEST_F(AnimationTest, BoolsRankByStateAndATriggerPlaysOut) {
    Animator& animator = *Spawn(R"(<Animator>
        <state name="Idle"/>
        <state name="Jump" trigger="Jump" length="0.5" then="Idle"/>
        <state name="Swim" when="Swimming" loop="true" length="1"/>
        <state name="Walk" when="Walking" loop="true" length="1"/>
        <state name="Dive" trigger="Dive" from="Swim"/>
    </Animator>)")
                              .Get<Animator>();
    const auto after = [&](float seconds) {
        mEngine.Play(seconds);
        return std::string(animator.StateName());
    };
    animator.SetBool("Walking", true);
    // Dive can start from Swim alone, and no state has the trigger "Unknown", so neither keeps
    // Walk from being reached.
    animator.SetTrigger("Dive");
    animator.SetTrigger("Unknown");
    EXPECT_EQ(after(0.1f), "Walk");
    animator.SetTrigger("Jump");
    animator.SetBool("Swimming", true);
    EXPECT_EQ(after(0.4f), "Jump");
    // Goes frame by frame to catch the state that directly follows. That is Swim and not the Idle
    // named by "then", because its bool is true by now.
    while (animator.StateName() == "Jump")
        mEngine.Step();
    EXPECT_EQ(animator.StateName(), "Swim");
    animator.SetBool("Swimming", false);
    EXPECT_EQ(after(0.1f), "Walk");
    animator.SetBool("Walking", false);
    EXPECT_EQ(after(0.1f), "Idle");
}

TEST_F(AnimationTest, AStateKeysItsNodesAndRaisesItsEvents) {
    Node& node = Spawn(R"(<Animator class="EventCounter">
        <state name="Idle"/>
        <state name="Show">
          <key node="Plate" active="true" alpha="0: 0, 1: 1 linear" move="0 0, 0 50"/>
          <event at="0" call="Count"/>
          <event at="1" call="Count"/>
        </state>
        <state name="Tick" loop="true" length="0.25"><event at="0.1" call="Count"/></state>
        <Group name="Plate" active="false" pos="10 10"/>
    </Animator>)");
    Animator& animator = *node.Get<Animator>();
    // A reference, so the checks below see the count as it grows.
    const int& count = node.Get<EventCounter>()->count;
    const Node& plate = node.Child(0);

    animator.Play("Show");
    mEngine.Play(0.5f);
    // Show is already playing, so this must not start it afresh. A restart would raise the event
    // at 0 once more and make the count 3.
    animator.Play("Show");
    // While disabled the animator stands still: a whole second goes by and alpha remains at the
    // 0.5 reached halfway.
    animator.SetEnabled(false);
    mEngine.Play(1);
    EXPECT_TRUE(plate.IsActive());
    EXPECT_NEAR(plate.Get<Group>()->Alpha(), 0.5f, 0.02f);
    animator.SetEnabled(true);
    mEngine.Play(2);
    // The move is added to the node's own position: (10, 10) and (0, 50) give (10, 60).
    EXPECT_LT(glm::distance(plate.Offset(), Vec2(10, 60)), 0.01f);
    EXPECT_EQ(count, 2);

    animator.Play("Tick");
    mEngine.Play(1);
    // One second holds four passes of 0.25, each with one event, on top of the 2 from Show.
    EXPECT_EQ(count, 6);
    // Switching the node off and on takes the animator back to its first state.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(animator.StateName(), "Idle");
}

} // namespace
} // namespace paddock
