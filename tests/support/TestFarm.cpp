/*
 * Brings up the services, tables and a player without a scene, then changes that player through
 * the UserModel and RunningManager singletons, where the state lives. MakeLateGame chains the
 * smaller short cuts with the local helpers, and their order matters, because slots, chapter
 * rewards and busy horses depend on what earlier steps have set.
 */
#include "support/TestFarm.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "framework/Constant.h"
#include "framework/saving/ReflashDataManager.h"
#include "model/horses/Appraisal.h"
#include "model/internal/NewHorse.h"
#include "model/market/HorseGeneration.h"
#include "model/meeting/Meeting.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"

namespace paddock {

namespace {

using Tables = StaticDataInterface;

void StartPlayer() {
    TestFarm::Running().InitStaticData();
    TestFarm::Player().Init();
}

HorseUIDs FillStable(UserModel& player, size_t horseCount) {
    const auto& kinds = Tables::Horse.GetAllHorse();
    const std::string course = GameFunction::GetMaxUnlockRacetrack();
    // GiveHorse has to make this map grow, or the loop would not end. Kinds repeat in order: with
    // 25 of them, the horse added at size 27 has the kind at index 2.
    while (player.mMyHorseInfos.size() < horseCount) {
        const MyHorsePtr horse = TestFarm::GiveHorse(kinds[player.mMyHorseInfos.size() % kinds.size()].Id);
        for (const std::string& talent : Tables::Talent.GetRandomTalents(Constant::HorseTalentMaxCount))
            horse->talentInfos.push_back(rules::NewTalent(talent, 2));
        for (const ScarPtr& scar : GameFunction::CreatrHorseMarkInos(course))
            horse->scarInfos.Set(scar->scarID, scar);
        for (const AttributeType stat : kHorseStats)
            horse->attributes.Set(PartOf(stat, AttributePart::FinalAdd), 812.3f);
        horse->ranks.Set(1, 2);
    }
    return player.mMyHorseInfos.Keys();
}

// Gives each horse one job, taken from the back of its own copy of the list. Two go to each
// breeding house, one to each shelf place and eleven to the rest, so 3 houses and 4 places need a
// list of at least 21.
void KeepHorsesBusy(UserModel& player, HorseUIDs horses) {
    const auto take = [&] {
        const std::int64_t uid = horses.back();
        horses.pop_back();
        return uid;
    };
    for (int house = GameFunction::GetBreedSlotCount(player.mAccountLevel); house > 0; --house) {
        // Taken in a statement of its own, as function arguments are evaluated in no fixed order;
        // the braced lists below go from left to right.
        const std::int64_t main = take();
        player.StartBreed(house, main, take(), true);
    }
    for (int place = 0; place < GameFunction::GetSellSlotCount(player.mAccountLevel); ++place)
        player.PutOnShelf(take());
    player.StartTrainHorse({take(), take(), take(), take(), take()}, false);
    player.AddHorseTiredValue(take(), 50);
    TestFarm::Running().StartTolvane({take(), take(), take(), take(), take()});
    TestFarm::Running().StartTolvaneRound(0);
}

void FillRewardLists(UserModel& player) {
    // Covers the chapters already passed: at chapter 5 these are 4, 3, 2 and 1.
    for (int chapter = player.mChapterID - 1; chapter > 0; --chapter)
        player.ReceiveChapterBoxReward(chapter);
    for (const Static_Guide_t& step : Tables::Guide.GetRows())
        player.AddFinishedGuideGroupID(step.ID);
    for (const Static_Prop_t& prop : Tables::Props.GetRows())
        player.UpdateProps(prop.Id, 9'000'000'000);
    for (const Static_Task_t* task : Tables::Task.GetTasksByKind(TaskKind::Daily))
        GameFunction::ExecTaskEvent(static_cast<TaskType>(task->TaskType));
    for (const Static_PartyData_t& game : Tables::PartyData.GetRows())
        player.EndPartGame(game.Id, ScoreType::S);
    for (const Static_DailyOnline_t& reward : Tables::DailyOnline.GetRows())
        player.ReceiveDayOnLineReward(reward.RewardID);
    for (const Static_HorseType_t& species : Tables::HorseType.GetRows())
        player.BreedStabilize(species.Id);
    player.ReceiveDialyTaskReward(1);
    player.UpdatePvpScore(Tables::PvpRank.GetRows().back().RegionScore);
    player.UpdateNickName("青原老马倌");
    player.EndLottery(-1);
    player.mPartGameRewardIDs = {3, 1, 2};
    // A bet under way, which keeps its race.
    TestFarm::Running().StartHorseMeeting();
    ApiHelper::SelentHorseMeetingMulpitly(0, 1, false);
}

} // namespace

TestFarm::TestFarm(std::uint64_t seed) : mEngine({.seed = seed, .virtualNowMs = kFarmStartMs}) {
    Instantiate("Framework/Services");
    mEngine.Step();
    Tables::Init();
    ReflashDataManager::Instance()->Init();
    StartPlayer();
    // Follows StartPlayer, so the tables are loaded and the player is initialised by now.
    Running().Init();
}

void TestFarm::Away(std::int64_t seconds) {
    Clock::Get().Skip(seconds * 1000);
    // The clock has to jump first, so that this check sees the new time.
    ReflashDataManager::Instance()->CkeckReflash();
    Player().UpdateOffLineData(seconds);
}

void TestFarm::Restart() {
    Player().AddFinishedGuideGroupID(Tables::Guide.GetStartGuideGroupID());
    // Marks values written straight into the model as changed too. The save must come before the
    // instance is dropped, or they would be lost.
    Player().mDataIsChanged = true;
    Player().SaveData();
    UserModel::SetInstance(nullptr);
    StartPlayer();
}

std::int64_t TestFarm::Gold() {
    return Player().GetPropCount(Constant::Gold_ID);
}

void TestFarm::SetProp(const std::string& propID, std::int64_t count) {
    Player().mProps.Set(propID, count);
}

void TestFarm::SetGold(std::int64_t count) {
    SetProp(Constant::Gold_ID, count);
}

MyHorsePtr TestFarm::GiveHorse(const std::string& horseID) {
    const HorsePtr horse =
        rules::NewHorse(rules::HorseRows(horseID.empty() ? Tables::Horse.GetRows().at(0).Id : horseID));
    horse->quality =
        rules::HorseRows(horse->ID).IsExotic() ? GameFunction::GetUnlockRacetrackMaxQuality() : horse->quality;
    horse->attributes = GameFunction::GetXiangMaZiZhi(horse->ID);
    horse->price = GameFunction::GetHorseRealPrice(horse);
    // Returns the horse as the player holds it, found by the UID that AddHorse gives, so callers
    // can go on changing it.
    return Player().FindHorse(Player().AddHorse(horse));
}

void TestFarm::SetAccountLevel(int level) {
    UserModel& player = Player();
    // Only the last step is a real level-up: for level 10 the field is put at 9 and raised once,
    // so the levels between are skipped.
    player.mAccountLevel = level - 1;
    player.AccountUpLevel();
    for (const auto& [type, building] : player.mTrainBuildInfos) {
        if (building->buildLevel == 0 && GameFunction::IsUnLockBuilding(type))
            building->buildLevel = 1;
    }
}

void TestFarm::SetChapter(int chapterID) {
    UserModel& player = Player();
    // Going from chapter 1 to 4 ends the levels of 1, 2 and 3; a target at or below the current
    // chapter changes nothing.
    for (int chapter = player.mChapterID; chapter < chapterID; ++chapter) {
        for (const Static_Chapter_t* level : Tables::Chapter.GetChapter(chapter))
            player.EndRace(chapter, level->LevelId, 30);
    }
}

void TestFarm::MakeLateGame(size_t horseCount) {
    UserModel& player = Player();
    // The level comes first, since KeepHorsesBusy asks it for the number of breeding houses and
    // shelf places.
    SetAccountLevel(Tables::MainLevel.GetMaxLevel());
    SetChapter(Tables::Chapter.GetRows().back().ChapterId);
    KeepHorsesBusy(player, FillStable(player, horseCount));
    for (const Static_Racecourse_t& course : Tables::RaceCourse.GetRows()) {
        player.XiangMaChangeTimes(course.ID, true);
        player.InitDealHorses(course.ID, 3, 0, true);
    }
    FillRewardLists(player);
}

} // namespace paddock
