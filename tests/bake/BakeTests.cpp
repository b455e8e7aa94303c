/*
 * Bakes small drawings and tunes in a scratch folder and checks the files, counts and errors that
 * come out. A test writes sources below `mContent`; `MakePlan` turns them into a plan of sprites
 * and errors, and `Bake` carries the plan out into `mBaked`. Tests that bake repeatedly keep both
 * folders between the calls, because what is already baked decides what is made again.
 */
#include <thread>

#include <gmock/gmock.h>

#include "bake/Files.h"
#include "bake/Oven.h"
#include "bake/Picture.h"

namespace paddock::bake {
namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakeTest : public testing::Test {
protected:
    /// The body starts on line 2.
    void WriteSheet(const std::string& path, const std::string& body) {
        WriteFile(mContent / "art" / path, "<svg>\n" + body + "\n</svg>");
    }

    void WriteSquare(const std::string& path, const std::string& colour) {
        WriteSheet(path, R"(<symbol id="a" viewBox="0 0 8 8"><rect width="8" height="8" fill=")" + colour +
                             R"("/></symbol>)");
    }

    Outcome BakeAll() { return Bake(MakePlan(mContent), mBaked); }

    // This has to stay the first member: the two paths below are initialised from it, in order of
    // declaration.
    ScratchFolder mFolder;
    Path mContent = mFolder.Get() / "content";
    Path mBaked = mFolder.Get() / "baked";
};

TEST_F(BakeTest, AFamilyComesFromOneLibraryDrawingAndAList) {
    WriteSheet("library/all.svg", R"(<palette leaf="#00ff00"/><list id="kinds" each="n fill" in="1 {leaf}; 2 #0000ff"/>
        <drawing id="block" fill="#000" w="2"><rect width="{w}" height="4" fill="{fill}"/></drawing>)");
    // The loop makes one symbol per row of the list. For k1 the block stands at x = 4 in the
    // palette's green; for k2 it stands at x = 8 in blue, with a second, red block at 0. The width
    // of 2 comes from the drawing's default.
    WriteSheet("Dialog/Farm/Res/a.svg", R"(<for list="kinds"><symbol id="k{n}" viewBox="0 0 16 4">
        <block at="{n*4} 0" fill="{fill}"/><if test="n==2"><block fill="#ff0000"/></if></symbol></for>)");
    const Plan plan = MakePlan(mContent);
    ASSERT_THAT(plan.errors, IsEmpty());
    ASSERT_EQ(plan.sprites.size(), 2u);
    EXPECT_EQ(plan.sprites[1].atlas + "/" + plan.sprites[1].stem, "dialog.farm/k2");

    Picture first = Picture::FromSvg(plan.sprites[0].svg, 16, 4, "");
    const Picture second = Picture::FromSvg(plan.sprites[1].svg, 16, 4, "");
    EXPECT_EQ(first.At(4, 1).g, 255);
    EXPECT_EQ(first.At(0, 1).a, 0);
    EXPECT_EQ(second.At(8, 1).b, 255);
    EXPECT_EQ(second.At(0, 1).r, 255);

    // The transparent pixel next to the block takes on its green but keeps an alpha of 0, so the
    // visible shape does not change.
    first.BleedColour();
    EXPECT_EQ(first.At(3, 1).g, 255);
    EXPECT_EQ(first.At(3, 1).a, 0);
}

// A page is trimmed to an even size, which a window can halve exactly.
TEST_F(BakeTest, TheAtlasListsTrimmedPagesAndOverflowsOntoMore) {
    WriteSheet("A/B/a.svg", R"(<for each="i" in="1..2"><symbol id="big{i}" viewBox="0 0 2048 {1200-i}"/></for>
        <symbol id="small" viewBox="0 0 20 10" data-scale="2" data-pivot=".5 0" data-slice="1 2 3 4"/>)");
    ASSERT_THAT(BakeAll().errors, IsEmpty());
    // The small sprite is 20 x 10 at a scale of 2, so it takes 40 x 20 pixels, while its size,
    // pivot and slice are listed unscaled. It starts 4 pixels below the first big one, at 1199 + 4
    // = 1203, and ends at 1223, which is rounded up to 1224. The second big sprite does not fit
    // below and opens page 1.
    EXPECT_EQ(ReadFile(mBaked / "atlases/a.b.atlas"), "page a.b.0.png 2048 1224\n"
                                                      "sprite big1 0 0 2048 1199 2048 1199 0.5 0.5 0 0 0 0\n"
                                                      "sprite small 0 1203 40 20 20 10 0.5 0 1 2 3 4\n"
                                                      "page a.b.1.png 2048 1198\n"
                                                      "sprite big2 0 0 2048 1198 2048 1198 0.5 0.5 0 0 0 0\n");
    EXPECT_TRUE(exists(mBaked / "atlases/a.b.1.png"));
}

