#pragma once

#include "model/training/TrainInfo.h"

#include <cstdint>
#include <functional>

namespace paddock {

/// The event table's `EventType` for an event that concerns one horse.
inline constexpr int kHorseTrainEvent = 1;

inline constexpr int kAcceptTrainEvent = 1;
inline constexpr int kDeclineTrainEvent = 2;

/// Answers the event's horse, the talent granted or raised (or null), and the aptitude part raised with its gain.
using TrainEventCallback =
    std::function<void(int code, std::int64_t horseUID, const TalentPtr& talent, AttributeType attribute, float gain)>;

namespace ApiHelper {

/// Accepting costs an event point; declining is free.
void ExectTrainEvent(std::int64_t eventUID, int selectIndex, const TrainEventCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

bool TrainingHorseIsCanAddTalent(std::int64_t myHorseUID);
bool TrainingHorseIsCanUpTalentLevel(std::int64_t myHorseUID);
bool TrainingHorseIsCanRemoveTalent(std::int64_t myHorseUID);

} // namespace GameFunction

} // namespace paddock
