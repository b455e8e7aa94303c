/*
 * Plans the events of a training run and prunes the waiting ones as they are answered.
 * AddTrainEvent settles how many there will be, draws a table row for each, lets NewEvent fix its
 * horse and reward, and gives it a trigger time; UpdateTrainEventInfo later activates those whose
 * time has come. SuitsHorse is asked both when an event is drawn and after a removal, since a
 * horse's talents may have changed in between. The waiting events live in the player's
 * mTrainEventInfos, keyed by event UID.
 */
#include "framework/helpers/IdGenerater.h"
#include "framework/helpers/RandomHelper.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/training/TrainEvents.h"
#include "model/training/TrainingPace.h"

namespace paddock {

using namespace rules;

namespace {

constexpr int kAllEvents = -1;
constexpr int kAnyEventType = -1;
constexpr int kGroundEvent = 2;
/// The event that the tutorial explains.
constexpr int kFirstEventEver = 7;
/// Nothing happens this many seconds after the start of a run or before its end.
constexpr float kQuietSeconds = 30;

bool SuitsHorse(int rewardType, std::int64_t horseUID) {
    switch (rewardType) {
    case TrainReward::kAddTalent:
        return GameFunction::TrainingHorseIsCanAddTalent(horseUID);
    case TrainReward::kRaiseTalent:
        return GameFunction::TrainingHorseIsCanUpTalentLevel(horseUID);
    case TrainReward::kRemoveTalent:
        return GameFunction::TrainingHorseIsCanRemoveTalent(horseUID);
    default:
        return true;
    }
}

HorseUIDs HorsesSuitedTo(int rewardType, HorseUIDs horses) {
    std::erase_if(horses, [&](std::int64_t uid) { return !SuitsHorse(rewardType, uid); });
    return horses;
}

const Static_TrainEvent_t* DrawGroundEvent(UserModel& player) {
    // The exchange sets the flag and yields its old value, so the tutorial's event comes once and
    // later draws are random.
    if (!std::exchange(player.mIsExecTrainGuide, true))
        return Tables::TrainEvent.GetTrainEvent(kFirstEventEver);
    return Tables::TrainEvent.GetRandomTrainEvent(kGroundEvent, {});
}

const Static_TrainEvent_t* DrawExtraEvent(const HorseUIDs& horses) {
    // Each talent reward starts as pointless and is struck off if some horse can use it; what
    // remains is kept out of the draw. With no horses, all three stay excluded.
    std::vector<int> pointless{TrainReward::kAddTalent, TrainReward::kRaiseTalent, TrainReward::kRemoveTalent};
    std::erase_if(pointless, [&](int rewardType) { return !HorsesSuitedTo(rewardType, horses).empty(); });
    return Tables::TrainEvent.GetRandomTrainEvent(kAnyEventType, pointless);
}

/// A talent that the horse neither has nor has been offered by an event still waiting, from whichever run.
TalentPtr DrawOffer(const UserModel& player, const MyHorsePtr& horse) {
    const Static_Horse_t* row = horse ? Tables::Horse.GetSingleDataByID(horse->ID) : nullptr;
    if (!row)
        return nullptr;
    std::vector<std::string> excluded = TalentIDs(horse->talentInfos);
    for (const auto& [uid, event] : player.mTrainEventInfos)
        if (event->horseUID == horse->UID && event->talentInfo)
            excluded.push_back(event->talentInfo->talentID);
    return DrawTalent(row->Quality, excluded);
}

/// Null when the event has nothing to offer.
std::shared_ptr<TrainEventInfo> NewEvent(const UserModel& player, const Static_TrainEvent_t& row,
                                         const HorseUIDs& horses) {
    using namespace TrainReward;
    auto event = std::make_shared<TrainEventInfo>();
    event->eventUID = IdGenerater::GenerateId();
    event->eventID = row.BubbleId;
    event->rewardType = row.RewardType;
    event->horseUID = row.EventType == kHorseTrainEvent
                          ? RandomHelper::RandomItem(HorsesSuitedTo(row.RewardType, horses))
                          : TrainEventInfo::kWholeGround;
    if (Contains(std::array{kGold, kExp, kAptitude, kBookCoins}, row.RewardType)) {
        event->selectRewardCount = row.RewardValue1;
        event->cancleRewardCount = row.RewardValue2;
    } else if (row.RewardType == kAddTalent) {
        // The talent is fixed now, not when the event is answered. A null offer drops the event,
        // so its slot stays empty.
        event->talentInfo = DrawOffer(player, player.FindHorse(event->horseUID));
        return event->talentInfo ? event : nullptr;
    }
    return event;
}

} // namespace

void UserModel::AddTrainEvent(const HorseUIDs& horseUIDs, float downTime) {
    const int horseCount = static_cast<int>(horseUIDs.size());
    const int groundCount = ConfigInt("EventBaseHappenCount");
    int count = groundCount;
    // One toss more than there are horses: with 3 horses and a base of 2, four tosses give 2 to 6
    // events. The cap below leaves only the room under EventCountMax, and a full list gives zero
    // or less, so nothing is added.
    for (int toss = 0; toss <= horseCount; ++toss)
        count += Chance(0.5f) ? 1 : 0;
    count = std::min(count, ConfigInt("EventCountMax") - static_cast<int>(mTrainEventInfos.size()));
    // Slots share the time between the quiet ends: with a downTime of 360 and 5 places, spacing is
    // 300 / 5 = 60 and the third slot triggers at 30 + 2 * 60 = 150 seconds. The floor of 1
    // prevents a division by zero.
    const int places = std::max(1, groundCount + ConfigInt("EventExtraHappenCount") * horseCount);
    const float spacing = (downTime - kQuietSeconds - kQuietSeconds) / ToFloat(places);

    for (int i = 0; i < count; ++i) {
        const Static_TrainEvent_t* row = i < groundCount ? DrawGroundEvent(*this) : DrawExtraEvent(horseUIDs);
        if (const auto event = row ? NewEvent(*this, *row, horseUIDs) : nullptr) {
            event->triggerTime = kQuietSeconds + ToFloat(i) * spacing;
            // With EventAutoPop at 1, just the first slot's event may open by itself; the others
            // start at 1, as if already opened.
            event->showModel = i > 0 && ConfigInt("EventAutoPop") == 1 ? 1 : 0;
            mTrainEventInfos.Set(event->eventUID, event);
        }
    }
    mDataIsChanged = true;
}

void UserModel::UpdateTrainEventInfo() {
    const float elapsed = TrainingPace::Current().mTrainTime - mTrainDownTime;
    for (const auto& [uid, event] : mTrainEventInfos) {
        if (!event->isActive && event->triggerTime <= elapsed) {
            event->isActive = true;
            event->showIndex = 1;
            mDataIsChanged = true;
        }
    }
}

void UserModel::UpdateTrainPoint(int value) {
    mTrainPointCount += value;
    mDataIsChanged = true;
}

void UserModel::UpdateTrainEventInfoShow(std::int64_t eventUID) {
    if (const auto event = mTrainEventInfos.Get(eventUID)) {
        event->showModel = 1;
        mDataIsChanged = true;
    }
}

void UserModel::RefreshTrainEventModel(int showModel, bool isOnlyActiveEvent) {
    if (ConfigInt("EventAutoPop") == 0)
        return;
    for (const auto& [uid, event] : mTrainEventInfos)
        if (!isOnlyActiveEvent || event->showIndex == 1)
            event->showModel = showModel;
}

void UserModel::RemoveTrainEvent(std::int64_t eventID) {
    if (eventID == kAllEvents)
        mTrainEventInfos.clear();
    else if (!mTrainEventInfos.Remove(eventID))
        return;
    // Answering one event can make another pointless: once a horse's last free talent slot is
    // filled, its other offers of a new talent go too. Events whose UID finds no horse are kept.
    for (const auto& event : mTrainEventInfos.Values())
        if (FindHorse(event->horseUID) && !SuitsHorse(event->rewardType, event->horseUID))
            mTrainEventInfos.Remove(event->eventUID);
    mDataIsChanged = true;
}

void UserModel::RemoveTrainEventByHorseIUD(std::int64_t horseUID) {
    bool concernsOtherHorses = false;
    for (const auto& event : mTrainEventInfos.Values())
        if (event->horseUID == horseUID)
            mTrainEventInfos.Remove(event->eventUID);
        else if (event->horseUID != TrainEventInfo::kWholeGround)
            concernsOtherHorses = true;
    // Events for the whole ground stay only while another horse still has an event waiting;
    // otherwise the list is emptied.
    if (!concernsOtherHorses)
        RemoveTrainEvent(kAllEvents);
    mDataIsChanged = true;
}

} // namespace paddock
