#include "StaticData/StaticDataInterface.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/text/CSVReader.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using KitTest = EngineTest;

// A class wins over a kit template of the same name, and would silently take its place on every screen.
TEST_F(KitTest, EveryPartBuildsWithItsDefaultsAndNoClassHidesIt) {
    for (const std::string& address : Assets::Get().List("Kit", ".xml")) {
        const std::string tag = std::filesystem::path(address).filename().string();
        if (tag == "styles")
            continue;
        EXPECT_EQ(ClassInfo::Find(tag), nullptr) << tag;
        EXPECT_NO_THROW(BuildTemplate(address)) << tag;
    }
}

TEST_F(KitTest, APartGrowsWithItsWordsAndIdleMotionLeavesNoDrift) {
    Node& pill = Spawn(R"(<Pill icon="coin" class="IdleMotion" bob="0 10" swell="0.2" pos="5 5">1</Pill>)");
    mEngine.Play(0.25f);
    EXPECT_NEAR(pill.Offset().y, 15, 0.1f);
    const float width = pill.Size().x;
    pill.GetBelow<Text>()->SetText("1000000");
    mEngine.Play(10.1f);
    EXPECT_GT(pill.Size().x, width + 80);

    pill.SetActive(false);
    EXPECT_NEAR(pill.Offset().y, 5, 0.01f);
    EXPECT_NEAR(pill.Scale().x, 1, 0.001f);
}

TEST_F(KitTest, EveryPictureThatATableNamesIsDrawn) {
    struct Family {
        std::string_view table, column, prefix, suffix;
    };
    const Family families[] = {
        {"Prop", "Icon", "Props/"},
        {"Prop", "Quality", "PropsQuality/"},
        {"HorseQuery", "Query", "PropsQuality/"},
        {"HorseQuery", "Query", "Quality/txt_pin_"},
        {"Racecourse", "MaxQuality", "Quality/machang_kind_bar_"},
        {"Unlock", "Icon", "AccountLevelIcon/"},
        {"MainLevel", "LevelIcon", "AccountLevelIcon/machang_dengji_pic_flag_"},
        {"MainLevel", "LevelIcon", "AccountLevelIcon/machang_dengji_pic_flag_", "_light"},
        {"MainLevel", "LevelIcon", "AccountLevelIcon/machang_shengji_pic_flag_"},
        {"TalentTag", "ID", "Map/majiu_tianfu_colour_"},
        {"TalentTag", "ID", "Map/lit_map_distance_"},
        {"Chapter", "Field", "Map/litmap_floor_"},
    };
    for (const auto& [table, column, prefix, suffix] : families) {
        const CSVReader rows = StaticDataInterface::LoadCSV(table);
        ASSERT_GT(rows.GetRowCount(), 0) << table;
        for (int row = 0; row < rows.GetRowCount(); ++row) {
            const std::string* cell = rows.GetRow(row).Find(column);
            ASSERT_NE(cell, nullptr) << column;
            const std::string address = fmt::format("Common/ImageRes/{}{}{}.png", prefix, *cell, suffix);
            EXPECT_TRUE(Sprite::Find(address)) << address;
        }
    }
}

} // namespace
} // namespace paddock
