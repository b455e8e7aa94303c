/*
 * Feeds pointer and key input to the engine and checks which nodes are hit, which events they get
 * and what polling sees. Small diary components write their events into strings, so one comparison
 * covers both the events and their order. Input given between frames is handled when the engine
 * steps, which is why tests play frames before reading a diary.
 */
#include "engine/ui/Input.h"

#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"
#include "support/DriverTest.h"

namespace paddock {
namespace {

/// Writes down the events that it gets.
class PointerDiary final : public Component, public PressHandler, public ClickHandler, public HoverHandler {
public:
    // Empties the diary, so the next expectation starts from nothing.
    std::string Take() { return std::exchange(mEvents, {}); }

    void OnPointerDown(const PointerEvent&) override { mEvents += "down "; }
    void OnPointerUp(const PointerEvent&) override { mEvents += "up "; }
    // Noted on request only, so that tests about presses needn't list hovering as well.
    void OnPointerEnter(const PointerEvent&) override { mEvents += mHovers ? "enter " : ""; }
    void OnPointerExit(const PointerEvent&) override { mEvents += mHovers ? "exit " : ""; }
    void OnClick(const PointerEvent& event) override {
        mEvents += "click ";
        // The click is noted first and then offered to what lies behind this node.
        if (mPasses)
            PassThrough(event, &ClickHandler::OnClick);
    }

private:
    std::string mEvents;
    bool mHovers = false;
    bool mPasses = false;

    // Markup sets these fields by their names without the m, as in hovers="true" and
    // passes="true".
    DESCRIBE(PointerDiary, Component, mHovers, mPasses)
};
REGISTER_CLASS(PointerDiary)

class DragDiary final : public Component, public DragHandler {
public:
    std::string events;

    void OnBeginDrag(const PointerEvent&) override { events += "begin "; }
    // Writes only the horizontal part, so the tests drag sideways.
    void OnDrag(const PointerEvent& event) override { events += fmt::format("{} ", event.delta.x); }
    void OnEndDrag(const PointerEvent&) override { events += "end "; }

    DESCRIBE(DragDiary, Component)
};
REGISTER_CLASS(DragDiary)

class LeftHalfOnly final : public Component, public HitFilter {
    // Turns down points from the middle of the screen rightwards.
    bool AcceptsHit(Vec2 point) const override { return point.x < 540; }

    DESCRIBE(LeftHalfOnly, Component)
};
REGISTER_CLASS(LeftHalfOnly)

using InputTest = DriverTest;

constexpr Vec2 kMiddle{540, 960};

TEST_F(InputTest, HitsComeFromTheFront) {
    // Expected names run from front to back. Plain images and texts let the pointer through, while
    // blocks="true" makes even a transparent image take it. A higher canvas order beats a later
    // place in the tree. The mirrored button has its pivot at -60 and so reaches right to 39, over
    // the tested point. An alpha of 0 doesn't stop hits, but takesInput="false" does, even through
    // a nested canvas.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<PushButton name="a" size="99"/><Image size="99"/><Text size="99">马</Text>)", "a"},
        {R"(<PushButton name="a" size="99"><PushButton name="b" size="99"/></PushButton>
            <Image name="c" size="99" color="#0000" blocks="true"/>)",
         "cba"},
        {R"(<Canvas order="1" overrideOrder="true"><PushButton name="a" size="99"/></Canvas>
            <PushButton name="b" size="99"/>)",
         "ab"},
        {R"(<PushButton name="a" size="99" pos="-60 0" pivot="right" scale="-1 1"/>)", "a"},
        {R"(<Node scale="0"><PushButton name="a" size="99"/></Node><PushButton name="b" size="99" scale="1 0"/>)", ""},
        {R"(<PushButton name="a" size="99" active="false"/><PushButton name="b" size="99" enabled="false"/>)", ""},
        {R"(<Group alpha="0"><PushButton name="a" size="99"/></Group>
            <Group takesInput="false"><PushButton name="b" size="99"/>
              <Canvas overrideOrder="true"><PushButton name="c" size="99"/></Canvas></Group>)",
         "a"},
        {R"(<Clip size="10"><PushButton name="a" size="99"/></Clip>)", ""},
        {R"(<LeftHalfOnly><PushButton name="a" size="99"/></LeftHalfOnly>)", ""},
    };
    for (const auto& [elements, expected] : cases) {
        Node& canvas = Show(elements);
        std::string names;
        // Tested 20 right of the middle: outside the clip of 10, which ends at 5, and in the half
        // that LeftHalfOnly refuses.
        for (const Ref<Node>& hit : HitsAt(kMiddle + Vec2(20, 0)))
            names += hit->Name();
        EXPECT_EQ(names, expected) << elements;
        canvas.Destroy();
    }
}

