/*
 * Checks the interface widgets and animation helpers by building small layouts from markup,
 * playing input and time through the driver, and reading the nodes afterwards. The recycled list
 * has its own fixture, which is also the data source that the list calls back for sizes, counts,
 * cells and their contents. The other tests mostly record callbacks in a string or counter, so
 * that one comparison proves both what happened and in which order. Positions are in screen units
 * with the centre at 540, 960.
 */
#include <gmock/gmock.h>

#include "engine/platform/ScreenSetup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/PushButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/animation/FrameAnimationComponent.h"
#include "framework/animation/ShakeComponent.h"
#include "framework/animation/UIFadeInFadeOut.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/widgets/ButtonLongPress.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/widgets/NumberComponent.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "support/DriverTest.h"

namespace paddock {
namespace {

/// Cells of 200 by 200 that show their item's number.
class RecycledList : public DriverTest, public IReuseScrollRect {
protected:
    void Bind(int count, int perLine, std::string_view view = R"(<RecycledList gap="16" size="900 1000"/>)") {
        // Both counts are set before InitComponent, which receives this fixture as its data source
        // and may ask for them straight away.
        mCount = count;
        mPerLine = perLine;
        Show(view);
        List().InitComponent(this);
        mEngine.Step();
    }

    static ReuseScrollRectCtrl& List() { return Named<ReuseScrollRectCtrl>("RecycledList"); }
    static ScrollView& View() { return Named<ScrollView>("RecycledList"); }

    /// Every item whose place lies in the view has a cell, and that cell is in its place.
    void ExpectViewFilled() {
        const Rect content = View().Content().WorldRect();
        // Keyed by the number a cell shows, so stale text fails as well as a wrong position. Each
        // cell must have been given a number by now, because stoi throws on text without one.
        std::map<int, Vec2> shown;
        for (const Ref<Node>& cell : mCells)
            shown[std::stoi(cell->Get<Text>()->GetText())] = cell->Position();
        for (int item = 0; item < mCount; ++item) {
            const int line = item / mPerLine;
            const Vec2 place = View().IsVertical() ? Vec2(540 + 216 * (item % mPerLine - (mPerLine - 1) / 2.0f),
                                                          content.max.y - 100 - 225 * line)
                                                   : Vec2(content.min.x + 100 + 216 * item, 960);
            // Items wholly outside the view need no cell; one that is partly inside does.
            if (!Rect::Around(place, GetItemSize()).Overlaps(View().GetNode().WorldRect()))
                continue;
            // Must stop here on failure: shown[item] below would insert a zero position for an
            // item that has no cell.
            ASSERT_TRUE(shown.contains(item)) << item;
            ASSERT_LT(glm::distance(shown[item], place), 0.1f) << item;
        }
    }

    Vec2 GetItemSize() override { return {200, 200}; }
    Vec2 GetItemGap() override { return {16, 25}; }
    int GetAllDataCount() override { return mCount; }
    int GetEachLineCount() override { return mPerLine; }
    // The first index picks the cell in the ring, the second the item it now stands for. An index
    // outside the ring throws.
    void UpdateItem(int itemIndex, int dataIndex) override { mCells.at(itemIndex)->Get<Text>()->SetNumber(dataIndex); }
    // Makes a fresh ring for each build. Clearing drops only the references; the old nodes remain
    // the list's to hand back through OnDestroyAction.
    std::vector<Ref<Node>> CreateUIItems(int count) override {
        mCells.clear();
        for (mMade += count; count > 0; --count)
            mCells.emplace_back(&Spawn(R"(<Text size="200"/>)", &View().Content()));
        return mCells;
    }

