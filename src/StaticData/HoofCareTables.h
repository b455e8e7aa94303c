#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// The steps of a hoof-care treatment, which are also the ids of their rows.
enum class MaintainType {
    None = 0,
    ChoppingStrangeHorseShoe = 1,
    SlenderHorseShoe = 2,
    Nail = 3,
    PryOffHorseHoof = 4,
    Knife = 5,
    RemoveNails = 6,
    SmearTheWound = 7,
    PolishingHorseShoe = 8,
    Hammer = 9,
    Finially = 10,
};

/// A step of hoof care: where it may stand in a treatment, its timing bar and its scores.
struct Static_Maintenance_t {
    int ID = 0;
    int Stage = 0;
    /// A treatment holds at most one step of a group.
    int Group = 0;
    std::string Remark;
    int ExcuteCount = 0;
    /// A step that must not follow this one; 0 for none.
    int HaveAfter = 0;
    /// The step that must follow this one; empty for none.
    std::string ForcedArticulation;
    std::string Icon;
    int UnlockLevel = 0;
    std::string QteSliderSpeed;
    std::string QteSliderSpeedUplift;
    std::string QteJudgementZoneLength;
    std::string QteJudgementZoneLengthUplift;
    std::string DifficultyUpliftMultiple;

    COLUMNS(Static_Maintenance_t, ID, Stage, Group, Remark, ExcuteCount, HaveAfter, ForcedArticulation, Icon,
            UnlockLevel, QteSliderSpeed, QteSliderSpeedUplift, QteJudgementZoneLength, QteJudgementZoneLengthUplift,
            DifficultyUpliftMultiple)
};

/// The steps of hoof care, and the planner of a treatment. Only steps open at the player's account level are drawn.
class StaticMaintenance final : public MapTable<Static_Maintenance_t, &Static_Maintenance_t::ID> {
public:
    StaticMaintenance() : MapTable("Maintenance") {}

    /// One step for each of the three stages, then more until there are `count` or none fits.
    std::vector<MaintainType> GetMaintainTypes(int count) const;
    const Static_Maintenance_t* GetRandomStageMaintenance(int stage) const;
    const Static_Maintenance_t* GetRandomGroupMaintenance(const std::vector<int>& maintainGroups,
                                                          const std::vector<MaintainType>& haveChooseMaintainTypes,
                                                          int notHave = -1) const;

    const Static_Maintenance_t* GetData(int id) const { return Find(id); }
    /// The experience for a miss, a common hit and a perfect one.
    std::vector<int> GetScores(MaintainType maintainType) const;

private:
    const Static_Maintenance_t* DrawSecondStep(const Static_Maintenance_t& first) const;
};

/// A level of the player's skill at hoof care.
struct Static_MaintenanceLevel_t {
    int Level = 0;
    int64_t BasicsExp = 0;
    int UnlockLevel = 0;
    int NumberPlay = 0;
    std::string AttributeType;
    std::string AttributeUp;
    std::string QteSliderSpeedWeight;
    std::string QteJudgementZoneLengthWeight;
    float QteProbability = 0;
    std::string Description;

    COLUMNS(Static_MaintenanceLevel_t, Level, BasicsExp, UnlockLevel, NumberPlay, AttributeType, AttributeUp,
            QteSliderSpeedWeight, QteJudgementZoneLengthWeight, QteProbability, Description)
};

/// The hoof-care levels.
class StaticMaintenanceLevel final : public MapTable<Static_MaintenanceLevel_t, &Static_MaintenanceLevel_t::Level> {
public:
    StaticMaintenanceLevel() : MapTable("MaintenanceLevel") {}

    const Static_MaintenanceLevel_t* GetData(int level) const { return Find(level); }
    const Static_MaintenanceLevel_t* GetLastData() const { return Last(); }
    bool IsMaxLevel(int level) const { return mDatas.empty() || level >= mDatas.back().Level; }
};

} // namespace paddock
