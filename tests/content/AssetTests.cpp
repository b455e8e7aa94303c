#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "StaticData/check/Workbook.h"
#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace paddock::check {
namespace {

enum class Kind { Sprite, Template, Data };

/// The assets that a table names, one for each row: in `address`, <Column> stands for that row's cell.
struct Family {
    std::string name;
    std::string table;
    std::string address;
    Kind kind = Kind::Sprite;
};

/// The pictures of hoof care, Tolvane and the adventures join this list when those get their screens.
const Family kFamilies[] = {
    {"FieldHorses", "HorseType", "Common/Prefab/TrainUnit/<Mod>", Kind::Template},
    {"MarketHorses", "HorseType", "Dialog/HorseUIItem/<Mod>", Kind::Template},
    {"PortraitBodies", "HorseType", "Common/ImageRes/HorseIcon/Body/<Mod>"},
    {"PortraitManes", "HorseType", "Common/ImageRes/HorseIcon/Mane/<Horsehair>"},
    {"PortraitTails", "HorseType", "Common/ImageRes/HorseIcon/Tail/tail_<Horsehair>"},
    {"PortraitHeads", "HorseType", "Common/ImageRes/HorseIcon/HeadSculpture/<Id>"},
    {"SkillIcons", "HorseType", "Common/ImageRes/SkillIcon/icon_ui_skill_<SuperSkill>"},
    {"RaceSkillIcons", "HorseType", "Common/ImageRes/SkillIcon/icon_race_skill_<SuperSkill>"},
    {"Skills", "Talent", "Common/Data/Skill/Skill_<SkillConfig>", Kind::Data},
    {"QualityBadges", "HorseQuery", "Common/ImageRes/Quality/txt_pin_<Query>"},
    {"HorseFrames", "HorseQuery", "Common/ImageRes/PropsQuality/<Query>"},
    {"HandbookBars", "HorseQuery", "Dialog/HorseHandbook/Res/tujian_horse_bar_<Query>"},
    {"Props", "Prop", "Common/ImageRes/Props/<Icon>"},
    {"PropFrames", "Prop", "Common/ImageRes/PropsQuality/<Quality>"},
    {"TagChips", "TalentTag", "Common/ImageRes/Map/majiu_tianfu_colour_<ID>"},
    {"RoadChips", "TalentTag", "Common/ImageRes/Map/lit_map_distance_<ID>"},
    {"RoadGrounds", "Chapter", "Common/ImageRes/Map/litmap_floor_<Field>"},
    {"CourseNames", "Racecourse", "Dialog/XiangMa/HorseCourseName/machang_name_<ID>"},
    {"CourseBars", "Racecourse", "Common/ImageRes/Quality/machang_kind_bar_<MaxQuality>"},
    {"UnlockIcons", "Unlock", "Common/ImageRes/AccountLevelIcon/<Icon>"},
    {"LevelBadges", "MainLevel", "Common/ImageRes/AccountLevelIcon/machang_dengji_pic_flag_<LevelIcon>"},
    {"LevelBadgeLights", "MainLevel", "Common/ImageRes/AccountLevelIcon/machang_dengji_pic_flag_<LevelIcon>_light"},
    {"LevelFlags", "MainLevel", "Common/ImageRes/AccountLevelIcon/machang_shengji_pic_flag_<LevelIcon>"},
    {"EventPictures", "TrainEvent", "Dialog/TrainingDialog/Res/event_<BubbleId>"},
    {"Buildings", "TrainingBuildingStage", "Dialog/Facilities/Res/<Res>"},
    {"BuildingTabs", "TrainingBuildingStage", "Dialog/Facilities/Res/sheshi_icon_<Id>"},
    {"Tracks", "Track", "Scene/RaceScene/Prefab/Race/<Res>", Kind::Template},
    {"TrackPictures", "Track", "Common/ImageRes/RaceRoad/<Res>"},
    {"ChapterTrackPictures", "Track", "Dialog/Chapter/RaceRoad/<Res>"},
    {"DistanceFlags", "Track", "Dialog/Chapter/Res/map_pic_flag_<DistanceTag>"},
    {"Grounds", "Chapter", "Dialog/Chapter/Res/litmap_floor_<Field>"},
    {"BookCovers", "BookTalent", "Dialog/HorseLibraryPavilion/Res/cangshu_pic_book_<Quality>"},
    {"BookTitles", "BookTalent", "Dialog/HorseLibraryPavilion/Res/cangshu_book_name_<BookIcon>_<Quality>"},
    {"LockedBookTitles", "BookTalent", "Dialog/HorseLibraryPavilion/Res/cangshu_book_name_<BookIcon>"},
    {"BookShelves", "BookTalent", "Dialog/HorseLibraryPavilion/Res/cangshu_txt_<Type>"},
};

/// Empty when a cell that the pattern needs is empty: that row names nothing.
std::string AddressFor(const Line& line, std::string address) {
    for (size_t open = address.find('<'); open != std::string::npos; open = address.find('<')) {
        const size_t length = address.find('>', open) - open;
        const std::string cell = line[address.substr(open + 1, length - 1)].text;
        if (cell.empty())
            return {};
        address.replace(open, length + 1, cell);
    }
    return address;
}

bool Exists(const std::string& address, Kind kind) {
    return kind == Kind::Sprite ? Sprite::Find(address) != nullptr : Assets::Get().Find(address, ".xml").has_value();
}

/// What a family's rows name that no file holds, each as "Table, row KEY: there is no ADDRESS".
Texts MissingAssets(const TableTexts& texts, const Family& family) {
    const Workbook book(texts);
    std::set<std::string> seen = {""};
    Texts missing = book.Findings();
    for (const Line& line : book[family.table]) {
        const std::string address = AddressFor(line, family.address);
        if (!seen.insert(address).second)
            continue;
        if (!Exists(address, family.kind)) {
            missing.push_back(fmt::format("{}, row {}: there is no {}", family.table, line.Key(), address));
            continue;
        }
        if (family.kind == Kind::Template)
            Guarded(address, [&] { BuildTemplate(address); });
    }
    return missing;
}

const Family& FamilyNamed(std::string_view name) {
    return *std::ranges::find(kFamilies, name, &Family::name);
}

class FamilyTest : public EngineTest, public testing::WithParamInterface<Family> {};

TEST_P(FamilyTest, IsComplete) {
    const Texts missing = MissingAssets(ReadShippedTables(), GetParam());
    EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Assets, FamilyTest, testing::ValuesIn(kFamilies),
                         [](const auto& test) { return test.param.name; });

/// A cell renamed to something that no file holds, and the family that must miss it.
struct Misnaming {
    std::string family;
    std::string row;
    std::string column;
};

/// The same text with one cell of the first line that starts with `row` replaced.
std::string WithCell(const std::string& text, const std::string& row, const std::string& column,
                     const std::string& value) {
    const std::vector<std::string_view> columns = Split(Split(text, '\n').at(1), ',');
    const size_t start = text.find('\n' + row + ',') + 1;
    const size_t length = text.find('\n', start) - start;
    std::vector<std::string_view> cells = Split(std::string_view(text).substr(start, length), ',');
    cells.at(static_cast<size_t>(std::ranges::find(columns, column) - columns.begin())) = value;
    return std::string(text).replace(start, length, fmt::format("{}", fmt::join(cells, ",")));
}

using AssetCheckTest = EngineTest;

TEST_F(AssetCheckTest, NamesTheRowOfAnAssetThatNoFileHolds) {
    const Misnaming misnamings[] = {
        {"Props", "Gold", "Icon"},
        {"FieldHorses", "zonghua", "Mod"},
        {"Buildings", "5", "Res"},
    };
    for (const Misnaming& misnaming : misnamings) {
        const Family& family = FamilyNamed(misnaming.family);
        TableTexts texts = ReadShippedTables();
        std::string& text = texts.at(family.table);
        text = WithCell(text, misnaming.row, misnaming.column, "nowhere");
        const std::string address = family.address.substr(0, family.address.find('<')) + "nowhere";
        EXPECT_THAT(MissingAssets(texts, family),
                    testing::Contains(fmt::format("{}, row {}: there is no {}", family.table, misnaming.row, address)))
            << misnaming.family;
    }
}

/// A file whose root is `Template` takes parameters and is checked through the files that use it.
void BuildFile(const std::string& address) {
    const std::shared_ptr<XmlElement> root = XmlElement::Load(address);
    const ClassInfo* info = ClassInfo::Find(root->tag);
    if (info && !info->IsA(Component::StaticClass()))
        ReadRecord(*root, {info->Create().get(), info});
    else if (root->tag != "Template")
        BuildTemplate(address);
}

using TemplateTest = EngineTest;

// Building a template resolves every class, field, handler, style and sprite that it names.
TEST_F(TemplateTest, EveryTemplateAndSceneBuilds) {
    size_t built = 0;
    for (const std::filesystem::path& root : Assets::InstalledRoots()) {
        if (root.filename() != "templates" && root.filename() != "scenes")
            continue;
        const Texts addresses = Assets({root}).List("", ".xml");
        for (const std::string& address : addresses) {
            if (!address.starts_with("Kit/")) // The kit has tests of its own.
                built += Guarded(address, [&] { BuildFile(address); });
        }
    }
    EXPECT_GT(built, 0u);
}

} // namespace
} // namespace paddock::check
