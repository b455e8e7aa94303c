/*
 * Runs races to their end outside the race's scene, with a player who may cheer. PlayLevel takes a
 * chapter level from start to settlement, while Finish hands UnseenRace a callback that acts for
 * the player's horse.
 */
#include "support/QuickRace.h"

#include "model/races/ChapterRaces.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"

namespace paddock {
namespace {

constexpr float kCheerFrom = 0.2f;

RaceManager& Race() {
    return RaceManager::Instance();
}

} // namespace

int QuickRace::PlayLevel(int levelID, std::int64_t horseUID, Cheers cheers, int rewardMultiple) {
    bool hasStarted = false;
    // The answer has to come within this call, as hasStarted is read right after it; any code but
    // kDone counts as a refusal.
    ApiHelper::StartHorseRace(levelID, horseUID, [&](int code) { hasStarted = code == ResultCode::kDone; });
    if (!hasStarted)
        return 0;

    QuickRace(RaceCard::Of(RaceModeType::CHAPTER, levelID)).Finish(cheers);
    const RecordData& record = *Race().GetPlayerRecordData();
    ApiHelper::EndHorseRace(levelID, record.mRank, ToInt(record.mUseTime), rewardMultiple);
    return record.mRank;
}

const std::vector<RecordData>& QuickRace::Finish(Cheers cheers, const std::function<void()>& eachFrame) {
    const auto cheer = [cheers] {
        for (const RaceManager::RunnerPtr& runner : Race().GetAllUnitList()) {
            // The comparison is strict, so a progress of exactly 0.2 is still too early.
            if (cheers == Cheers::All && runner->mIsPlayer && runner->CurRaceProgress() > kCheerFrom &&
                !runner->mIsFinishRace) {
                runner->StartCheer();
                // The player taps the skill button as the computer would fire it.
                if (runner->IsWorthUsingUniqueSkill())
                    runner->UseUniqueSkill();
            }
        }
    };
    return UnseenRace::Finish(cheer, eachFrame);
}

} // namespace paddock
