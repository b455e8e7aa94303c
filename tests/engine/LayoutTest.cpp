/*
 * Checks where rows, columns and grids put their children, and when layouts are worked out again.
 * Results are read as whole-number boxes measured from the top left corner of the node named
 * "box", so that name must be present in a test that calls Box. Line heights recur in the numbers:
 * a line of text at size 40 is 52 high.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "support/DriverTest.h"

namespace paddock {
namespace {

class LayoutTest : public DriverTest {
protected:
    static Node& At(std::string_view name) { return *World::Get().Find(name); }

    /// Left, top, width and height, from the top left corner of the node named "box".
    static std::array<int, 4> Box(std::string_view name) {
        // World y grows upwards, so the top is the distance down from the outer box's upper edge.
        const Rect outer = At("box").WorldRect();
        const Rect rect = At(name).WorldRect();
        return {RoundToInt(rect.min.x - outer.min.x), RoundToInt(outer.max.y - rect.max.y), RoundToInt(rect.Size().x),
                RoundToInt(rect.Size().y)};
    }
};

TEST_F(LayoutTest, PlacesChildren) {
    struct Case {
        const char* open;
        const char* children;
        std::array<int, 4> a;
        std::array<int, 4> b;
    };
    // The inactive node and the loose one must take up no room. The differing pivot of b checks
    // that a place is given to the box and not to the pivot.
    const char* plain = R"(<Node name="a" size="100 40"/><Node size="9" active="false"/><Node size="9" class="Loose"/>
                           <Node name="b" size="60 80" pivot="top-left"/>)";
    // In the first row, b starts at 1 + 100 + 10 = 111, and a is centred in a height of 80, at 2 +
    // 20 = 22. Grid cells take the largest child, 100 by 80: two of them and the gap need 210, so
    // at 209 b wraps to the next line, at 80 + 5 = 85 and centred at 20.
    const Case cases[] = {
        {R"(Row gap="10" padding="1 2 3 4")", plain, {1, 22, 100, 40}, {111, 2, 60, 80}},
        {R"(Row size="300 100" align="bottom-right")", plain, {140, 60, 100, 40}, {240, 20, 60, 80}},
        {R"(Column size="200 500" gap="10")", plain, {50, 0, 100, 40}, {70, 50, 60, 80}},
        {R"(Column size="200 100" align="top-left")", plain, {0, 0, 100, 40}, {0, 40, 60, 80}},
        {R"(Column size="200 500" padding="10" gap="20")",
         R"(<Node name="a" size="0 40" stretch="x"/><Node name="b" stretch="both"/>)",
         {10, 10, 180, 40},
         {10, 70, 180, 420}},
        {R"(Grid size="210 0" gap="10 5")", plain, {0, 20, 100, 40}, {130, 0, 60, 80}},
        {R"(Grid size="209 0" gap="10 5" align="top-left")", plain, {0, 20, 100, 40}, {20, 85, 60, 80}},
        {R"(Grid columns="1" cell="50 30")",
         R"(<Row name="a"/><Text name="b">马</Text>)",
         {0, 0, 50, 30},
         {0, 30, 50, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        // The first word of `open` is the tag, which the closing tag repeats.
        Node& canvas = Show(fmt::format(R"(<{} name="box">{}</{}>)", c.open, c.children, Words(c.open).front()));
        EXPECT_EQ(Box("a"), c.a);
        EXPECT_EQ(Box("b"), c.b);
        canvas.Destroy();
        // The next case looks up the same names, so the old nodes have to be gone by then.
        mEngine.Step();
    }
}

TEST_F(LayoutTest, AChangeTravelsThroughNestedLayoutsWithinTheFrameAndThenAllIsStill) {
    Show(R"(<Column name="box" size="400 0" padding="20">
              <Column stretch="x"><Text name="words" fontSize="40">短</Text></Column>
              <Row name="row"><Node size="50"/><Node name="extra" size="70" active="false"/></Row>
            </Column>)");
    EXPECT_EQ(Box("words"), (std::array{20, 20, 360, 52}));
    EXPECT_EQ(Box("row"), (std::array{175, 72, 50, 50}));

    // Ten characters need 400 in a width of 360 and so take two lines, 104 high. The row moves to
    // 20 + 104 = 124, and the box becomes 124 + 70 + 20 = 214 high, all in a single step.
    Named<Text>("words").SetText("一二三四五六七八九十");
    At("extra").SetActive(true);
    mEngine.Step();
    EXPECT_EQ(Box("row"), (std::array{140, 124, 120, 70}));
    EXPECT_EQ(Box("box")[3], 214);

    // Setting the same text, fading or moving the box changes no sizes, so no further pass may
    // run.
    const std::int64_t passes = Arranger::PassCount();
    Named<Text>("words").SetText("一二三四五六七八九十");
    Named<Text>("words").SetAlpha(0.5f);
    At("box").SetOffset({10, 10});
    mEngine.Play(0.1f);
    EXPECT_EQ(Arranger::PassCount(), passes);

    // At 500 wide the text fits on one line again: 20 + 52 + 70 + 20 = 162. SettleAll does this
    // without waiting for a frame.
    At("box").SetSize({500, 0});
    Arranger::SettleAll();
    EXPECT_EQ(Box("box")[3], 162);
}

TEST_F(LayoutTest, CopiesAndRemovalsKeepAListFitted) {
    Show(R"(<Column name="box" gap="10"><Text name="line" fontSize="40">一</Text></Column>)");
    const Ref<Text> copy = Instantiate(Named<Text>("line"), &At("box"));
    copy->SetText("一二三");
    mEngine.Step();
    // The wider copy sets the width, and two lines with their gap make 52 + 10 + 52 = 114.
    EXPECT_EQ(Box("box"), (std::array{0, 0, 120, 114}));

    copy->GetNode().Destroy();
    mEngine.Step();
    EXPECT_EQ(Box("box"), (std::array{0, 0, 40, 52}));
}

TEST_F(LayoutTest, ALayoutThatContradictsItselfIsAnErrorAndNotAHang) {
    // The row is to take its width from the column and also from its own child. Settling must give
    // up with one error instead of going round for ever.
    Show(R"(<Column size="300"><Row stretch="x" fit="x"><Node size="50"/></Row></Column>)");
    EXPECT_EQ(mLog.TakeErrors().size(), 1u);
}

} // namespace
} // namespace paddock
