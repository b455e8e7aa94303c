#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// A talent: when it fires in a race and what it does. The numbers are kept as text; `TriggerConditionNum1`,
/// `TriggerConditionNum2`, `EffectNum` and `Duration` are lists with one item a level.
struct Static_Talent_t {
    std::string ID;
    std::string Name;
    /// "1" marks the ordinary talents, which alone are drawn.
    std::string SkillType;
    std::string SkillConfig;
    std::string ContainLevel;
    std::string CanTriggerNum;
    std::string InitialCoolDown;
    std::string CoolDown;
    std::string TriggerProbability;
    std::string TriggerNode;
    std::string TriggerCondition1;
    std::string TriggerConditionoperator1;
    std::string TriggerConditionNum1;
    std::string TriggerCondition2;
    std::string TriggerConditionoperator2;
    std::string TriggerConditionNum2;
    std::string OverCondition1;
    std::string OverConditionoperator1;
    std::string OverConditionNum1;
    std::string EffectType;
    std::string AttributeType;
    std::string EffectNum;
    std::string Duration;
    std::string AppointTag;
    int MinMainLevelCondition = 0;
    /// The worst quality that may be given the talent.
    int MinHorseQualityCondition = 0;
    int ConflictGroup = 0;
    std::string Describe;

    COLUMNS(Static_Talent_t, ID, Name, SkillType, SkillConfig, ContainLevel, CanTriggerNum, InitialCoolDown, CoolDown,
            TriggerProbability, TriggerNode, TriggerCondition1, TriggerConditionoperator1, TriggerConditionNum1,
            TriggerCondition2, TriggerConditionoperator2, TriggerConditionNum2, OverCondition1, OverConditionoperator1,
            OverConditionNum1, EffectType, AttributeType, EffectNum, Duration, AppointTag, MinMainLevelCondition,
            MinHorseQualityCondition, ConflictGroup, Describe)
};

/// The talents, their draws and their descriptions.
class StaticTalent final : public MapTable<Static_Talent_t, &Static_Talent_t::ID> {
public:
    StaticTalent() : MapTable("Talent") {}

    const Static_Talent_t* GetTalent(std::string_view talentID) const { return Find(talentID); }
    const Rows& GetAllTalents() const { return mDatas; }
    std::vector<std::string> GetAllTalentsByAccountLevel(int accountLevel) const;

    /// A talent open to that quality at the player's account level; empty when there is none.
    std::string GetRandomTalent(int horseQuality, const std::vector<std::string>& notInclude = {}) const;
    /// Up to `talentCount` different talents, whatever their conditions.
    std::vector<std::string> GetRandomTalents(int talentCount) const;

    /// `Describe` with the numbers of that level filled in. A level that the talent lacks reads as its first.
    std::string GetTalentDescription(std::string_view talentID, int level) const;
};

/// A ground, distance or track shape, with its short and its long text.
struct Static_TalentTag_t {
    std::string ID;
    std::string Describe;
    std::string Describe2;

    COLUMNS(Static_TalentTag_t, ID, Describe, Describe2)
};

/// The tags that species, talents and tracks share.
class StaticTalentTag final : public MapTable<Static_TalentTag_t, &Static_TalentTag_t::ID> {
public:
    StaticTalentTag() : MapTable("TalentTag") {}

    /// Logs an error for an unknown id.
    const Static_TalentTag_t* GetDataByID(std::string_view id) const;
    std::string GetRandomTalentTag() const;
};

/// A named list of talents.
struct Static_TalentGroup_t {
    std::string ID;
    std::string TalentGroup;

    COLUMNS(Static_TalentGroup_t, ID, TalentGroup)
};

/// The talent lists of opponents and reward horses.
class StaticTalentGroup final : public MapTable<Static_TalentGroup_t, &Static_TalentGroup_t::ID> {
public:
    StaticTalentGroup() : MapTable("TalentGroup") {}

    const Static_TalentGroup_t* GetTalentGroup(std::string_view groupID) const { return Find(groupID); }
    std::vector<std::string> GetTalentIDs(std::string_view groupID) const;
};

/// One level of a book in the library. The prices are those of reaching it.
struct Static_BookTalent_t {
    int Id = 0;
    int Level = 0;
    std::string AttributeDescribe;
    int AttributeType = 0;
    /// The whole bonus at this level, not the step from the one before.
    float AttributeUp = 0;
    int IsPercentage = 0;
    int MainLevelUnlock = 0;
    std::string UnlockTask;
    int64_t GoldPrice = 0;
    int Price = 0;
    int Type = 0;
    std::string BookIcon;
    int Quality = 0;
    int PreBook = 0;
    int PreBookLevel = 0;
    std::string Describe;
    std::string TaskRewardNum;
    std::string GetMethod;

    COLUMNS(Static_BookTalent_t, Id, Level, AttributeDescribe, AttributeType, AttributeUp, IsPercentage,
            MainLevelUnlock, UnlockTask, GoldPrice, Price, Type, BookIcon, Quality, PreBook, PreBookLevel, Describe,
            TaskRewardNum, GetMethod)
};

/// The books, one row for each book and level.
class StaticBookTalent final : public ListTable<Static_BookTalent_t> {
public:
    StaticBookTalent() : ListTable("BookTalent") {}

    const Static_BookTalent_t* GetBookTalent(int id, int level) const;
    int GetBookTalentMaxLevel(int id) const;
    const Rows& GetAllBookTalent() const { return mDatas; }
};

} // namespace paddock
