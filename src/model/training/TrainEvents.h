#pragma once

#include "model/Command.h"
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
/// An event point for a watched advert, which also counts towards the adverts' prize horse: answers as
/// `AddTrainAdsTimes` does, before the point is given.
void AddTrainPointByAds(const NumberCallback& callback = {});
/// Sets the `showModel` of every event, or of those already active, when events may open by themselves at all.
void RefreshTrainEventModel(int showModel, bool isOnlyActiveEvent);
/// An event that has been opened does not open by itself again.
void UpdateTrainEventInfoShow(std::int64_t eventUID);

} // namespace ApiHelper

namespace GameFunction {

/// What an answer to an event pays in gold, in experience (to each horse it goes to) or in book coins; 0 for the other
/// kinds of reward.
float GetTrainEventReward(const TrainEventInfo& event, bool isAccepted);
bool TrainingHorseIsCanAddTalent(std::int64_t myHorseUID);
bool TrainingHorseIsCanUpTalentLevel(std::int64_t myHorseUID);
bool TrainingHorseIsCanRemoveTalent(std::int64_t myHorseUID);

} // namespace GameFunction

} // namespace paddock