TEST_F(InputTest, AWorldCanvasIsHitThroughTheCameraAndBehindTheScreens) {
    Spawn(R"(<Camera pos="3 0 -135"/>)");
    // The canvas is 2 units right of the camera, and its button is 100 * 0.0125 = 1.25 units wide,
    // so hitting it needs the camera's projection.
    Spawn(R"(<Canvas space="World" pos="5 0" scale="0.0125"><PushButton name="bubble" size="100"/></Canvas>)");
    Show(R"(<PushButton name="menu" pos="200 0" size="20"/>)");
    EXPECT_EQ(FrontHitAt(kMiddle + Vec2(160, 0))->Name(), "bubble");
    // The menu covers 190 to 210 and comes before the bubble, as screen canvases lie in front of
    // the world; 215 is past both.
    EXPECT_EQ(FrontHitAt(kMiddle + Vec2(200, 0))->Name(), "menu");
    EXPECT_FALSE(FrontHitAt(kMiddle + Vec2(215, 0)));
}

TEST_F(InputTest, APressEndsWhereverThePointerIsButClicksOnlyOnItsTarget) {
    Show(R"(<PointerDiary name="a" size="200" hovers="true"><Image size="50" blocks="true"/></PointerDiary>)");
    auto& diary = Named<PointerDiary>("a");
    // The press begins on the child image and ends on the diary's own area, 90 from the middle in
    // each direction and still within its 100. Both belong to the same target, so it is a click.
    mDriver.Drag(kMiddle, kMiddle + 90.0f, 0.1f);
    EXPECT_EQ(diary.Take(), "enter down up click ");
    // The pointer is still over the node from the last drag, so there is no new "enter". Released
    // outside, the press gets its "up" but no click.
    mDriver.Drag(kMiddle, {0, 0}, 0.1f);
    EXPECT_EQ(diary.Take(), "down exit up ");

    Input::PressPointer(kMiddle);
    // Cancelling ends the press with an "up"; the release that follows finds no press and adds
    // nothing.
    Input::CancelAll();
    Input::ReleasePointer(kMiddle);
    mDriver.Frames(3);
    EXPECT_EQ(diary.Take(), "enter down up ");
}

TEST_F(InputTest, ADragTakesThePressOverAndComesOnceAFrame) {
    Show(R"(<DragDiary name="list" size="800"><PointerDiary name="cell" size="400"/></DragDiary>)");
    // Moving by 10 is too little to start a drag, so the cell is clicked as usual.
    mDriver.Drag(kMiddle, kMiddle + Vec2(10, 0), 0.1f);
    EXPECT_EQ(Named<PointerDiary>("cell").Take(), "down up click ");

    Input::PressPointer(kMiddle);
    // Three moves before one frame arrive as a single drag of 50, measured from the press. The
    // cell loses its press to the list: it gets "up" and no click.
    for (const float x : {30.0f, 40.0f, 50.0f})
        Input::MovePointer(kMiddle + Vec2(x, 0));
    mDriver.Frames(3);
    EXPECT_EQ(Named<PointerDiary>("cell").Take(), "down up ");
    // The move to 55 and the release at 60 are also merged, into a last step of 10 before the end.
    Input::MovePointer(kMiddle + Vec2(55, 0));
    Input::ReleasePointer(kMiddle + Vec2(60, 0));
    mDriver.Frames(1);
    EXPECT_EQ(Named<DragDiary>("list").events, "begin 50 10 end ");
    EXPECT_EQ(Named<PointerDiary>("cell").Take(), "");
}

TEST_F(InputTest, AClickPassesToTheNextNodeOnly) {
    // Later siblings are in front, so the order is guide, real, far. Only the click is passed on,
    // without down or up, and it stops at "real", which doesn't pass it further.
    Show(R"(<PointerDiary name="far" size="99"/><PointerDiary name="real" size="99"/>
            <PointerDiary name="guide" size="99" passes="true"><Image size="99" blocks="true"/></PointerDiary>)");
    mDriver.TapAt(kMiddle);
    EXPECT_EQ(Named<PointerDiary>("guide").Take(), "down up click ");
    EXPECT_EQ(Named<PointerDiary>("real").Take(), "click ");
    EXPECT_EQ(Named<PointerDiary>("far").Take(), "");
}

TEST_F(InputTest, PollingSeesEvenTheShortestPress) {
    // Both happen before a frame is played. The first frame must still report the press, and the
    // release waits for the second, or code that polls once a frame would miss the tap.
    Input::PressPointer(kMiddle);
    Input::ReleasePointer(kMiddle);
    mEngine.Step();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsAnythingHeld() && !Input::WasPointerReleased());
    mEngine.Step();
    EXPECT_TRUE(!Input::WasPointerPressed() && !Input::IsAnythingHeld() && Input::WasPointerReleased());

    Input::PressKey(Key::Back);
    mEngine.Step();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Back));
    mEngine.Step();
    // A key counts as pressed for one frame but as held until it is let go, here by CancelAll.
    EXPECT_TRUE(!Input::WasKeyPressed(Key::Back) && Input::IsAnythingHeld());
    Input::CancelAll();
    mEngine.Step();
    EXPECT_FALSE(Input::IsAnythingHeld());
}

} // namespace
} // namespace paddock
