#pragma once

#include "StaticData/Table.h"

#include <array>

namespace paddock {

/// One level of a training building. Level 0 is the empty plot.
struct Static_TrainingBuildingLevel_t {
    int Type = 0;
    std::string Name;
    int Level = 0;
    int Stage = 0;
    /// The price of leaving this level.
    int64_t UpGradeGold = 0;
    int64_t GoldIncome = 0;
    int64_t ExpIncome = 0;
    std::string Describe;

    COLUMNS(Static_TrainingBuildingLevel_t, Type, Name, Level, Stage, UpGradeGold, GoldIncome, ExpIncome, Describe)
};

/// The levels of all training buildings.
class StaticTrainingBuildingLevel final : public ListTable<Static_TrainingBuildingLevel_t> {
public:
    StaticTrainingBuildingLevel() : ListTable("TrainingBuildingLevel") {}

    const Static_TrainingBuildingLevel_t* GetBuild(int buildType, int buildLevel) const;
    const Rows& GetAllBuild() const { return mDatas; }
    bool IsMaxLevel(int trainBuildType, int buildLevel) const;
    bool IsMaxStage(int trainBuildType, int stage) const;
    /// The number of levels that the stage has, and the number of them above `buildLv`.
    std::array<int, 2> NextStageDistance(int trainBuildType, int buildLv, int stage) const;
};

/// How a training building looks and is called at one stage.
struct Static_TrainingBuildingStage_t {
    /// The building type.
    int Id = 0;
    int Stage = 0;
    float TrainIncomeAddition = 0;
    int UpStageBuildLevel = 0;
    int UpStageMainLevel = 0;
    std::string Name;
    std::string Res;
    std::string Describe;

    COLUMNS(Static_TrainingBuildingStage_t, Id, Stage, TrainIncomeAddition, UpStageBuildLevel, UpStageMainLevel, Name,
            Res, Describe)
};

/// The stages of all training buildings.
class StaticTrainingBuildingStage final : public ListTable<Static_TrainingBuildingStage_t> {
public:
    StaticTrainingBuildingStage() : ListTable("TrainingBuildingStage") {}

    const Static_TrainingBuildingStage_t* GetTrack(int buildType, int buildStage) const;
};

/// Something that happens during training, with two ways to answer it.
struct Static_TrainEvent_t {
    int BubbleId = 0;
    /// 1 concerns one horse, 2 the whole yard.
    int EventType = 0;
    int TriggerWeight = 0;
    /// The building that must be unlocked; -1 for none.
    int Unlock = 0;
    int RewardType = 0;
    float RewardValue1 = 0;
    float RewardValue2 = 0;
    std::string RewardDes;
    std::string UnlockDes;
    std::string Describe;
    std::string OptionDescribe1;
    std::string OptionDescribe2;
    std::string Remarks;

    COLUMNS(Static_TrainEvent_t, BubbleId, EventType, TriggerWeight, Unlock, RewardType, RewardValue1, RewardValue2,
            RewardDes, UnlockDes, Describe, OptionDescribe1, OptionDescribe2, Remarks)
};

/// The training events.
class StaticTrainEvent final : public MapTable<Static_TrainEvent_t, &Static_TrainEvent_t::BubbleId> {
public:
    StaticTrainEvent() : MapTable("TrainEvent") {}

    const Static_TrainEvent_t* GetTrainEvent(int id) const { return Find(id); }
    const Static_TrainEvent_t* GetTrainEventByBuildId(int buildingType) const;
    /// Draws by weight among the events that the player's buildings allow; null when there is none. An `eventKind` of
    /// -1 takes either kind.
    const Static_TrainEvent_t* GetRandomTrainEvent(int eventKind,
                                                   const std::vector<int>& notIncludeRewardTypes = {}) const;
};

/// What tapping a horse's bubble pays, as shares of a run's experience and of the building gold.
struct Static_TrainBubble_t {
    int BubbleId = 0;
    std::string TriggerMode;
    std::string TriggerWeight;
    float ExpRewardCoefficient = 0;
    float GoldRewardCoefficient = 0;
    std::string Remarks;

    COLUMNS(Static_TrainBubble_t, BubbleId, TriggerMode, TriggerWeight, ExpRewardCoefficient, GoldRewardCoefficient,
            Remarks)
};

/// The bubbles. The game reads only bubble 1.
class StaticTrainBubble final : public MapTable<Static_TrainBubble_t, &Static_TrainBubble_t::BubbleId> {
public:
    StaticTrainBubble() : MapTable("TrainBubble") {}

    const Static_TrainBubble_t* GetTrainBubble(int id) const { return Find(id); }
};

/// Something that a horse in training may choose to do. `Type` 3 marks the moods.
struct Static_HorseAction_t {
    std::string ID;
    std::string Name;
    int Type = 0;

    COLUMNS(Static_HorseAction_t, ID, Name, Type)
};

/// The actions of the training ground.
class StaticHorseAction final : public MapTable<Static_HorseAction_t, &Static_HorseAction_t::ID> {
public:
    StaticHorseAction() : MapTable("HorseAction") {}

    /// Logs an error for an unknown id.
    const Static_HorseAction_t* GetHorseActionByID(std::string_view actionId) const;
};

} // namespace paddock
