/*
 * Follows nodes from template text through waking, updating, copying, scene changes and
 * destruction. Diarist components write their hooks into one shared diary, which a test takes and
 * compares as an ordered list, so the order of hooks is checked as well as their number. Rider
 * carries described fields of several kinds, to show how templates fill them and how copies relink
 * them. The last tests run coroutines on nodes and plain objects, and check when they resume and
 * what ends them.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::vector<std::string> lines;

    // Taking empties the shared diary, so each check sees just the hooks since the one before. A
    // test that leaves lines behind would pass them on to the next.
    static std::vector<std::string> Take() { return std::exchange(Single<Diary>().lines, {}); }
};

/// Writes each of its hooks into the diary.
class Diarist final : public Component {
    void Note(std::string_view hook) { Single<Diary>().lines.push_back(GetNode().Name() + ' ' + std::string(hook)); }

    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    // The number of children shows whether they are still attached when the hook runs.
    void OnDestroy() override { Note(fmt::format("destroy, {} children", GetNode().ChildCount())); }

    DESCRIBE(Diarist, Component)
};
REGISTER_CLASS(Diarist)

enum class Pace { Walk, FullGallop };
// Templates write these names in lower case with hyphens, so FullGallop is read from
// "full-gallop".
DESCRIBE_ENUM(Pace, Walk, FullGallop)

struct Halt {
    float wait = 0;
    Ref<Node> place;

    // The second argument is the described base, void here since Halt has none. A <halt> element
    // in a Rider adds one of these to mHalts.
    DESCRIBE(Halt, void, wait, place)
};
REGISTER_CLASS(Halt)

class Rider final : public Component {
public:
    void Call(std::string_view name) { mHeard = name; }

    std::string mHeard;
    Pace mPace = Pace::Walk;
    Ref<Node> mHome;
    Ref<Diarist> mDiarist;
    std::vector<Ref<Node>> mGates;
    std::vector<Halt> mHalts;
    Handler mClick;

    // The attribute pace fills mPace, and click fills mClick with the method it names, for which
    // Call must be listed too. mHeard is not listed, so it is plain state.
    DESCRIBE(Rider, Component, mPace, mHome, mDiarist, mGates, mHalts, mClick, Call)
};
REGISTER_CLASS(Rider)

using SceneTest = EngineTest;

TEST_F(SceneTest, EverythingWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    Node& a = Spawn(R"(<Diarist name="a"><Diarist name="b"/><Diarist name="c" active="false"/></Diarist>)");
    // All wake before the first is enabled. The inactive c gets no hook at all, not even wake.
    EXPECT_THAT(Diary::Take(), ElementsAre("a wake", "b wake", "a enable", "b enable"));
    a.Find("b")->SetActive(false);
    mEngine.Step();
    // Disabled before its first step, b has its start put off until it is enabled again. Below, it
    // starts then, while a, already started, just updates.
    EXPECT_THAT(Diary::Take(), ElementsAre("b disable", "a start", "a update"));
    a.Find("b")->SetActive(true);
    mEngine.Step();
    EXPECT_THAT(Diary::Take(), ElementsAre("b enable", "b start", "a update", "b update"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
    const Ref<Node> a = &Spawn(R"(<Diarist name="a"><Node name="b"/></Diarist>)");
    const Ref<Node> b = a->Find("b");
    a->Destroy();
    // A doomed node is still whole, and its handles stay valid until the step ends.
    EXPECT_TRUE(b && b->IsDoomed());
    mEngine.Step();
    EXPECT_EQ(Diary::Take().back(), "a destroy, 1 children");
    EXPECT_FALSE(a || b);
    // Using an emptied handle throws, rather than reaching into freed memory.
    EXPECT_THROW(b->Name(), std::logic_error);
}

TEST_F(SceneTest, ACopysLinksAndHandlersLeadIntoTheCopy) {
    const Node& original = Spawn(R"xml(
        <Rider pace="full-gallop" click="Call">
          <halt wait="2" place="gate1"/>
          <Node field="mDiarist"><Diarist/></Node>
          <Repeat count="3"><Node name="gate$i" pos="$(10 * $n) 0" field="mGates"/></Repeat>
        </Rider>)xml");
    Node& outside = World::Get().CreateNode("outside");
    // This link leads out of the copied tree, so the copy must keep it as it is; links within the
    // tree are turned to the copy's own nodes.
    original.Get<Rider>()->mHome = &outside;

    const Ref<Rider> copy = Instantiate(*original.Get<Rider>());
    const Node& root = copy->GetNode();
    EXPECT_EQ(copy->mPace, Pace::FullGallop);
    EXPECT_EQ(copy->mHome, &outside);
    EXPECT_TRUE(copy->mDiarist->GetNode().IsWithin(root));
    EXPECT_EQ(copy->mHalts.at(0).place, root.Find("gate1"));
    EXPECT_EQ(copy->mGates.at(2), root.Find("gate2"));
    // $i counts from 0 and $n from 1, so gate2 is the third gate and stands at 10 * 3 = 30.
    EXPECT_EQ(copy->mGates.at(2)->Position().x, 30);
    copy->mClick({.name = "ok"});
    EXPECT_EQ(copy->mHeard, "ok");
    EXPECT_EQ(original.Get<Rider>()->mHeard, "");
}

TEST_F(SceneTest, DefinitionsTakeParametersConditionsAndSlots) {
    const Node& root = Spawn(R"(
        <Node>
          <Define tag="Stall" width="10" roof="">
            <Node size="$width 5"><Node if="$roof" name="$roof"/><Node name="inside"><Slot/></Node></Node>
          </Define>
          <Stall name="plain"/>
          <Stall name="grand" width="40" roof="tiles"><Node name="hay"/></Stall>
        </Node>)");
    // With roof left at its default, the conditional node is dropped and the node named inside is
    // the one child. The hay below is put where <Slot/> stands.
    EXPECT_EQ(root.Find("plain")->ChildCount(), 1);
    EXPECT_EQ(root.Find("grand")->Size(), Vec2(40, 5));
    EXPECT_TRUE(root.Find("grand/tiles") && root.Find("grand/inside/hay"));
}

TEST_F(SceneTest, ABrokenTemplateNamesItsFileAndLine) {
    // The last entry is a definition that uses itself, which must end in an error and not in
    // endless expansion.
    for (const std::string line :
         {"<Nonsense/>", "<Node class='Nonsense'/>", "<Node field='mNonsense'/>", "<Rider click='Nonsense'/>",
          "<Rider pace='nonsense'/>", "<Rider home='nonsense'/>", "<Node nonsense='1'/>", "<Node pos='1 x'/>",
          "<Node style='nonsense'/>", "<Node name='$nonsense'/>", "<Node name='$(1 +)'/>", "<Node a=b/>",
          "<Use template='Nonsense'/>", "<Rider><Node field='mDiarist'/></Rider>",
          "<Define tag='Loop'><Loop/></Define><Loop/>"}) {
        EXPECT_THAT([&] { Spawn("<Node>\n" + line + "\n</Node>"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("test.xml:2:")))
            << line;
    }
}

TEST_F(SceneTest, RectanglesFollowTheirParentsAndReparentingCanKeepThePose) {
    Node& root = Spawn(R"(
        <Node size="200 100" pivot="bottom-left">
          <Node name="bar" anchor="top" stretch="x" inset="10 0 30 0" size="0 20"/>
          <Node name="turned" pos="5 5" rotation="90" scale="2"/>
        </Node>)");
    const Ref<Node> bar = root.Find("bar");
    root.SetSize({400, 300});
    // The insets hold when the parent grows: from 10 to 400 - 30 = 370 across, and the bar's 20
    // hang from the new top at 300.
    EXPECT_EQ(bar->WorldRect(), (Rect{{10, 280}, {370, 300}}));

    // The new parent is turned by 90 degrees and doubled in scale, so bar's own values must change
    // for its place on screen to stay. Rounding in that allows a hundredth.
    bar->SetParent(root.Find("turned"), Node::Keep::WorldPose);
    EXPECT_NEAR(bar->WorldRect().min.x, 10, 0.01);
    EXPECT_NEAR(bar->WorldRect().max.y, 300, 0.01);
    // bar now lies below root, so this would close a ring of parents.
    EXPECT_THROW(root.SetParent(bar), std::invalid_argument);
}

TEST(SceneLoading, IsDeferredSparesKeptNodesAndSurvivesABrokenFile) {
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "paddock-scenes-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Yard.xml") << R"(<Scene><Diarist name="a"/><Diarist name="b"/></Scene>)";
    LogWatch log;
    Engine engine({.extraContent = {folder}});
    World& world = World::Get();
    const Ref<Node> old = &world.CreateNode("old");
    // The kept node is a child of one that is not kept, so it has to outlive its own parent.
    const Ref<Node> kept = &world.CreateNode("kept", old);
    world.KeepAcrossScenes(*kept);

    world.LoadScene("Nowhere");
    engine.Step();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    world.LoadScene("Yard");
    // Two things are shown here: the failed load spared the old scene, and the new request does
    // nothing before the next step.
    EXPECT_TRUE(old);
    engine.Step();
    EXPECT_TRUE(kept && !old);
    // The new scene wakes and starts within the step that loads it, but gets no update in it.
    EXPECT_THAT(Diary::Take(), ElementsAre("a wake", "b wake", "a enable", "b enable", "a start", "b start"));
    std::filesystem::remove_all(folder);
}

Task<int> AnswerAfter(float seconds) {
    co_await Seconds(seconds);
    co_return 7;
}

// Both references are used after the first suspension, so the caller's variables must outlive the
// routine.
Task<> Count(int& progress, const bool& go) {
    progress = 1;
    co_await NextFrame();
    progress = 2;
    progress = co_await AnswerAfter(1);
    co_await Until([&] { return go; });
    throw std::runtime_error("stumbled");
}

TEST_F(SceneTest, ARoutineRunsStepByStepAndItsErrorIsLogged) {
    int progress = 0;
    bool go = false;
    const Routine routine = Spawn("<Node/>").Run(Count(progress, go));
    EXPECT_EQ(progress, 1);
    // The first frame resumes the routine, and only then does the wait of one second begin. A
    // second of play therefore ends just short of it, and one more step brings the 7.
    mEngine.Play(1);
    EXPECT_EQ(progress, 2);
    mEngine.Step();
    EXPECT_EQ(progress, 7);
    go = true;
    mEngine.Step();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre(HasSubstr("stumbled")));
}

TEST_F(SceneTest, RoutinesEndWithTheirOwnerEvenFromInside) {
    int calls = 0;
    Node& gone = Spawn("<Node/>");
    gone.After(0.1f, [&] { ++calls; });
    gone.Destroy();
    Spawn("<Node/>").After(0.1f, [&] { ++calls; }).Stop();
    auto plain = std::make_unique<Object>();
    // The first callback destroys the owner while the owner's routine is running. The second, due
    // at the same time, must then be dropped.
    plain->After(0.1f, [&] { plain.reset(); });
    plain->After(0.1f, [&] { ++calls; });
    mEngine.Play(1);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace paddock
