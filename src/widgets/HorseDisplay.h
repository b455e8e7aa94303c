#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "model/horses/HorseInfo.h"
#include "widgets/Pictures.h"

/// The pieces from which every card and cell of a horse is made.
namespace paddock {

class Image;
class Node;
class Text;
struct Static_Horse_t;
struct Static_HorseType_t;

inline constexpr char kGradeBadgePath[] = "Common/ImageRes/AttributeQuality/zizhi_txt_2_";
inline constexpr char kCardTabPath[] = "Common/ImageRes/Stable/majiu_shuxing_lab_";
inline constexpr char kAttributeLabelPath[] = "Common/ImageRes/Stable/txt_lab_shuxing_";
inline constexpr char kAptitudeLabelPath[] = "Common/ImageRes/Stable/txt_lab_zizhi_";

/// From grade 1 up, as the grade badges are coloured.
inline constexpr std::array kGradeColors{Color::Hex(0xd8d2c4), Color::Hex(0x8fd665), Color::Hex(0x6cc6f5),
                                         Color::Hex(0xc99af0), Color::Hex(0xffc247)};

/// Both are null, after an error in the log, for an id that the horse table lacks.
const Static_Horse_t* HorseRowOf(std::string_view horseID);
const Static_HorseType_t* SpeciesOf(std::string_view horseID);

/// The name in the horse table, as against the one that the player gave.
std::string HorseKindName(std::string_view horseID);

/// What the horse is called wherever it is shown: the name that the player gave it, else its kind's.
std::string HorseNameOf(const HorseBaseInfo& horse);

/// The grounds, distances and tracks that the horse favours; none unless its row lets them count.
std::vector<std::string> RoadTagsOf(std::string_view horseID);

void ShowGradeBadge(Ref<Image> badge, int grade, std::string_view path = kGradeBadgePath);
void ShowSkillIcon(Ref<Image> icon, std::string_view skillID);

/// The parts of the kit's AptitudeRow.
struct AptitudeRow {
    Ref<Image> bar;
    Ref<Image> grade;
    Ref<Text> number;
};

/// Shows one of `kHorseStats` against the best that the horse could have been born with.
void ShowAptitude(const HorsePtr& horse, AttributeType stat, const AptitudeRow& row,
                  std::span<const Color> gradeColors = kGradeColors, std::string_view gradePath = kGradeBadgePath);

/// Shows the horse's race score and its overall grade.
void ShowAptitudeTotal(const HorsePtr& horse, Ref<Text> number, Ref<Image> grade, std::string_view gradePath);

/// The parts of the kit's CardTab, and the page that it opens.
struct CardTab {
    Ref<Node> page;
    Ref<Node> light;
    Ref<Image> background;
    Ref<Image> label;
};

void ShowCardTab(const CardTab& tab, std::string_view backgroundPath, std::string_view labelPath, bool isSelected);

} // namespace paddock
