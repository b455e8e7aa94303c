#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/horses/HorseInfo.h"

namespace paddock {

class Parameters;

/// What the stable was opened for. `Page` is the hub's own page, and `JumpScene` the same list over another screen.
enum class StableMode { Page, JumpScene, Match, Breeder, Maintain, Train, Tolvane, Sale };

/// What the stable's opener asks for, and which horses will not do for it.
struct HorseChoice {
    /// The refusal that is shown in the message box; the others are tips.
    static constexpr std::string_view kNamesakeRefusal = "已经选过同名赛马";

    static HorseChoice From(const Parameters& parameters);

    bool IsChooser() const { return Tille != StableMode::Page && Tille != StableMode::JumpScene; }
    bool IsChosen(const MyHorsePtr& horse) const;

    /// Why the horse cannot be chosen, which also greys its cell; empty when it can.
    std::string_view Refusal(const MyHorsePtr& horse) const;

    StableMode Tille = StableMode::Page;

    /// The horses that the opener has already.
    HorseUIDs mSelectHorseUIDs;

    /// The kinds that are in the Tolvane line-up.
    std::vector<std::string> mPVPNames;

    /// The main parent, while its deputy is being chosen.
    MyHorsePtr BreederZIZhiHorse;

    /// The road tags of the race.
    std::vector<std::string> TalentTags;

private:
    std::string_view BreedingRefusal(const MyHorsePtr& horse) const;
    std::string_view TrainingRefusal(const MyHorsePtr& horse) const;
    std::string_view LineUpRefusal(const MyHorsePtr& horse) const;
};

/// Why a horse that is busy or spoken for cannot be sold; empty when it can.
std::string SaleRefusal(const HorseChoice& choice, const MyHorsePtr& horse);

} // namespace paddock
