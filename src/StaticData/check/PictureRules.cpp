/*
 * Proves that pictures and data assets named by table cells exist. Each pattern is filled in from
 * each row of its table by PictureAddress, and the finished address is looked up once, with a
 * failure charged to the column that Blamed picks out. One set of addresses already seen is shared
 * by both passes in CheckPictures. PictureAddress sits outside the unnamed namespace, so code
 * elsewhere can build the same addresses.
 */
#include <set>

#include "StaticData/check/TableCheck.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace paddock::check {
namespace {

/// The pictures that a table names, one for each row: in `address`, <Column> stands for that row's cell, and the first
/// column named is the one to blame.
struct Pictures {
    std::string_view table;
    std::string_view address;
};

// Column names between the angle brackets must match the sheet's headings, since they are used as
// they stand to read the cell. Order matters where two patterns can give one address: HorseQuery's
// PropsQuality pattern comes before Prop's, so a missing picture that both name is charged to
// HorseQuery.
constexpr Pictures kPictures[] = {
    {"HorseType", "Common/ImageRes/HorseIcon/Body/<Mod>"},
    {"HorseType", "Common/ImageRes/HorseIcon/Mane/<Horsehair>"},
    {"HorseType", "Common/ImageRes/HorseIcon/Tail/tail_<Horsehair>"},
    {"HorseType", "Common/ImageRes/HorseIcon/HeadSculpture/<Id>"},
    {"HorseType", "Common/ImageRes/SkillIcon/icon_ui_skill_<SuperSkill>"},
    {"HorseType", "Common/ImageRes/SkillIcon/icon_race_skill_<SuperSkill>"},
    {"HorseQuery", "Common/ImageRes/Quality/txt_pin_<Query>"},
    {"HorseQuery", "Common/ImageRes/PropsQuality/<Query>"},
    {"HorseQuery", "Dialog/HorseHandbook/Res/tujian_horse_bar_<Query>"},
    {"Prop", "Common/ImageRes/Props/<Icon>"},
    {"Prop", "Common/ImageRes/PropsQuality/<Quality>"},
    {"TalentTag", "Common/ImageRes/Map/majiu_tianfu_colour_<ID>"},
    {"TalentTag", "Common/ImageRes/Map/lit_map_distance_<ID>"},
    {"Chapter", "Common/ImageRes/Map/litmap_floor_<Field>"},
    {"Chapter", "Dialog/Chapter/Res/litmap_floor_<Field>"},
    {"Racecourse", "Dialog/XiangMa/HorseCourseName/machang_name_<ID>"},
    {"Racecourse", "Common/ImageRes/Quality/machang_kind_bar_<MaxQuality>"},
    {"Unlock", "Common/ImageRes/AccountLevelIcon/<Icon>"},
    {"MainLevel", "Common/ImageRes/AccountLevelIcon/machang_dengji_pic_flag_<LevelIcon>"},
    {"MainLevel", "Common/ImageRes/AccountLevelIcon/machang_dengji_pic_flag_<LevelIcon>_light"},
    {"MainLevel", "Common/ImageRes/AccountLevelIcon/machang_shengji_pic_flag_<LevelIcon>"},
    {"TrainEvent", "Dialog/TrainingDialog/Res/event_<BubbleId>"},
    {"TrainingBuildingStage", "Dialog/Facilities/Res/<Res>"},
    {"TrainingBuildingStage", "Dialog/Facilities/Res/sheshi_icon_<Id>"},
    {"Track", "Common/ImageRes/RaceRoad/<Res>"},
    {"Track", "Dialog/Chapter/RaceRoad/<Res>"},
    {"Track", "Dialog/Chapter/Res/map_pic_flag_<DistanceTag>"},
    {"BookTalent", "Dialog/HorseLibraryPavilion/Res/cangshu_pic_book_<Quality>"},
    {"BookTalent", "Dialog/HorseLibraryPavilion/Res/cangshu_book_name_<BookIcon>_<Quality>"},
    {"BookTalent", "Dialog/HorseLibraryPavilion/Res/cangshu_book_name_<BookIcon>"},
    {"BookTalent", "Dialog/HorseLibraryPavilion/Res/cangshu_txt_<Type>"},
    {"TolvaneMap", "Dialog/Tolvane/Map/<HorseFlair>"},
    {"PartyData", "Dialog/Adventure/Res/gamecard_name_<Banner>"},
    {"PartyData", "Dialog/Adventure/Res/<introduce>"},
};

/// The data assets that a table names, where "0" names none as well.
constexpr Pictures kDataAssets[] = {
    {"Talent", "Common/Data/Skill/Skill_<SkillConfig>"},
};

/// The first column that the pattern names.
std::string_view Blamed(std::string_view address) {
    // For "Common/ImageRes/Props/<Icon>" the brackets are at 22 and 27, which gives the 4
    // characters of "Icon". The pattern must hold at least one marker, and the result is a view
    // into it, so it lives only as long as the pattern.
    const size_t open = address.find('<');
    return address.substr(open + 1, address.find('>', open) - open - 1);
}

} // namespace

std::string PictureAddress(const Line& line, std::string address) {
    // Each pass removes the marker it found, so searching again from the start reaches the next
    // one, provided that no cell itself contains '<'.
    for (size_t open = address.find('<'); open != std::string::npos; open = address.find('<')) {
        // The distance between the brackets: for <Icon> it is 5, so the name takes 5 - 1
        // characters and the whole marker 5 + 1.
        const size_t length = address.find('>', open) - open;
        const std::string cell = line[address.substr(open + 1, length - 1)].text;
        // One empty cell voids the whole address, even if other markers were already filled, so a
        // half-built name is never looked up.
        if (cell.empty())
            return {};
        address.replace(open, length + 1, cell);
    }
    return address;
}

void CheckPictures(const Workbook& book) {
    // Starts with the empty address already seen, so rows for which PictureAddress returns nothing
    // are passed over without a complaint.
    std::set<std::string> seen = {""};
    for (const auto& [table, address] : kPictures) {
        for (const Line& line : book[table]) {
            const std::string picture = PictureAddress(line, std::string(address));
            // An address shared by many rows is looked up and reported only at the first of them.
            if (seen.insert(picture).second)
                line[Blamed(address)].Require(Sprite::Find(picture) != nullptr, "names no picture " + picture);
        }
    }
    for (const auto& [table, address] : kDataAssets) {
        for (const Line& line : book[table]) {
            const Cell cell = line[Blamed(address)];
            const std::string asset = PictureAddress(line, std::string(address));
            // The "0" test comes first, so such a cell is neither looked up nor added to the set.
            if (cell.text != "0" && seen.insert(asset).second)
                cell.Require(Assets::Get().Find(asset, ".xml").has_value(), "names no file " + asset + ".xml");
        }
    }
}

} // namespace paddock::check
