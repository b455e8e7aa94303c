/*
 * Turns the parameters that the stable was opened with into a mode and the data that goes with it,
 * and then judges horses against them. Refusal picks the rules by mode and returns the text for
 * the player, where an empty text means that the horse will do. Each set of rules stops at its
 * first match, so the order of the checks decides which reason is given. Selling has its own
 * function, as it also applies to the stable's page, which is no chooser.
 */
#include "ui/hub/stable/HorseChoice.h"

#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "framework/Value.h"
#include "model/UserModel.h"
#include "model/breeding/Breeding.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view kTraining = "该马正在训练";
constexpr std::string_view kBreeding = "该马正在培育";
constexpr std::string_view kChosen = "该马已被选择";
constexpr std::string_view kChosenAlready = "该马已经被选择";

// No title means the hub's page. "Train" splits in two by the mere presence of "isTolvane",
// whatever its value. A title that matches nothing ends as JumpScene, which is how the "JumpScene"
// passed by the full-stable dialog arrives there.
StableMode ModeOf(const Parameters& parameters) {
    using enum StableMode;
    const std::string title = parameters["Tille"].Or("");
    if (title.empty())
        return Page;
    if (title == "Train")
        return parameters.Contains("isTolvane") ? Tolvane : Train;
    for (const auto& [name, mode] :
         {std::pair{"Match", Match}, {"Breeder", Breeder}, {"Maintain", Maintain}, {"Sale", Sale}}) {
        if (title == name)
            return mode;
    }
    return JumpScene;
}

// The top level alone is not enough: the experience for that level must be filled too. With a top
// level of 50, a horse at 50 that still lacks experience can be trained. A missing table row
// counts as not fully trained.
bool IsFullyTrained(const MyHorseInfo& horse) {
    const Static_Horse_t* row = HorseRowOf(horse.ID);
    const Static_HorseQuery_t* quality = row ? StaticDataInterface::HorseQuery.GetHorseQuery(row->Quality) : nullptr;
    return quality && horse.level == quality->MaxLevel &&
           horse.curExp >= GameFunction::GetHorseUplevelExp(horse.ID, horse.level);
}

} // namespace

HorseChoice HorseChoice::From(const Parameters& parameters) {
    HorseChoice choice;
    choice.Tille = ModeOf(parameters);
    choice.mSelectHorseUIDs = parameters["ChooseHorse"].Or(HorseUIDs());
    // These parameters are read just for the mode that uses them; in other modes the fields keep
    // their empty defaults.
    if (choice.Tille == StableMode::Match)
        choice.TalentTags = parameters["signStrs"].Or(Texts());
    else if (choice.Tille == StableMode::Breeder)
        choice.BreederZIZhiHorse = parameters.As<MyHorsePtr>("BreederGender");
    else if (choice.Tille == StableMode::Tolvane)
        choice.mPVPNames = parameters.As<Texts>("Names");
    return choice;
}

bool HorseChoice::IsChosen(const MyHorsePtr& horse) const {
    return lists::Holds(mSelectHorseUIDs, horse->UID);
}

std::string_view HorseChoice::Refusal(const MyHorsePtr& horse) const {
    // Stands before the modes because it holds for each chooser alike. The page and JumpScene pass
    // it by.
    if (IsChooser() && GameFunction::HorseIsOnShelf(horse->UID))
        return "该马正在出售";
    switch (Tille) {
    case StableMode::Match:
        return IsChosen(horse) ? kChosen : "";
    case StableMode::Breeder:
        return BreedingRefusal(horse);
    case StableMode::Train:
        return TrainingRefusal(horse);
    case StableMode::Tolvane:
        return LineUpRefusal(horse);
    // Maintain has no rule beyond the shelf check, and the further ones for Sale are in
    // SaleRefusal.
    default:
        return {};
    }
}

std::string_view HorseChoice::BreedingRefusal(const MyHorsePtr& horse) const {
    if (IsChosen(horse))
        return kChosen;
    if (GameFunction::HorseIsTraining(horse->UID))
        return kTraining;
    if (GameFunction::HorseIsBreeding(horse->UID))
        return kBreeding;
    // Without a main parent it is the main one that is being chosen, and the farm level decides.
    // Otherwise the horse is to be the deputy and is measured against the main parent.
    if (!BreederZIZhiHorse) {
        const bool canBeMain = GameFunction::IsCanAddMainBreed(UserModel::Instance().mAccountLevel, horse->UID);
        return canBeMain ? "" : "赛马资质过高无法繁育，请提升马场等级";
    }
    const float required = GameFunction::GetDeputyHorseRequireZiZhi(BreederZIZhiHorse, false);
    // Meeting the requirement exactly is enough: at 80 required, 80 passes and 79.5 is refused.
    return GameFunction::GetHorseAllZiZhi(horse) < required ? "该马资质未达要求" : "";
}

std::string_view HorseChoice::TrainingRefusal(const MyHorsePtr& horse) const {
    if (GameFunction::HorseIsTraining(horse->UID))
        return kTraining;
    if (IsFullyTrained(*horse))
        return "该马是满级";
    if (IsChosen(horse))
        return kChosenAlready;
    return GameFunction::HorseIsBreeding(horse->UID) ? kBreeding : "";
}

std::string_view HorseChoice::LineUpRefusal(const MyHorsePtr& horse) const {
    if (IsChosen(horse))
        return kChosenAlready;
    // Compares kind names and not UIDs, so a second horse of a kind already in the line-up is
    // refused although it is a different animal.
    return lists::Holds(mPVPNames, HorseKindName(horse->ID)) ? kNamesakeRefusal : "";
}

// Returns a string of its own because the tip comes from a local verdict; the views that Refusal
// returns point at literals and outlive the call.
std::string SaleRefusal(const HorseChoice& choice, const MyHorsePtr& horse) {
    // Onto the shelf in the sale's chooser, and sold at once from the stable's page.
    const Verdict verdict = choice.Tille == StableMode::Sale ? GameFunction::CanPutOnShelf(horse->UID)
                                                             : GameFunction::CanSellHorse(horse->UID);
    if (!verdict.IsDone())
        return verdict.tip;
    return std::string(choice.IsChosen(horse) ? kChosenAlready : "");
}

} // namespace paddock
