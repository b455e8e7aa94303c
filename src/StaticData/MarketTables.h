#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// A venue of the horse market: which horses it offers, at what price, and how their marks are drawn.
struct Static_Racecourse_t {
    std::string ID;
    std::string Name;
    int CostGold = 0;
    /// The rare horses. Whatever is not a variant is drawn as divine.
    std::string HorseBreed;
    /// The worst quality offered, and so the larger number.
    int MinQuality = 0;
    int MaxQuality = 0;
    std::string QualityWeight;
    std::string AdQualityWeight;
    std::string HorsePrice;
    std::string ScareWeight;
    std::string SlightScarTypeWeight;
    std::string SeriousScarTypeWeight;
    std::string RisePriceScarTypeWeight;
    std::string TalentScarTypeWeight;
    std::string SlightScarValue;
    std::string SlightScarWeight;
    std::string SlightInjuryValue;
    std::string SeriousScarValue;
    std::string SeriousScarWeight;
    std::string SeriousInjuryValue;
    std::string RisePriceScarValue;
    std::string RisePriceScarWeight;
    std::string RisePriceInjuryValue;
    std::string TalentValue;
    std::string TalentWeight;
    std::string SingleScarCount;
    int MaxScarCount = 0;
    int HorseAskAboutMin = 0;
    std::string TalentTag;
    float VariantBaseProbability = 0;
    float VariantIncrementalProbability = 0;
    int VariantProbabilityRefresh = 0;
    int VariantFloors = 0;
    float GodBaseProbability = 0;
    float GodIncrementalProbability = 0;
    int GodProbabilityRefresh = 0;
    int GodFloors = 0;
    float HighBaseProbability = 0;
    float HighIncrementalProbability = 0;
    int HighProbabilityRefresh = 0;
    std::string ActivationTag;

    COLUMNS(Static_Racecourse_t, ID, Name, CostGold, HorseBreed, MinQuality, MaxQuality, QualityWeight, AdQualityWeight,
            HorsePrice, ScareWeight, SlightScarTypeWeight, SeriousScarTypeWeight, RisePriceScarTypeWeight,
            TalentScarTypeWeight, SlightScarValue, SlightScarWeight, SlightInjuryValue, SeriousScarValue,
            SeriousScarWeight, SeriousInjuryValue, RisePriceScarValue, RisePriceScarWeight, RisePriceInjuryValue,
            TalentValue, TalentWeight, SingleScarCount, MaxScarCount, HorseAskAboutMin, TalentTag,
            VariantBaseProbability, VariantIncrementalProbability, VariantProbabilityRefresh, VariantFloors,
            GodBaseProbability, GodIncrementalProbability, GodProbabilityRefresh, GodFloors, HighBaseProbability,
            HighIncrementalProbability, HighProbabilityRefresh, ActivationTag)
};

/// The venues of the horse market, in the order in which they open.
class StaticRacecourse final : public MapTable<Static_Racecourse_t, &Static_Racecourse_t::ID> {
public:
    StaticRacecourse() : MapTable("Racecourse") {}

    /// Logs an error for an unknown id.
    const Static_Racecourse_t* GetSingleDataByID(std::string_view id) const;
    Selection GetAllData() const { return All(); }
    const Static_Racecourse_t* GetRandomData() const;
    /// The `HorseBreed` cells of all the other venues.
    std::vector<std::string> GetExclusiveHorse(std::string_view racesourseID) const;
};

/// A mark that a market horse can carry, and what the dealer says when asked about it.
struct Static_HorseScar_t {
    std::string ID;
    /// The bone of the market horse that shows the mark.
    std::string Mod;
    /// 1 for the front view, anything else for the back.
    int Around = 0;
    int LocationGroup = 0;
    int Type = 0;
    int UnLockLevel = 0;
    /// One name for each kind of mark: light, severe, talent, price rise.
    std::string ScarName;
    std::string LinesInquiry;
    std::string LinesGood;
    std::string LinesBad;
    std::string LinesTalent;
    std::string RisePrice;

    COLUMNS(Static_HorseScar_t, ID, Mod, Around, LocationGroup, Type, UnLockLevel, ScarName, LinesInquiry, LinesGood,
            LinesBad, LinesTalent, RisePrice)
};

/// The marks.
class StaticHorseScar final : public MapTable<Static_HorseScar_t, &Static_HorseScar_t::ID> {
public:
    StaticHorseScar() : MapTable("HorseScar") {}

    const Static_HorseScar_t* GetDataByID(std::string_view id) const { return Find(id); }
    /// Logs an error for an unknown bone.
    const Static_HorseScar_t* GetDataByMod(std::string_view maskId) const;
    /// Every bone once, in file order.
    std::vector<std::string> GetAllScar() const;
    /// A mark on a part of the body that none of the given ones is on; empty when every part is taken.
    std::string GetRandomHorseScarID(const std::vector<std::string>& notIncludeIDs) const;
};

} // namespace paddock
