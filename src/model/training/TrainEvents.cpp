/*
 * Settles a waiting training event with the player's answer. ExectTrainEvent looks the event up,
 * has GrantReward apply its effect to the horse or the player, then removes the event, takes the
 * point for an acceptance and reports the Outcome to the callback. GetTrainEventReward holds the
 * formulas for the countable rewards, while aptitude and talents are handled in GrantReward
 * itself. The three TrainingHorseIsCan checks tell whether a talent reward would have any effect
 * on a horse.
 */
#include "model/training/TrainEvents.h"

#include "framework/helpers/RandomHelper.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/tasks/Tasks.h"
#include "model/training/Training.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

/// What an event did for its horse, for the result screen.
struct Outcome {
    TalentPtr talent;
    AttributeType attribute = AttributeType::Speed;
    float gain = 0;
};

// A missing horse gives an empty list, which callers treat like a horse with nothing left to
// raise.
std::vector<TalentPtr> RisingTalents(const MyHorsePtr& horse) {
    std::vector<TalentPtr> talents = horse ? horse->talentInfos : std::vector<TalentPtr>{};
    std::erase_if(talents, [](const TalentPtr& talent) { return !CanRise(*talent); });
    return talents;
}

Outcome RaiseAptitude(const MyHorsePtr& horse, float share) {
    const AttributeType stat = kHorseStats.at(RandomHelper::RandomRange(0, static_cast<int>(kHorseStats.size())));
    const AttributeType part = PartOf(stat, AttributePart::FinalAdd);
    const float gain = share * ToFloat(GenerationOf(horse).PromoteQualifications);
    Player().AddHorseZiZhi(horse->UID, part, gain);
    // The horse receives the exact gain but the answer carries it rounded up: a share of 0.5 of 25
    // adds 12.5 and is reported as 13.
    return {nullptr, part, std::ceil(gain)};
}

Outcome GrantReward(const TrainEventInfo& event, bool isAccepted) {
    const MyHorsePtr horse = Player().FindHorse(event.horseUID);
    // The raw table value serves only the aptitude case, as a share of the generation's
    // PromoteQualifications; gold, experience and book coins use the computed reward.
    const float value = isAccepted ? event.selectRewardCount : event.cancleRewardCount;
    const float reward = GameFunction::GetTrainEventReward(event, isAccepted);
    switch (event.rewardType) {
    case TrainReward::kGold:
        GrantGold(ToLong(reward));
        return {};
    case TrainReward::kExp: {
        const bool isForAll = event.horseUID == TrainEventInfo::kWholeGround;
        // An event for the whole ground pays the full amount to each horse the player owns, not a
        // divided share.
        for (const std::int64_t uid : isForAll ? Player().mMyHorseInfos.Keys() : HorseUIDs{event.horseUID})
            ApiHelper::AddHorseExp(uid, reward);
        return {};
    }
    case TrainReward::kAptitude:
        return horse ? RaiseAptitude(horse, value) : Outcome{};
    case TrainReward::kAddTalent:
        if (!isAccepted)
            return {};
        ApiHelper::AddHorseTalent(event.horseUID, event.talentInfo);
        return {event.talentInfo};
    case TrainReward::kBookCoins:
        ApiHelper::UpdateProps(Constant::BookCoin_ID, ToLong(reward));
        return {};
    case TrainReward::kRaiseTalent: {
        // Declining, or a horse with no talent that can rise, leaves this null: nothing is raised
        // and the outcome names no talent.
        const TalentPtr talent = isAccepted ? RandomHelper::RandomItem(RisingTalents(horse)) : nullptr;
        if (talent)
            ApiHelper::UpLevelHorseTalent(event.horseUID, talent->talentID);
        return {talent};
    }
    default:
        return {};
    }
}

} // namespace

void ApiHelper::ExectTrainEvent(std::int64_t eventUID, int selectIndex, const TrainEventCallback& callback) {
    const auto answer = [&](int code, std::int64_t horseUID, const Outcome& outcome) {
        Answer(callback, code, horseUID, outcome.talent, outcome.attribute, outcome.gain);
    };
    UserModel& player = Player();
    const auto event = player.mTrainEventInfos.Get(eventUID);
    // Any index other than kAcceptTrainEvent counts as declining, which needs no point, so an
    // event can still be cleared with none left.
    const bool isAccepted = selectIndex == kAcceptTrainEvent;
    if (!event || (isAccepted && player.mTrainPointCount <= 0)) {
        answer(ResultCode::kRefused, 0, {});
        return Tip(event ? "训练点数不足" : "当前没有训练事件");
    }

    // The reward must come before the removal, because RemoveTrainEvent checks the remaining
    // events against the horse's talents and has to see the new ones. The answer and the
    // statistics read the event afterwards through the local pointer.
    const Outcome outcome = GrantReward(*event, isAccepted);
    if (const MyHorsePtr horse = player.FindHorse(event->horseUID); horse && isAccepted)
        GameFunction::ExecSpeciesTaskEvent(TaskType::TrainEventOnceByHorseID, horse->ID);
    player.RemoveTrainEvent(eventUID);
    if (isAccepted)
        player.UpdateTrainPoint(-1);
    answer(ResultCode::kDone, event->horseUID, outcome);
    DataAnalyticsManager::TrainEvent(std::to_string(event->eventID), isAccepted);
}

void ApiHelper::AddTrainPointByAds(const NumberCallback& callback) {
    AddTrainAdsTimes(1, callback);
    Player().UpdateTrainPoint(1);
}

void ApiHelper::RefreshTrainEventModel(int showModel, bool isOnlyActiveEvent) {
    Player().RefreshTrainEventModel(showModel, isOnlyActiveEvent);
}

void ApiHelper::UpdateTrainEventInfoShow(std::int64_t eventUID) {
    Player().UpdateTrainEventInfoShow(eventUID);
}

namespace GameFunction {

float GetTrainEventReward(const TrainEventInfo& event, bool isAccepted) {
    const float value = isAccepted ? event.selectRewardCount : event.cancleRewardCount;
    switch (event.rewardType) {
    // For gold and experience the event's value is a multiplier on current income, taken at the
    // moment of the call: 0.5 with a gold reward of 400 pays 200.
    case TrainReward::kGold:
        return value * ToFloat(GetBuildingGoldReward());
    case TrainReward::kExp:
        return GetTrainExpReward() * value;
    case TrainReward::kBookCoins:
        // The table lists this one reward the other way round.
        return isAccepted ? event.cancleRewardCount : event.selectRewardCount;
    default:
        return 0;
    }
}

bool TrainingHorseIsCanAddTalent(std::int64_t myHorseUID) {
    const MyHorsePtr horse = Player().FindHorse(myHorseUID);
    // The horse needs a free slot and at least one talent it lacks among those open at the account
    // level. Talents already offered by waiting events are not considered, so drawing an offer can
    // still come back empty when this is true.
    return horse && std::ssize(horse->talentInfos) < Constant::HorseTalentMaxCount &&
           std::ranges::any_of(
               Tables::Talent.GetAllTalentsByAccountLevel(Player().mAccountLevel),
               [&](const std::string& id) { return !FindTalent(horse->talentInfos, id); });
}

bool TrainingHorseIsCanUpTalentLevel(std::int64_t myHorseUID) {
    return !RisingTalents(Player().FindHorse(myHorseUID)).empty();
}

bool TrainingHorseIsCanRemoveTalent(std::int64_t myHorseUID) {
    const MyHorsePtr horse = Player().FindHorse(myHorseUID);
    return horse && !horse->talentInfos.empty();
}

} // namespace GameFunction

} // namespace paddock
