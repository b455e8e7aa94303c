#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "StaticData/check/TableCheck.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Node.h"
#include "framework/resources/TemplateCheck.h"
#include "support/EngineTest.h"
#include "support/ReplacedAsset.h"

namespace paddock::check {
namespace {

enum class Kind { Template, Data };

/// The assets that a table names, one for each row: in `address`, <Column> stands for that row's cell.
struct Family {
    std::string name;
    std::string table;
    std::string address;
    Kind kind;
};

/// The pictures that tables name are checked with the tables themselves, as the game starts.
const Family kFamilies[] = {
    {"FieldHorses", "HorseType", "Common/Prefab/TrainUnit/<Mod>", Kind::Template},
    {"MarketHorses", "HorseType", "Dialog/HorseUIItem/<Mod>", Kind::Template},
    {"Skills", "Talent", "Common/Data/Skill/Skill_<SkillConfig>", Kind::Data},
    {"Tracks", "Track", "Scene/RaceScene/Prefab/Race/<Res>", Kind::Template},
};

bool Exists(const std::string& address) {
    return Assets::Get().Find(address, ".xml").has_value();
}

/// What a family's rows name that no file holds, each as "Table, row KEY: there is no ADDRESS".
Texts MissingAssets(const TableTexts& texts, const Family& family) {
    const Workbook book(texts);
    std::set<std::string> seen = {""};
    Texts missing = book.Findings();
    for (const Line& line : book[family.table]) {
        const std::string address = PictureAddress(line, family.address);
        if (!seen.insert(address).second)
            continue;
        if (!Exists(address)) {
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
        {"FieldHorses", "zonghua", "Mod"},
        {"Tracks", "1", "Res"},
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

// Building a template resolves every class, field, handler, style and sprite that it names, and reading a data asset
// every record in it.
TEST_F(TemplateTest, EveryTemplateSceneAndDataAssetBuilds) {
    size_t built = 0;
    for (const std::filesystem::path& root : Assets::InstalledRoots()) {
        if (root.filename() != "templates" && root.filename() != "scenes" && root.filename() != "data")
            continue;
        // The framework's own data stands apart from the game, with classes of its own in the sandbox.
        const Texts addresses = Assets({root}).List(root.filename() == "data" ? "Common" : "", ".xml");
        for (const std::string& address : addresses) {
            if (!address.starts_with("Kit/")) // The kit has tests of its own.
                built += Guarded(address, [&] { BuildFile(address); });
        }
    }
    EXPECT_GT(built, 0u);
}

// The screens are read as the game starts, so that a broken one stops it rather than a dialog that never opens.
TEST_F(TemplateTest, EveryScreenIsReadAsTheGameStarts) {
    EXPECT_THAT(CheckTemplates(), testing::IsEmpty());

    constexpr std::string_view kScreen = "Dialog/Stable/RenameDialog";
    const std::string shipped = Assets::Get().Read(kScreen, ".xml");
    const std::pair<std::string, std::string> damages[] = {
        {shipped.substr(0, shipped.size() / 2), "Dialog/Stable/RenameDialog.xml:"},
        {"", "Dialog/Stable/RenameDialog.xml"},
        {std::string(shipped).replace(shipped.find("RenameDialog"), 12, "RenamDialog"), "RenameDialog.xml:1:"},
    };
    for (const auto& [text, finding] : damages) {
        const ReplacedAsset damaged(kScreen, text);
        EXPECT_THAT(CheckTemplates(), testing::ElementsAre(testing::HasSubstr(finding))) << text.size();
    }
}

// What a race, a small game or the farm builds is read as the game starts too, the baked tracks and horses among it, so
// that no fee is taken for a scene that cannot be built.
TEST_F(TemplateTest, EveryTemplateThatAModeLoadsIsReadAsTheGameStarts) {
    for (const std::string_view address :
         {"Scene/RaceScene/Prefab/Parts/Gate", "RaceScreen", "SmallGameScreen", "Scene/SmallGame/Hud",
          "Scene/Runner/Hud", "Scene/Runner/Coin", "Scene/RaceScene/Hud/Results",
          "Scene/RaceScene/Prefab/Race/long_left", "Common/Prefab/TrainUnit/banma", "Farm/Ground", "Kit/Panel"}) {
        const std::string shipped = Assets::Get().Read(address, ".xml");
        const ReplacedAsset damaged(address, shipped.substr(0, shipped.size() / 2));
        EXPECT_THAT(CheckTemplates(), testing::Contains(testing::HasSubstr(fmt::format("{}.xml:", address))))
            << address;
    }
}

} // namespace
} // namespace paddock::check
