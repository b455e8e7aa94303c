#include "engine/core/Log.h"
#include "model/UserModel.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/internal/TaskRows.h"
#include "model/player/Unlocks.h"

namespace paddock {

using namespace rules;

namespace {

void DropUnknownTalents(MyHorseInfo& horse) {
    std::erase_if(horse.talentInfos, [&](const TalentPtr& talent) {
        if (!talent) {
            Log::Info("<color=red>马id:{}天赋错误</color>", horse.ID);
            return true;
        }
        if (!Tables::Talent.GetTalent(talent->talentID)) {
            Log::Info("<color=red>马id:{}天赋id不存在{}</color>", horse.ID, talent->talentID);
            return true;
        }
        return false;
    });
}

void RepairHorses(UserModel& player) {
    for (const std::int64_t uid : player.mMyHorseInfos.Keys()) {
        const MyHorsePtr horse = player.FindHorse(uid);
        DropUnknownTalents(*horse);
        if (std::ranges::count(Tables::Horse.GetAllHorse(), horse->ID, &Static_Horse_t::Id) == 0) {
            player.RemoveMyHorse(uid);
            Log::Info("<color=red>马id:{}不存在，已经删除</color>", uid);
            continue;
        }
        const HorseRows rows(horse->ID);
        horse->maintainValue = 0;
        if (rows.IsExotic())
            horse->tailIndex = horse->hairIndex = 1;
        player.AddSampleTaskInfo(rows.horse->HorseType);
    }
    for (const std::int64_t uid : player.mTrainHorseInfos.Keys()) {
        if (!player.FindHorse(uid)) {
            player.RemoveMyHorse(uid);
            Log::Info("<color=red>训练中马id:{}不存在，已经删除</color>", uid);
        }
    }
}

void AddMissingBuildings(UserModel& player) {
    for (const Static_TrainingBuildingLevel_t& row : Tables::BuildingLevel.GetAllBuild()) {
        const auto type = static_cast<BuildingType>(row.Type);
        if (!player.mTrainBuildInfos.Contains(type)) {
            const int level = GameFunction::IsUnLockBuilding(type) ? 1 : 0;
            player.mTrainBuildInfos.Set(type, std::make_shared<TrainBuildInfo>(type, level));
        }
    }
}

void AddMissingBooks(UserModel& player) {
    for (const Static_BookTalent_t& row : Tables::BookTalent.GetAllBookTalent()) {
        if (player.mBookTalentInfos.Contains(row.Id))
            continue;
        auto book = std::make_shared<BookTalentInfo>();
        book->ID = row.Id;
        for (const std::string& taskID : Utils::ParseList<std::string>(row.UnlockTask))
            if (Tables::Task.GetTask(taskID))
                book->talentTaskInfos.push_back(std::make_shared<BookTalentTaskInfo>(taskID, 0));
        player.mBookTalentInfos.Set(row.Id, std::move(book));
    }
}

void SetUpNewModes(UserModel& player) {
    if (!std::exchange(player.mIsInitPvpScore, true)) {
        player.mPvpScore = player.mMaxScore = ConfigInt("StartPvpScore");
        player.AddPvpTicket(ConfigInt("PvpTicketCount"));
        player.mPvpTicketDownTime = ConfigLong("PvpTicketDownTime");
    }
    if (!std::exchange(player.mIsInitTolvaneSaiMa, true)) {
        player.mTolvaneSaiMaLevelID = 1;
        player.mTolvaneSaimaTicketDownTime = ConfigLong("TolvaneTicketRecoveTime");
        player.AddTolvaneTicket(ConfigInt("TolvaneTicketCount"));
    }
    if (!std::exchange(player.mIsInitChallengeData, true)) {
        player.mChallengeTaskRoundIndex = 1;
        player.mChallengeTaskDayIndex = 1;
        player.InitChallengeTaskData();
    }
    if (!std::exchange(player.mIsInitPartData, true))
        player.InitPartData();
}

} // namespace

void UserModel::CheckSafeData() {
    RepairHorses(*this);
    AddMissingBuildings(*this);
    AddMissingBooks(*this);
    InitChapterInfo();
    SetUpNewModes(*this);
    if (const Static_Task_t* task = Tables::Task.GetMainGuideTask(mGuideTaskID); task && task->IsDiscard == 1)
        mGuideTaskID = NextMainTask(*task);
    mHorseHoofLevel = std::max(mHorseHoofLevel, 1);
    mDataIsChanged = true;
}

} // namespace paddock
