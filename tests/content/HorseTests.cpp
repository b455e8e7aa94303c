/*
 * Holds the horse templates against the tables and timings that they must agree with. The first
 * three tests build templates outside the world and ask them for attachments, bones and clip
 * lengths at rest. The last puts a horse into the world and plays the engine, since its gait shows
 * only as time passes.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/CSVReader.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

class HorseContent : public EngineTest {
protected:
    /// Outside the world, where nothing of the game wakes.
    static std::unique_ptr<Node> Market(const std::string& kind) { return BuildTemplate("Dialog/HorseUIItem/" + kind); }

    // Copies the rows, so they outlive the reader. An empty table is a failure, as the loops over
    // it would otherwise check nothing.
    static std::vector<CSVRow> Rows(std::string_view table) {
        const CSVReader reader = StaticDataInterface::LoadCSV(table);
        std::vector<CSVRow> rows;
        for (int i = 0; i < reader.GetRowCount(); ++i)
            rows.push_back(reader.GetRow(i));
        EXPECT_FALSE(rows.empty());
        return rows;
    }
};

TEST_F(HorseContent, EveryKindLooksAsItsRowSays) {
    for (const CSVRow& row : Rows("HorseType")) {
        const std::string& kind = *row.Find("Mod");
        const std::string& hair = *row.Find("Horsehair");
        SCOPED_TRACE(kind);
        const auto field = BuildTemplate("Common/Prefab/TrainUnit/" + kind);
        const auto market = Market(kind);
        const bool plain = *row.Find("Heterogeneous") == "0";
        for (const Ref<Node>& node : {field->FindBelow("BodyRD"), market->FindBelow("Mane")}) {
            Skeleton& skeleton = *node->Get<Skeleton>();
            EXPECT_EQ(skeleton.GetAttachment("ear"), "ear" + *row.Find("Ear"));
            // The hair that the row names must exist for all three slots, yet setting it must
            // leave what the slot shows. A plain kind already wears it: with hair 2, its tail is
            // "tail2". Other kinds may wear something else and must keep it.
            for (const std::string slot : {"toufa", "zongmao", "tail"}) {
                const std::string_view own = skeleton.GetAttachment(slot);
                EXPECT_TRUE(skeleton.SetAttachment(slot, slot + hair));
                EXPECT_EQ(skeleton.GetAttachment(slot), own);
                EXPECT_TRUE(!plain || own == slot + hair);
            }
        }
        // Loads by both routes, through the resource manager and directly, which must yield the
        // same sprite.
        const auto icon = [](const std::string& name) {
            const std::string address = "Common/ImageRes/HorseIcon/" + name + ".png";
            ResourceManager::LoadSprite(address, [&](auto sprite) { EXPECT_EQ(sprite, Sprite::Load(address)); });
            return Sprite::Load(address);
        };
        const Vec2 frame = icon("Body/" + kind)->Size();
        EXPECT_EQ(icon("Mane/" + hair)->Size(), frame);
        EXPECT_EQ(icon("Tail/tail_" + hair)->Size(), frame);
        EXPECT_NE(icon("HeadSculpture/" + *row.Find("Id")), icon("Body/" + kind));
    }
}

TEST_F(HorseContent, MarksThatCanAppearTogetherCanBeTappedApart) {
    constexpr float kButtonScale = 1.7f;
    const auto market = Market("zonghua");
    const std::vector<CSVRow> rows = Rows("HorseScar");
    const auto button = [&](const CSVRow& row) {
        const Ref<Node> body = market->Find(*row.Find("Around") == "1" ? "Front" : "Back")->FindBelow("Body");
        const std::string& bone = *row.Find("Mod");
        return Rect::Around(body->Get<Skeleton>()->GetBone(bone).position, body->Find(bone)->Size() * kButtonScale);
    };
    for (const CSVRow& one : rows) {
        for (const CSVRow& other : rows) {
            // Groups are compared as text, which is enough to take each pair once: groups 1 and 2
            // are checked in that order and not again as 2 and 1. Marks of one group, or with
            // different values of Around, are left out.
            if (*one.Find("Around") == *other.Find("Around") &&
                *one.Find("LocationGroup") < *other.Find("LocationGroup"))
                EXPECT_FALSE(button(one).Overlaps(button(other))) << *one.Find("Mod") << ' ' << *other.Find("Mod");
        }
    }
}

TEST_F(HorseContent, TheMarketClipsLastAsLongAsTheMarketWaits) {
    const auto market = Market("zonghua");
    // Lengths are compared exactly, so a clip retimed even slightly fails here.
    for (const auto& [clip, seconds] : std::map<std::string, float>{
             {"idle00_front", 2}, {"idle01_front", 6.8f}, {"idle02_front", 2}, {"idle03", 6}, {"idle04", 2}})
        EXPECT_EQ(market->GetBelow<Skeleton>()->ClipLength(clip), seconds) << clip;
}

TEST_F(HorseContent, AHiddenBodyKeepsTheGait) {
    const Ref<Node> horse = Instantiate("Common/Prefab/TrainUnit/zonghua");
    Skeleton& hidden = *horse->FindBelow("BodyU")->Get<Skeleton>();
    Animator& animator = *horse->Get<Animator>();
    // Measured before any parameter is set, as both later heights are judged against it.
    const float standing = hidden.GetBone("body").position.y;
    animator.SetBool("Walking", true);
    animator.SetBool("Swimming", true);
    animator.SetTrigger("Jump");
    mEngine.Play(0.4f);
    EXPECT_GT(hidden.GetBone("body").position.y, standing + 1);
    mEngine.Play(1);
    // By now 1.4 seconds have passed, 0.4 and then 1: the jump must have given way to the swim,
    // with the body lower than it stood.
    EXPECT_EQ(hidden.ClipName(), "swim");
    EXPECT_LT(hidden.GetBone("body").position.y, standing - 1);
}

} // namespace
} // namespace paddock