TEST_F(BakeTest, FaultsNameTheirFileAndLine) {
    const auto inSymbol = [](const std::string& body) {
        return R"(<symbol id="a" viewBox="0 0 8 8">)" + body + "</symbol>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {inSymbol("\n<rect width=8/>"), "a.svg:3: "},
        {inSymbol("\n<treee/>"), "a.svg:3: <treee> is neither"},
        {inSymbol("\n<rect fill=\"{golden}\"/>"), "a.svg:3: {golden}"},
        {"<drawing id=\"dot\"/>\n" + inSymbol("<dot size=\"3\"/>"), "a.svg:3: <dot> has no parameter \"size\""},
        {"<drawing id=\"dot\"><dot/></drawing>\n" + inSymbol("<dot/>"), "a.svg:2: <dot> draws itself"},
        {R"(<for each="a b" in="1 2; 3"/>)", "a.svg:2: the row \"3\""},
        {R"(<symbol id="a"/>)", "a.svg:2: a symbol needs a viewBox"},
        {R"(<symbol id="a" viewBox="0 0 3000 8"/>)", "a.svg:2: \"a\" is 3000 x 8 pixels"},
        {inSymbol("") + "\n" + inSymbol(""), "a.svg:3: the atlas a.b already has a sprite \"a\""},
    };
    for (const auto& [body, expected] : cases) {
        // Each case overwrites the same sheet, so exactly one error is expected and none is
        // carried over from the case before.
        WriteSheet("A/B/a.svg", body);
        EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr(expected)));
    }
}

TEST_F(BakeTest, AWrongNoteIsAnError) {
    // The tune's notes are on its fifth line, where the sharp sign has no note after it.
    WriteFile(mContent / "sounds/tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC D ^ [E |\n");
    EXPECT_THAT(BakeAll().errors, ElementsAre(testing::AllOf(HasSubstr("tune.abc"), HasSubstr("line-char 5-"))));
}

TEST_F(BakeTest, OnlyWhatChangedIsRedoneAndWhatWentIsRemoved) {
    WriteSquare("A/One/a.svg", "red");
    WriteSquare("A/Two/a.svg", "red");
    EXPECT_EQ(BakeAll().made, 2);
    EXPECT_EQ(BakeAll().unchanged, 2);

    WriteSquare("A/One/a.svg", "blue");
    EXPECT_EQ(BakeAll().made, 1);
    // The source is unchanged here; the missing page alone must be enough to have the atlas made
    // again.
    std::filesystem::remove(mBaked / "atlases/a.one.0.png");
    EXPECT_EQ(BakeAll().made, 1);

    std::filesystem::remove(mContent / "art/A/Two/a.svg");
    EXPECT_EQ(BakeAll().unchanged, 1);
    EXPECT_FALSE(exists(mBaked / "atlases/a.two.atlas"));
}

TEST_F(BakeTest, BakesRunningAtOnceShareACache) {
    WriteSquare("A/B/a.svg", "red");
    const Plan plan = MakePlan(mContent);
    const Path cache = mFolder.Get() / "cache";
    {
        // The inner scope joins all the threads at its end, so the cache is complete before the
        // later bake reads it.
        std::vector<std::jthread> bakes;
        for (int i = 0; i < 6; ++i) {
            // The target folder is computed into the capture, because `i` changes while the
            // threads run.
            bakes.emplace_back([&, baked = mBaked / std::to_string(i)] {
                EXPECT_THAT(Bake(plan, baked, cache).errors, IsEmpty());
                EXPECT_EQ(FindFiles(baked / "atlases").size(), 2u);
            });
        }
    }
    // A fresh target folder has nothing to reuse, so this atlas can come only from the cache.
    EXPECT_EQ(Bake(plan, mBaked / "later", cache).fromCache, 1);
    EXPECT_EQ(FindFiles(cache).size(), 2u);
}

} // namespace
} // namespace paddock::bake
