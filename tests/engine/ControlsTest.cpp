/*
 * Plays taps, drags, wheel turns and typed text into buttons, switches, sliders, lists, text
 * fields and the log console, and checks what they show and report. Where handlers matter, the
 * controls sit inside a CallDiary: the markup names one of its methods, and that method adds its
 * argument to a string. Reading the string empties it, so an expectation covers just the calls
 * since the last reading, in their order. Points in the scripts are screen points, with the middle
 * at 540, 960 and y growing downwards.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/DebugConsole.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PushButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "support/DriverTest.h"

namespace paddock {
namespace {

// DESCRIBE lists the methods by name, which is what lets an attribute such as click="Text" reach
// them.
class CallDiary final : public Component {
public:
    std::string calls;

    void Text(std::string_view text) { calls += fmt::format("{} ", text); }
    void Number(int number) { calls += fmt::format("{} ", number); }
    void Fail() { throw std::runtime_error("broken"); }

    DESCRIBE(CallDiary, Component, Text, Number, Fail)
};
REGISTER_CLASS(CallDiary)

class ControlsTest : public DriverTest {
protected:
    void ShowHeard(std::string_view elements) { Show(fmt::format(R"(<CallDiary>{}</CallDiary>)", elements)); }
    // The element has no name of its own in ShowHeard, so its node is found by the name of its
    // class.
    static std::string Calls() { return std::exchange(Named<CallDiary>("CallDiary").calls, {}); }

    // Rows are 100 high in a view of 500, so 30 rows leave 2500 to scroll and 10 rows leave 500. A
    // click on a row would put its name in the diary.
    ScrollView& ShowList(int rows) {
        ShowHeard(fmt::format(R"(<ScrollView size="400 500"><Column anchor="top" stretch="x"><Repeat count="{}">
                                   <PushButton name="row$n" size="400 100" click="Text"/>
                                 </Repeat></Column></ScrollView>)",
                              rows));
        return Named<ScrollView>("ScrollView");
    }
};

TEST_F(ControlsTest, ButtonsCallTheirHandlersUnlessDisabled) {
    ShowHeard(R"(<Row><PushButton name="buy" size="99" click="Text"/><PushButton name="bad" size="99" click="Fail"/>
                      <PushButton name="slot" size="99" click="Number" argument="7"/></Row>)");
    int heard = 0;
    auto& buy = Named<PushButton>("buy");
    buy.Clicked.Connect(buy, [&] { ++heard; });
    // The handler of "bad" throws, yet "slot" must still report its 7: the exception ends up as
    // one logged error and doesn't stop the script.
    mDriver.Run("tap buy\ntap bad\ntap slot");
    buy.SetInteractable(false);
    mDriver.Tap("buy");
    EXPECT_EQ(Calls(), "buy 7 ");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(mLog.TakeErrors().size(), 1u);
}

TEST_F(ControlsTest, AGroupKeepsOneSwitchOn) {
    ShowHeard(R"(<Row><Switch name="lone" size="99" change="Number"/>
                   <Row class="SwitchGroup"><Switch name="a" size="99" on="true" change="Text"/>
                     <Switch name="b" size="99" change="Text" onMark="tick"><Node name="tick"/></Switch></Row></Row>)");
    // A lone switch goes on and off, giving 1 and 0. In the group, the first tap on b turns a off,
    // which reports before b does; the second tap changes nothing, as the switch that is on stays
    // on.
    mDriver.Run("tap lone\ntap lone\nabsent tick\ntap b\ntap b\nexpect tick");
    EXPECT_EQ(Calls(), "1 0 a b ");
    // Set quietly, the group still turns b off, but neither switch calls its handler.
    Named<Switch>("a").SetOnQuietly(true);
    EXPECT_FALSE(Named<Switch>("b").IsOn());
    EXPECT_EQ(Calls(), "");
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    ShowHeard(R"(<Slider size="400 99" min="10" max="14" whole="true" value="10" bar="bar" knob="knob" change="Number">
                   <Image name="bar" stretch="both"/><Node name="knob" size="40"/></Slider>)");
    // The slider spans 340 to 740, so 450 is 0.275 of the way and gives 11.1, rounded to 11. The
    // bar and knob follow the rounded value: a fill of 0.25, and 340 + 0.25 * 400 = 440.
    mDriver.TapAt({450, 960});
    EXPECT_FLOAT_EQ(Named<Image>("bar").FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(mDriver.Find("knob").Position().x, 440);
    // The drag starts where the value is already 11, so 11 isn't reported again, and past the
    // right end the value stays at 14.
    mDriver.Drag({450, 960}, {1000, 0}, 0.5f);
    EXPECT_EQ(Calls(), "11 12 13 14 ");
}

TEST_F(ControlsTest, AListIsDraggedCoastsAndSpringsBack) {
    ScrollView& view = ShowList(30);
    mDriver.Drag({540, 1100}, {540, 900}, 0.3f);
    const float released = view.Content().Offset().y;
    EXPECT_NEAR(released, 200, 40);
    EXPECT_TRUE(mDriver.PlayUntil([&] { return !view.IsMoving(); }));
    // The list must coast at least 100 further after its release, and the row under the press must
    // not count as clicked.
    EXPECT_GT(view.Content().Offset().y, released + 100);
    EXPECT_EQ(Calls(), "");

    // Position 1 is the top of the list and 0 its bottom. Pulling down by 600 from the top goes
    // past the end, but with resistance: the content follows by less than 300, then springs back.
    view.SetVerticalPosition(1);
    mDriver.Drag({540, 800}, {540, 1400}, 0.3f);
    EXPECT_GT(view.Position().y, 1);
    EXPECT_GT(view.Content().Offset().y, -300);
    mDriver.Wait(1.5f);
    EXPECT_FLOAT_EQ(view.Position().y, 1);
    EXPECT_FALSE(view.IsMoving());
}

TEST_F(ControlsTest, AListTakesTheWheelAndASetPosition) {
    ScrollView& view = ShowList(10);
    std::vector<float> reported;
    view.Scrolled.Connect(view, [&](Vec2 position) { reported.push_back(position.y); });
    // The copy is an eleventh row, so the bottom view shows 600 to 1100, which is row7 to "late".
    // Had the end been reckoned from ten rows, row6 would still show.
    Instantiate(mDriver.Find("row1"), &view.Content())->SetName("late");
    view.SetVerticalPosition(0);
    EXPECT_EQ(reported, std::vector{0.0f});
    mDriver.Run("absent row6\nexpect row7\ntap late");
    EXPECT_EQ(reported.size(), 1u);

    Input::TurnWheel(50);
    mDriver.Wait(0.5f);
    EXPECT_EQ(reported.back(), 1);

    view.SetVerticalPosition(0);
    // Two rows take up 200 of the 500, so there is nothing left to scroll and the content must
    // return to the top by itself.
    for (int row = 2; row < view.Content().ChildCount(); ++row)
        view.Content().Child(row).Destroy();
    mDriver.Wait(1.5f);
    EXPECT_FLOAT_EQ(view.Content().Offset().y, 0);
}

TEST_F(ControlsTest, AFieldEditsByCharactersWithinItsLimit) {
    ShowHeard(R"(<InputField name="field" size="600 99" limit="5" placeholder="hint" submit="Text">
                   <Text name="hint">名字</Text><Text stretch="both" align="left"/></InputField>)");
    auto& field = Named<InputField>("field");
    mDriver.Run("expect 名字\ntap field");
    // Text still being composed is shown in place of the placeholder but isn't part of the field's
    // text, and backspace leaves it alone.
    Input::Compose("zhui");
    mDriver.Run("key backspace\nexpect zhui\nabsent 名字");
    EXPECT_EQ(field.GetText(), "");

    // The caret goes before 马, backspace removes 风 and a takes its place, giving 追a马; then delete
    // at the start removes 追.
    mDriver.Run("type 追风马\nkey left\nkey backspace\ntype a\nkey home\nkey delete\nkey end");
    EXPECT_EQ(field.GetText(), "a马");
    // The line break is dropped, as this field has one line. Entry stops at the horse, and 三
    // behind it isn't let in instead, though 小 still fits later.
    mDriver.Type("\n一二🐎三");
    EXPECT_EQ(field.GetText(), "a马一二");

    // The key closes the field and submits its text, and the field uses it up, so polling must not
    // see it as pressed.
    Input::PressKey(Key::Back);
    mEngine.Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
    EXPECT_FALSE(Input::TextEntryArea());
    EXPECT_EQ(Calls(), "a马一二 ");

    // The field starts at x 240, so a tap at 242 puts the caret before the first character. The
    // tap outside submits.
    mDriver.Run("tap 242 960\ntype 小\ntap 10 10");
    EXPECT_EQ(Calls(), "小a马一二 ");
}

TEST_F(ControlsTest, ThePlaceholderGivesWayToTheCaretWhileTheFieldIsTypedIn) {
    ShowHeard(R"(<InputField name="field" size="600 99" placeholder="hint">
                   <Text name="hint">最多六个字</Text><Text stretch="both"/></InputField>)");
    mDriver.Run("expect 最多六个字\ntap field\nabsent 最多六个字\ntype 追风\nkey backspace\nkey backspace");
    mDriver.Run("absent 最多六个字\nkey back\nexpect 最多六个字");
}

TEST_F(ControlsTest, AMultiLineFieldTakesEnterAndShowsTagsAsTyped) {
    Show(R"(<InputField size="900 300" multiLine="true"><Text stretch="both" align="top-left"/></InputField>)");
    // The caret ends up before 二, so 一 goes in front of it. The script's expected text has a space
    // where the field holds a line break.
    mDriver.Run(
        "tap InputField\ntype <color=red>\nkey enter\ntype 二\nkey home\nkey down\ntype 一\nexpect <color=red> 一二");
    EXPECT_EQ(Named<InputField>("InputField").GetText(), "<color=red>\n一二");
    mDriver.Find("InputField").SetActive(false);
    mEngine.Step();
    EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(ControlsTest, ALongEntryShrinksToStayInItsField) {
    Show(R"(<InputField size="300 50"><Text stretch="both" fontSize="40"/></InputField>)");
    // At size 40 the ten characters would be 400 wide in a field of 300, and even a single line
    // would be 52 high, so fitting into 50 takes a smaller size.
    mDriver.Run("tap InputField\ntype 一二三四五六七八九十");
    EXPECT_LE(Named<Text>("Text").PreferredSize().y, 50);
}

TEST_F(ControlsTest, TheConsoleShowsTheEndOfTheLog) {
    DebugConsole::Install();
    for (int line = 0; line < 150; ++line)
        Log::Info("line {}.", line);
    mDriver.Run("absent 日志\nkey console\nexpect *line 149.\nabsent *line 49.*");
    EXPECT_EQ(Named<ScrollView>("ScrollView").Position().y, 0);
    mDriver.Run("tap 清空\nabsent *line*\ntap 关闭\nabsent 日志");
}

} // namespace
} // namespace paddock
