/*
 * Takes a chapter race from the entrance check to the prize and moves the player on through the
 * chapters. A start is checked, paid for and set up in the shared `ChapterRace::Current()`, and
 * the end reads the horse and the level back from there, so an end is accepted once per start. A
 * win marks the level's record in `mChapterLevelInfos`; when no record is left unpassed,
 * `mChapterID` moves up and the records of the next chapter are added. The box rewards rest on the
 * same records.
 */
#include "model/races/ChapterRaces.h"

#include "framework/helpers/RandomHelper.h"
#include "model/GameHooks.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/player/PaidExtras.h"
#include "model/races/ChapterRace.h"
#include "model/races/Runners.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

constexpr int kNoResult = -1;
constexpr int kGrassField = 11;
constexpr int kFieldCount = 3;

// A win and a lost race cost the horse different tiredness, and a lost race leaves the level's
// record untouched. The prize is looked up by rank, so a low rank can still be paid.
void Settle(const Static_Chapter_t& level, std::int64_t horseUID, int rank, int useTime, int multiple) {
    UserModel& player = Player();
    GameFunction::ExecTaskEvent(TaskType::RaceOnce);
    GrantGold(GameFunction::GetRewardAt(GameFunction::GetRacingPrize(level.ChapterId, level.LevelId, rank), multiple));
    player.AddHorseTiredValue(horseUID, ToFloat(rank == 1 ? level.TiredValue : level.FailTiredValue));
    if (rank == 1) {
        GameFunction::ExecTaskEvent(TaskType::RaceChampionOnce);
        player.EndRace(level.ChapterId, level.LevelId, useTime);
        // `EndRace` may just have raised `mChapterID`, so the event carries the chapter after the
        // win: winning the last open level of chapter 3 reports 4.
        GameFunction::ExecTaskEvent(TaskType::RaceID, 1, player.mChapterID);
    }
}

} // namespace

// Adds a record for each level that has none and leaves the others alone, so a repeated call loses
// no result. Records are keyed by the level's id alone and those of earlier chapters stay, so ids
// must not repeat between chapters: a repeated one would keep its old pass.
void UserModel::InitChapterInfo() {
    for (const Static_Chapter_t* level : Tables::Chapter.GetChapter(mChapterID))
        if (!mChapterLevelInfos.Contains(level->LevelId))
            mChapterLevelInfos.Set(level->LevelId, std::make_shared<ChapterLevelInfo>(mChapterID, level->LevelId));
    mDataIsChanged = true;
}

void UserModel::UpdateRaceHorseUID(std::int64_t horseUID) {
    mLastRaceHorseUID = horseUID;
    mDataIsChanged = true;
}

// A level without a record, or one of a chapter that is not the current one, is ignored.
void UserModel::EndRace(int chapterID, int levelID, int useTime) {
    const auto level = mChapterLevelInfos.Get(levelID);
    if (!level || chapterID != mChapterID)
        return;
    level->isPass = true;
    level->useTime = useTime;
    mDataIsChanged = true;
    // Must follow the pass set above, since the check for a finished chapter reads it.
    UpdateChapterInfo();
}

// The last chapter is not left even when it is finished, so `mChapterID` keeps pointing at a row
// of the table.
void UserModel::UpdateChapterInfo() {
    if (!IsChapterFinished(mChapterID) || Tables::Chapter.IsLastChapter(mChapterID))
        return;
    // The records are built from `mChapterID`, so it goes up first, and the message goes out when
    // both are in place.
    ++mChapterID;
    InitChapterInfo();
    Emit(Constant::MSG_MOTIFY_REFRESH_UNLOCK);
}

bool UserModel::IsLevelPassed(int levelID) const {
    const auto record = mChapterLevelInfos.Get(levelID);
    return record && record->isPass;
}

