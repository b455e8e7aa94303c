/*
 * Looks horses up in the static tables and fills the pieces of a horse's card: badges, bars,
 * figures and tabs. The lookups build on HorseRowOf, so an unknown id ends as null, an empty name
 * or no tags. The Show functions keep no state and write only to the widgets passed in.
 */
#include "widgets/HorseDisplay.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"
#include "model/market/HorseGeneration.h"
#include "widgets/Prices.h"

#include <utility>

namespace paddock {

const Static_Horse_t* HorseRowOf(std::string_view horseID) {
    return StaticDataInterface::Horse.GetSingleDataByID(horseID);
}

const Static_HorseType_t* SpeciesOf(std::string_view horseID) {
    // Two lookups: the horse's id leads to its row, and the type in that row leads to the species.
    const Static_Horse_t* row = HorseRowOf(horseID);
    return row ? StaticDataInterface::HorseType.GetHorseData(row->HorseType) : nullptr;
}

std::string HorseKindName(std::string_view horseID) {
    const Static_Horse_t* row = HorseRowOf(horseID);
    return row ? row->Name : std::string();
}

std::string HorseNameOf(const HorseBaseInfo& horse) {
    return horse.name.empty() ? HorseKindName(horse.ID) : horse.name;
}

std::vector<std::string> RoadTagsOf(std::string_view horseID) {
    const Static_HorseType_t* species = SpeciesOf(horseID);
    // A species is found only through the horse's row, so once the first test has passed
    // HorseRowOf is not null here. The order of the tests matters.
    if (!species || species->Tag.empty() || HorseRowOf(horseID)->ActivationTag != 1)
        return {};
    const std::vector<std::string_view> tags = Split(species->Tag, ';');
    // The views point into the table's text, so they are copied into strings for the caller: "a;b"
    // becomes "a" and "b".
    return {tags.begin(), tags.end()};
}

void ShowGradeBadge(Ref<Image> badge, int grade, std::string_view path) {
    EngineHelper::UpdateSprite(fmt::format("{}{}.png", path, grade), badge, true);
}

void ShowSkillIcon(Ref<Image> icon, std::string_view skillID) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/SkillIcon/icon_ui_skill_{}.png", skillID), icon);
}

void ShowAptitude(const HorsePtr& horse, AttributeType stat, const AptitudeRow& row, std::span<const Color> gradeColors,
                  std::string_view gradePath) {
    const float real = GameFunction::GetHorseZiZhi(horse, stat);
    const float standard = GameFunction::GetHorseZiZhi(horse, stat, true);
    const float best = GameFunction::GetBestAptitudeFactor() * standard;
    // The grade compares the horse with its standard, while the bar measures it against the best,
    // which is the standard times a factor. With a factor of 1.5, a standard of 100 makes a best
    // of 150.
    const int grade = GameFunction::GetHorseAttributeQuality(standard, real);

    ShowGradeBadge(row.grade, grade, gradePath);
    row.bar->SetFillAmount(Share(real, best));
    row.number->SetNumber(GameFunction::GetHorseZiZhiFigure(horse, stat));
    // Grades count from 1 and colours from 0, so grade 3 takes gradeColors[2]. A grade beyond the
    // list leaves the bar and the number in the colour they had.
    if (grade >= 1 && grade <= std::ssize(gradeColors)) {
        row.bar->SetColor(gradeColors[grade - 1]);
        row.number->SetColor(gradeColors[grade - 1]);
    }
}

void ShowAptitudeTotal(const HorsePtr& horse, Ref<Text> number, Ref<Image> grade, std::string_view gradePath) {
    ShowShortNumber(std::move(number), GameFunction::GetHorseAllZiZhiFigure(horse));
    ShowGradeBadge(grade, GameFunction::GetIndexHorse(horse), gradePath);
}

void ShowCardTab(const CardTab& tab, std::string_view backgroundPath, std::string_view labelPath, bool isSelected) {
    // The pictures of a tab differ only in this last number, 2 when selected and 1 when not.
    const int look = isSelected ? 2 : 1;
    tab.page->SetActive(isSelected);
    tab.light->SetActive(isSelected);
    EngineHelper::UpdateSprite(fmt::format("{}{}.png", backgroundPath, look), tab.background);
    EngineHelper::UpdateSprite(fmt::format("{}{}.png", labelPath, look), tab.label, true);
}

} // namespace paddock
