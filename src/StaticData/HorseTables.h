#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// A horse that can be bought, bred or won: a species at a quality.
struct Static_Horse_t {
    std::string Id;
    std::string Name;
    std::string HorseType;
    /// Qualities rank in reverse: 107 is the worst and 100 the best; 11 is variant and 10 divine.
    int Quality = 0;
    int Price = 0;
    /// 1 is drawn by quality, 3 comes of an unstable breeding.
    int ReleaseMode = 0;
    /// 1 when the road tags of the species count for this horse.
    int ActivationTag = 0;

    COLUMNS(Static_Horse_t, Id, Name, HorseType, Quality, Price, ReleaseMode, ActivationTag)
};

/// Every horse of the game. The draws are uniform and answer null when no row qualifies.
class StaticHorse final : public MapTable<Static_Horse_t, &Static_Horse_t::Id> {
public:
    StaticHorse() : MapTable("Horse") {}

    /// Logs an error for an unknown id.
    const Static_Horse_t* GetSingleDataByID(std::string_view horseId) const;
    const Rows& GetAllHorse() const { return mDatas; }
    Selection GetDataByReleaseMode(int releaseMode) const;

    /// Among the released horses from the worst quality `minQuality` to the best, and those named.
    const Static_Horse_t* GetRandomHorseID(int minQuality, int maxQuality,
                                           const std::vector<std::string>& specialHorseIDs = {}) const;
    const Static_Horse_t* GetRandomHorseByInstablizeBreed() const;
    /// `horseKind` is the species' `Heterogeneous`, or -1 for any.
    const Static_Horse_t* GetRandomHorseIDByKind(int horseKind) const;
    const Static_Horse_t* GetRandomHorseIDByHorseType(std::string_view horseType) const;
};

/// A species: its looks, its base aptitudes, what it evolves into and its handbook page.
struct Static_HorseType_t {
    std::string Id;
    std::string Name;
    std::string Mod;
    std::string SuperSkill;
    std::string Tag;
    /// 0 ordinary, 1 variant, 2 divine.
    int Heterogeneous = 0;
    int Foot = 0;
    int Ear = 0;
    int Horsehair = 0;
    std::string UniqueTalent;
    int UniqueTalentLevel = 0;
    std::string Skill;
    int AttributeSpeed = 0;
    int AttributeAccelerate = 0;
    int AttributeEndurance = 0;
    int AttributeDexterous = 0;
    /// The stable breedings after which the next one evolves for certain.
    int EvolutionaryCount = 0;
    std::string EvolutionaryForm;
    std::string AtlasTask;
    std::string TaskRewardType;
    std::string TaskRewardID;
    std::string TaskRewardNum;
    std::string GetMethod;

    COLUMNS(Static_HorseType_t, Id, Name, Mod, SuperSkill, Tag, Heterogeneous, Foot, Ear, Horsehair, UniqueTalent,
            UniqueTalentLevel, Skill, AttributeSpeed, AttributeAccelerate, AttributeEndurance, AttributeDexterous,
            EvolutionaryCount, EvolutionaryForm, AtlasTask, TaskRewardType, TaskRewardID, TaskRewardNum, GetMethod)
};

/// The species.
class StaticHorseType final : public MapTable<Static_HorseType_t, &Static_HorseType_t::Id> {
public:
    StaticHorseType() : MapTable("HorseType") {}

    const Static_HorseType_t* GetHorseData(std::string_view horseTypeID) const { return Find(horseTypeID); }
    const Rows& GetAllData() const { return mDatas; }
};

/// What a quality gives a horse.
struct Static_HorseQuery_t {
    int Query = 0;
    /// Aptitude, shared out over the four stats.
    int QueryFlair = 0;
    int MaxLevel = 0;
    float TrainIncomeAddition = 0;
    std::string TalentLevelWeight;
    float ExpMultiple = 0;
    std::string Name;

    COLUMNS(Static_HorseQuery_t, Query, QueryFlair, MaxLevel, TrainIncomeAddition, TalentLevelWeight, ExpMultiple, Name)
};

/// The qualities. Both operations log an error for an unknown one.
class StaticHorseQuery final : public MapTable<Static_HorseQuery_t, &Static_HorseQuery_t::Query> {
public:
    StaticHorseQuery() : MapTable("HorseQuery") {}

    const Static_HorseQuery_t* GetHorseQuery(int quality) const;
    /// Draws the level of a new talent; 1 for an unknown quality.
    int GetHorseTalentLevelByQuality(int quality) const;
};

/// The experience that it takes to leave a level, before the quality's `ExpMultiple`.
struct Static_HorseLevel_t {
    int Level = 0;
    int64_t BasicsExp = 0;

    COLUMNS(Static_HorseLevel_t, Level, BasicsExp)
};

/// The levels of a horse.
class StaticHorseLevel final : public MapTable<Static_HorseLevel_t, &Static_HorseLevel_t::Level> {
public:
    StaticHorseLevel() : MapTable("HorseLevel") {}

    /// Logs an error for an unknown level.
    const Static_HorseLevel_t* GetHorseLevel(int level) const;
};

/// A horse that is handed out as a reward, with fixed aptitudes and talents.
struct Static_HorseReward_t {
    std::string HorseRewardId;
    std::string HorseId;
    /// Percentages in the order speed, dexterity, acceleration, endurance.
    std::string HorseAttribute;
    std::string HorseGroupId;
    std::string HorseTalentLevel;
    std::string Remark;

    COLUMNS(Static_HorseReward_t, HorseRewardId, HorseId, HorseAttribute, HorseGroupId, HorseTalentLevel, Remark)
};

/// The horses that goods of the horse type name.
class StaticHorseReward final : public MapTable<Static_HorseReward_t, &Static_HorseReward_t::HorseRewardId> {
public:
    StaticHorseReward() : MapTable("HorseReward") {}

    const Static_HorseReward_t* GetRewardHorse(std::string_view id) const { return Find(id); }
};

/// A breeding generation: what breeding costs and gains from a total aptitude on.
struct Static_HorseBreed_t {
    int Generation = 0;
    int Query = 0;
    /// The total aptitude from which the row applies.
    float FlairInterval = 0;
    int PromoteQualifications = 0;
    int64_t FlairPrice = 0;
    float AssistantQualifications = 0;
    float TrainingGoldBonus = 0;
    int MatingTime = 0;
    float EvolutionaryFormProbability = 0;
    float InstabilityBreedProbability = 0;
    std::string TaskRewardNum;
    std::string GetMethod;

    COLUMNS(Static_HorseBreed_t, Generation, Query, FlairInterval, PromoteQualifications, FlairPrice,
            AssistantQualifications, TrainingGoldBonus, MatingTime, EvolutionaryFormProbability,
            InstabilityBreedProbability, TaskRewardNum, GetMethod)
};

/// The breeding generations, by rising aptitude.
class StaticHorseBreed final : public MapTable<Static_HorseBreed_t, &Static_HorseBreed_t::Generation> {
public:
    StaticHorseBreed() : MapTable("HorseBreed") {}

    /// The last generation that the aptitude reaches, else the first.
    const Static_HorseBreed_t* GetBreedByZiZhi(float zizhi) const;
    /// A generation beyond the table answers the last row.
    const Static_HorseBreed_t* GetBreed(int id) const;
};

} // namespace paddock