// Other chapters are judged by their order alone: with chapter 3 current, 2 is finished and 4 is
// not. For the current one all records must be passed. An empty set of records also counts as
// finished, so `InitChapterInfo` has to run first.
bool UserModel::IsChapterFinished(int chapterID) const {
    if (chapterID != mChapterID)
        return chapterID < mChapterID;
    return std::ranges::all_of(mChapterLevelInfos.Values(), &ChapterLevelInfo::isPass);
}

void UserModel::ReceiveChapterBoxReward(int chapterID) {
    if (!Contains(mChapterRewards, chapterID)) {
        mChapterRewards.push_back(chapterID);
        mDataIsChanged = true;
    }
}

// Stays false for the last chapter, since `mChapterID` does not go beyond it.
bool ChapterRace::IsPassLevel() const {
    return ChapterID < Player().mChapterID;
}

// Rank 1 takes the first share: a share of 0.5 and a top prize of 1000 give 500. An unknown level,
// a rank below 1 or one past the end of the shares gives 0.
std::int64_t GameFunction::GetRacingPrize(int chapterID, int levelID, int rankIndex) {
    const Static_Chapter_t* level = Tables::Chapter.GetChapter(chapterID, levelID);
    const std::vector<float> shares = Tables::Configs.GetFloatArrayDataById("RankGoldProportion");
    if (!level || rankIndex < 1 || rankIndex > std::ssize(shares))
        return 0;
    return ToLong(shares[rankIndex - 1] * ToFloat(level->MaxRewardGold));
}

float GameFunction::GetChapterPowerFloor() {
    return ConfigFloat("FightPowerThreshold");
}

Verdict GameFunction::CanStartHorseRace(int levelID, std::int64_t myHorseUID) {
    const UserModel& player = Player();
    const Static_Chapter_t* level = Tables::Chapter.GetChapter(player.mChapterID, levelID);
    if (!level)
        return Refusal("不存在的比赛场地");
    if (player.IsLevelPassed(levelID))
        return Refusal("已通关后不能重复挑战");
    const MyHorsePtr horse = player.FindHorse(myHorseUID);
    if (!horse)
        return Refusal(myHorseUID < 1 ? kNoHorseChosenTip : kUnknownRacerTip);
    if (GameFunction::HorseIsOnShelf(myHorseUID))
        return Refusal("该马正在出售");
    if (horse->maintainValue > 0)
        return Refusal("该马需要保养，不能比赛");
    // Rested and on this track, the horse must still come within this share of the level's power.
    const float floor = GameFunction::GetChapterPowerFloor();
    const auto power = GetHorseFightPower(horse, true, TagsOf(level->Field, level->TrackId));
    // The bound itself passes. With a floor of 1.2 and a power of 100, a level of 120 may be
    // entered and one of 121 may not.
    if (floor * ToFloat(power) < ToFloat(level->RecommendPower))
        return Refusal("赛马的跑力过低,无法参加本场比赛");
    // The fee is passed as a negative change. Being short of it is answered with the code that
    // `StartHorseRace` also gives when the payment fails.
    if (!ApiHelper::PropsIsEnough(Constant::Gold_ID, -level->EntranceGold, false))
        return {ResultCode::kGoldShort, ShortageTip(Constant::Gold_ID)};
    return {};
}

int GameFunction::GetRandomFieldId() {
    return kGrassField + RandomHelper::RandomRange(0, kFieldCount);
}

// The chapter's order is checked before its reward row, so the name may be empty in the first two
// tips. The last chapter's box opens too, because `IsChapterFinished` reads the records for the
// current chapter.
Verdict GameFunction::CanReceiveChapterBoxReward(int chapterID) {
    const UserModel& player = Player();
    const Static_ChapterReward_t* box = Tables::ChapterReward.GetDataByChapterID(chapterID);
    const std::string name = box ? box->ChapterName : std::string();
    if (chapterID > player.mChapterID)
        return Refusal(fmt::format("完成{}前所有比赛才可打开", name));
    if (!player.IsChapterFinished(chapterID))
        return Refusal(fmt::format("完成{}所有比赛才可打开", name));
    if (Contains(player.mChapterRewards, chapterID))
        return Refusal(kRewardTakenTip);
    if (!box)
        return Refusal(fmt::format("不存在的章节奖励{}", chapterID));
    return {};
}