    int mCount = 0;
    int mPerLine = 1;
    // Cells made over all builds, not the number alive now, so it shows whether scrolling creates
    // any.
    int mMade = 0;
    std::vector<Ref<Node>> mCells;
};

TEST_F(RecycledList, AThousandRowsScrollWithAFixedRingOfCells) {
    // 999 full lines and a last one of two, so the end of the data falls in the middle of a line.
    Bind(2999, 3);
    for (int drag = 0; drag < 5; ++drag) {
        mDriver.Drag({540, 1400}, {540, 600}, 0.2f);
        mDriver.Wait(0.2f);
        ExpectViewFilled();
    }
    mDriver.Absent("0");
    // Position 0 is the end of the list. Its scroll range is about 224,000, so 0.001 moves some
    // 224 units, just enough to push the last row of 200 out of view. The larger jumps leave no
    // cell reusable in place.
    for (const float position : {0.0f, 0.001f, 0.0015f, 0.5f, 0.0f, 1.0f}) {
        View().SetVerticalPosition(position);
        ExpectViewFilled();
        EXPECT_EQ(mDriver.Sees("2998"), position == 0) << position;
    }
    // Seven lines of three. A view 1000 high can touch at most six lines at a pitch of 225, which
    // leaves one line to spare.
    EXPECT_EQ(mMade, 21);
    EXPECT_EQ(View().Content().ChildCount(), 21);
}

TEST_F(RecycledList, ScrollsSideways) {
    Bind(50, 1, R"(<ScrollView name="RecycledList" class="ReuseScrollRectCtrl" axis="x" size="900 300">
                     <Node anchor="left" stretch="y"/></ScrollView>)");
    for (const float position : {0.3f, 1.0f, 0.9f, 0.0f}) {
        View().SetHorizontalPosition(position);
        ExpectViewFilled();
    }
    // The same reckoning sideways: at most six cells touch a width of 900 at a pitch of 216, plus
    // one spare.
    EXPECT_EQ(mMade, 7);
}

TEST_F(RecycledList, ARebuildWhileScrolledFillsTheView) {
    Bind(100, 1);
    int handedBack = 0;
    List().OnDestroyAction = [&](Ref<Node> cell) {
        ++handedBack;
        cell->Destroy();
    };
    View().SetVerticalPosition(0.2f);
    // At 0.2 the view begins about 17,180 below the top of 100 rows, where row 77 lies (17,325 to
    // 17,525). A list of 20 rows ends before that, so the view must move back to the last row. Two
    // rows do not even fill it.
    for (const auto& [count, visible] : {std::pair{101, "77"}, {20, "19"}, {2, "0"}}) {
        mCount = count;
        List().ReloadScroll();
        ExpectViewFilled();
        mDriver.Expect(visible);
    }

    // An empty list has to survive a reload and a drag. By then the cells of every earlier build
    // must have been handed back, each once.
    mCount = 0;
    List().ReloadScroll();
    mDriver.Drag({540, 1400}, {540, 600}, 0.2f);
    EXPECT_EQ(handedBack, mMade);
    // The handler refers to a local variable and must not outlive this function.
    List().OnDestroyAction = nullptr;
}

using Widgets = DriverTest;

TEST_F(Widgets, ACellIsPulledOutOfItsListOrScrollsIt) {
    // The view is 600 wide around x 540, so its left edge is at 240 and Home, 300 further in, lies
    // exactly at the centre where the pointer goes down.
    Show(R"(<ScrollView name="View" axis="x" size="600 300"><Node name="Strip" anchor="left" size="2000 300">
              <Node name="Home" anchor="left" pos="300 0">
                <IDragableScrollViewItem name="Cell" size="200" dragParent="Hand" originParent="Home" scroll="View"/>
              </Node></Node></ScrollView><Node name="Hand"/>)");
    Node& cell = *World::Get().Find("Cell");
    Input::PressPointer({540, 960});
    // The moves run across the scroll axis, which takes the cell out of the list and into Hand. On
    // release it returns to Home.
    for (const float y : {960.0f, 1100.0f, 1300.0f}) {
        Input::MovePointer({540, y});
        mDriver.Frames(2);
    }
    EXPECT_EQ(cell.Parent()->Name(), "Hand");
    EXPECT_EQ(cell.Position(), Vec3(540, 1300, 0));
    Input::ReleasePointer({540, 1300});
    mDriver.Frames(2);
    EXPECT_EQ(cell.Position(), Vec3(540, 960, 0));

    // Along the axis the same cell scrolls the list instead: 200 units of a range of 2000 - 600 =
    // 1400 is about 0.14.
    mDriver.Drag({540, 960}, {340, 960}, 0.3f);
    EXPECT_GT(Named<ScrollView>("View").Position().x, 0.1f);
}

TEST_F(Widgets, ALongPressIsToldFromAClick) {
    Node& canvas = Show(R"(<ButtonLongPress name="Key" size="200" holdTime="0.5"/>)");
    auto& button = Named<ButtonLongPress>("Key");
    std::string heard;
    button.Clicked.Connect(canvas, [&] { heard += "click "; });
    button.LongPressed.Connect(canvas, [&] { heard += "long "; });
    button.UpPressed.Connect(canvas, [&] { heard += "up "; });
    button.Entered.Connect(canvas, [&] { heard += "enter "; });
    mDriver.Run("tap Key\n wait 1\n hold Key 1");
    // A tap gives a click alone. A hold past 0.5 s gives the long press and then its release,
    // without a click. The enter handler is connected to show that neither raises it.
    EXPECT_EQ(heard, "click long up ");
}

TEST_F(Widgets, AListenerPassesClicksOnUnlessThatIsBlocked) {
    Node& canvas = Show(R"(<PushButton name="Below" size="200"/><Node name="Above" size="200"/>)");
    std::string heard;
    bool blocking = false;
    EventTriggerListener& listener = EventTriggerListener::GetListener(*canvas.Find("Above"));
    listener.enablePass = true;
    listener.onClick.Connect(canvas, [&](Node& node, const PointerEvent&) { heard += node.Name(); });
    listener.onEndDrag.Connect(canvas, [&](Node&, const PointerEvent&) { heard += "Dragged"; });
    Named<PushButton>("Below").Clicked.Connect(canvas, [&] { heard += "Below"; });
    // The condition is asked again for later clicks, so changing the variable is enough to switch
    // passing off.
    EventTriggerListener::BlockPassingWhile(canvas, [&] { return blocking; });

    mDriver.TapAt({540, 960});
    blocking = true;
    mDriver.TapAt({540, 960});
    mDriver.Drag({540, 960}, {540, 400}, 0.2f);
    // The first tap reaches both nodes and the second only the upper one. The drag is reported as
    // a drag and not as a third click.
    EXPECT_EQ(heard, "AboveBelowAboveDragged");
}

TEST_F(Widgets, ANumberRollsToItsValue) {
    Show(R"(<Text name="Score" class="NumberComponent">0</Text>)");
    Named<NumberComponent>("Score").SetNumber(100);
    mDriver.Frames(3);
    // Strictly between the two values, which rules out both a jump to the target and a roll that
    // has not begun.
    EXPECT_THAT(std::stoi(Named<Text>("Score").GetText()), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    mDriver.Run("wait 1\n expect 100");
}

TEST_F(Widgets, PanelsKeepClearOfANotchThatIsReportedLate) {
    const Ref<Node> panel = Show(R"(<SafeAreaFitter name="Panel" stretch="both" delayCheck="true"/>)").Find("Panel");
    EXPECT_EQ(panel->WorldRect(), kScreenRect);
    // Changed only after the panel was laid out over the full screen, so only a later check can
    // notice it.
    ScreenSetup::Instance().safeArea.max.y -= 80;
    mDriver.Wait(3);
    // The size is in the panel's own units, of which 2020 span the screen's 1920. A lower margin
    // of 20 therefore shows as about 19.01 on screen, while the width stays full.
    EXPECT_NEAR(panel->Size().y, 2020 - 20 - 100, 0.01);
    EXPECT_NEAR(panel->WorldRect().min.y, 20 * 1920 / 2020.0, 0.01);
    EXPECT_NEAR(panel->WorldRect().Size().x, 1080, 0.01);
}

TEST_F(Widgets, FramesThatDoNotLoopEndOnTheFirst) {
    Show(R"(<Image name="Flip" class="FrameAnimationComponent" defaultName="a" loop="false">
              <animation name="a" sprites="Common/Kit/disc Common/Kit/ring Common/Kit/glow"/></Image>)");
    std::string shown;
    // Samples five times, 0.1 s apart. The fourth shows the first frame again and the fifth proves
    // that it stays there.
    for (int step = 0; step < 5; ++step) {
        shown += fmt::format("{} ", Named<Image>("Flip").ShownSprite()->Name());
        mDriver.Wait(0.1f);
    }
    EXPECT_EQ(shown, "disc ring glow disc disc ");
    // An unknown name is reported and leaves nothing playing, even when a loop was asked for.
    Named<FrameAnimationComponent>("Flip").Play("absent", true);
    EXPECT_FALSE(Named<FrameAnimationComponent>("Flip").IsPlaying());
    EXPECT_THAT(mLog.TakeErrors(), testing::ElementsAre("animation not find"));
}

TEST_F(Widgets, AFadeHidesItsNodeAndBringsItBack) {
    Node& node = *Show(R"(<UIFadeInFadeOut name="Fade"/>)").Find("Fade");
    // The fade starts by itself once shown and ends by deactivating the node.
    mDriver.Wait(2.4f);
    EXPECT_FALSE(node.IsActive());

    int arrivals = 0;
    node.Get<UIFadeInFadeOut>()->ShowByFade([&] { ++arrivals; });
    // Brackets the end of the fade: 113 steps of 0.02 s make 2.26 s, so the callback is due after
    // 2.2 s and before 2.3 s.
    mDriver.Wait(2.2f);
    EXPECT_EQ(arrivals, 0);
    mDriver.Wait(0.1f);
    EXPECT_EQ(arrivals, 1) << "113 steps of 0.02 s";
    EXPECT_EQ(node.Get<Group>()->Alpha(), 1);
}

TEST_F(Widgets, ATreeFadesOut) {
    Node& canvas = Show(R"(<Image name="Plate"><Image><Text name="Words">字</Text></Image></Image>)");
    int fades = 0;
    // The callback runs for each fade and not once for the tree, so a caller that acts on it must
    // expect several calls.
    EngineHelper::SetObjectFadeOut(*canvas.Find("Plate"), 0.2f, [&] { ++fades; });
    mDriver.Wait(0.3f);
    EXPECT_EQ(fades, 4) << "an image with children is faded twice";
    EXPECT_EQ(Named<Text>("Words").Alpha(), 0);
}

TEST_F(Widgets, AShakeEndsWhereItBegan) {
    Node& node =
        *Show(R"(<ShakeComponent name="Shaker" pos="10 20" shakeAmount="5" isVertical="false"/>)").Find("Shaker");
    MessageManager::Instance().EmitMessage(Constant::MSG_SHAKE_SCREEN);
    mDriver.Wait(0.2f);
    // Caught in the middle of the shake: x has moved by no more than the amount of 5, and y is
    // untouched because the vertical part is off.
    EXPECT_NE(node.Offset().x, 10);
    EXPECT_NEAR(node.Offset().x, 10, 5);
    EXPECT_EQ(node.Offset().y, 20);
    mDriver.Wait(0.2f);
    // Compared exactly, as a shake that only came near its start would let the node drift over
    // repeated use.
    EXPECT_EQ(node.Offset(), Vec2(10, 20));
}

TEST_F(Widgets, AnAnimatorReportsProgressAndThenItsEnd) {
    Show(
        R"(<Animator name="Door" class="AnimatorHelper"><state name="Shut"/><state name="Swing" length="1" then="Shut"/>
            </Animator>)");
    auto& helper = Named<AnimatorHelper>("Door");
    std::string heard;
    // Swing lasts 1 s, so the first callback is due at 0.5 s and the second at the end.
    helper.Run(helper.PlayProgress("Swing", 0.5f, [&] { heard += "half "; }, [&] { heard += "end"; }));
    mDriver.Wait(0.6f);
    helper.Pause();
    // Without the pause the clock would reach 1.6 s here and the end would already be heard. After
    // going on, 0.6 + 0.5 s passes it.
    mDriver.Wait(1);
    EXPECT_EQ(heard, "half ");
    helper.GoOnPlay();
    mDriver.Wait(0.5f);
    EXPECT_EQ(heard, "half end");
}

} // namespace
} // namespace paddock