namespace ApiHelper {

void StartHorseRace(int levelID, std::int64_t myHorseUID, const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanStartHorseRace(levelID, myHorseUID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    UserModel& player = Player();
    // The verdict has already found this row for the same chapter, so it is not null here.
    const Static_Chapter_t* level = Tables::Chapter.GetChapter(player.mChapterID, levelID);
    if (!Pay(Constant::Gold_ID, level->EntranceGold))
        return Answer(callback, ResultCode::kGoldShort);

    GameHooks::Instance().SetRaceLevel(levelID);
    ChapterRace& race = ChapterRace::Current();
    race.InitRacingPlayers(player.mChapterID, levelID, myHorseUID);
    // Dropped only after the runners are built: a bonus cleared earlier could not count in the
    // stats read there.
    race.DropMorale();
    // The report takes its level from `ChapterRace::Current()`, so it has to follow
    // `InitRacingPlayers`.
    DataAnalyticsLevel(myHorseUID, levelID, kStepBegin, 0);
    Succeed(callback);
}

// The level must be the one the race was started with. A refusal leaves `IsRacing` as it was, so
// the race can still be ended by a correct call.
void EndHorseRace(int levelID, int rankIndex, int useTime, int rewardMultiple, const CodeCallback& callback) {
    ChapterRace& race = ChapterRace::Current();
    if (!race.IsRacing || !GameFunction::IsRewardMultiple(rewardMultiple))
        return Refuse(callback);
    const Static_Chapter_t* level = Tables::Chapter.GetChapter(Player().mChapterID, levelID);
    if (!level || levelID != race.LevelID)
        return RefuseThenTip(callback, "请先通关前面关卡");

    // Sent before the result is settled: a win can raise `mChapterID`, and the report looks the
    // level up under the player's current chapter.
    DataAnalyticsLevel(race.RacingMyHorseID, levelID, kStepEnd, rankIndex);
    // Cleared before the prize is paid, so that a second call is refused and one race pays once.
    race.IsRacing = false;
    if (rankIndex != kNoResult)
        Settle(*level, race.RacingMyHorseID, rankIndex, useTime, rewardMultiple);
    Succeed(callback);
}

void ReceiveChapterBoxReward(int chapterID, const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceiveChapterBoxReward(chapterID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    const Static_ChapterReward_t* box = Tables::ChapterReward.GetDataByChapterID(chapterID);
    // Marked as taken before the gold is granted, so a repeated call meets the refusal.
    Player().ReceiveChapterBoxReward(chapterID);
    Succeed(callback, GrantGold(Utils::LongParseByString(box->RewardGold)));
}

void UpdateRaceHorseUID(std::int64_t myHorseUID) {
    Player().UpdateRaceHorseUID(myHorseUID);
}

// The level's row comes from the race in hand, while `levelID` is only passed on to the report.
// Without an owned horse or a row, nothing is sent.
void DataAnalyticsLevel(std::int64_t myHorseUID, int levelID, int setp, int rank) {
    const MyHorsePtr horse = Player().FindHorse(myHorseUID);
    const Static_Chapter_t* level = Tables::Chapter.GetChapter(Player().mChapterID, ChapterRace::Current().LevelID);
    if (!horse || !level)
        return;
    // On an unknown track the power is worked out with the field's tag alone.
    const auto tags = TagsOf(level->Field, level->TrackId).value_or(std::vector{std::to_string(level->Field)});
    DataAnalyticsManager::Level(levelID, GameFunction::GetHorseFightPower(horse, false, tags), horse->ID, setp, rank);
}

} // namespace ApiHelper

} // namespace paddock
