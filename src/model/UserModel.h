#pragma once

#include "framework/MessageManager.h"
#include "model/player/DataModel.h"
#include "model/player/Goods.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace paddock {

class MeetingRace;

/// The one player of the run. Screens read its fields and change them through the commands of `ApiHelper`, which check
/// and pay; the operations here only change the records and mark the model for the next save. Each topic's are defined
/// in that topic's folder.
class UserModel final : public DataModel, public IMessageHandler {
public:
    /// Loads the player on first use. Throws, and keeps no model, when the save cannot be read.
    static UserModel& Instance();
    /// Replaces the player; after null, the next use loads again.
    static void SetInstance(std::shared_ptr<UserModel> model);
    /// The saved player, or a new one when there is no save.
    static std::shared_ptr<UserModel> Load();

    /// Brings the player up to date at start-up: repair, the races that a crash cut off, the new day and the time away.
    void Init();
    void LoadInitData();
    /// Writes nothing while unchanged, or before the first tutorial group is finished.
    void SaveData();
    /// Saves now and makes the save durable before it returns: for what a crash must not undo. False, after the
    /// player has been told, when the farm as it stands is not on the disk; true before the first tutorial group is
    /// finished, when nothing of the farm is saved.
    static bool SaveAtOnce();
    /// Whether something that the player did has changed the farm since its last save, and the farm is saved at all:
    /// what time alone changes (a countdown, the training's pace) waits for the minute's save.
    bool IsActionUnsaved() const;
    /// What time changes while one lives waits for the minute's save rather than counting as the player's own doing.
    class TimePassing {
    public:
        explicit TimePassing(UserModel& player) : mPlayer(player), mWasChanged(player.mDataIsChanged) {}
        ~TimePassing();
        TimePassing(const TimePassing&) = delete;
        TimePassing& operator=(const TimePassing&) = delete;

    private:
        UserModel& mPlayer;
        bool mWasChanged;
    };
    /// Drops what the tables no longer know and sets up the modes that the player has not met yet.
    void CheckSafeData();
    void RefreshGameOnLineData();
    void MessageCallbackHandler(std::string_view route, const Value& msg) override;

    // Props and the tutorial

    /// 0 for a prop never held.
    std::int64_t GetPropCount(const std::string& propID) const;
    /// Has no lower bound; `ApiHelper::UpdateProps` is the checked form.
    void UpdateProps(const std::string& propID, std::int64_t change);
    void PropsIsNotEnoughAdsTimes();
    void UpdateGuide(int groupID, int index);
    void AddFinishedGuideGroupID(int groupID);
    void OpenFiveStar();
    void ShowFiveStar();

    // A new day

    /// Resets each daily counter that has not been used today.
    void RefreshNextDayData();
    void ClearDailyTask();
    void ClearSignInData();

    // One second of play

    void AdsBoxDownTime();
    void BreedDownTime();
    void OnShelfHorseDownTime();
    void TrainTimesRecoveryDownTime();
    void TrainPointDownTime();
    void UpdateOnHookCumulativeTime();
    void HorseTiredRecoveryDownTime();
    void PvpTicketDownTime();
    void TolvaneTicketDownTime();
    void HorseMeetingDownTime();
    void PartCDDownTime();
    void DayOnLineTime();
    void ActiveHorseOnLineTime();
    void UpdateReflashTime();

    // One frame of play

    void TrainEnergyRecoery();
    void TrainEnergyConsume();
    void TrainDownTime();

    // Time away

    /// Does nothing while the time is not trusted. Its cost does not depend on the length of the gap.
    void UpdateOffLineData(std::int64_t seconds);
    /// Applies the whole seconds since the last tick as time away, and leaves the part of a second over to be counted
    /// with the next.
    void UpdateOffLineSinceLastTick();
    void OffLineAdsBoxDownTime(std::int64_t seconds);
    void UpdateOffLineBreed(std::int64_t seconds);
    void UpdateOffLineOnShelf(std::int64_t seconds);
    void UpdateOffLineTrainDownTime(std::int64_t seconds);
    void UpdateOffLineTrainTimesRecoveryDownTime(std::int64_t seconds);
    void UpdateOffLineOnHookCumulativeTime(std::int64_t seconds);
    void UpdateOffLineHorseRecoveryTired(std::int64_t seconds);
    void UpdatOffLinePvpTicketDownTime(std::int64_t seconds);
    void UpdatOffLineTolvaneTicketDownTime(std::int64_t seconds);
    void UpdatOffLineHorseMeetingDownTime(std::int64_t seconds);
    void UpdateOffLinePartCDDownTime(std::int64_t seconds);

    // Owned horses. A UID that is not owned changes nothing.

    /// Null when the player has no such horse.
    MyHorsePtr FindHorse(std::int64_t horseUID) const;
    /// Answers the new UID. The owned horse shares the given one's scar and talent records.
    std::int64_t AddHorse(const HorsePtr& horse);
    /// Also clears whatever refers to the horse.
    void RemoveMyHorse(std::int64_t horseUID);
    void AddHorseExp(std::int64_t horseUID, float exp);
    void AddHorseTalent(std::int64_t horseUID, const TalentPtr& talent);
    void RemoveHorseTalent(std::int64_t horseUID, const std::string& talentID);
    void UpLevelHorseTalent(std::int64_t horseUID, const std::string& talentID);
    void AddHorseZiZhi(std::int64_t horseUID, AttributeType attribute, float amount);
    void UpdateHorseAttribute(std::int64_t horseUID, AttributeType attribute, float value);
    void AddHorseTiredValue(std::int64_t horseUID, float amount);
    void SetMyHorseIsOld(std::int64_t horseUID);
    void SetHorseName(std::int64_t horseUID, const std::string& name);
    void PutOnShelf(std::int64_t horseUID);
    void PutOffShelf(std::int64_t horseUID);
    void SellHorse(std::int64_t horseUID);
    void AddMyHorseSlotCount(int count);

    // Hoof care

    void MaintainHorse(std::int64_t horseUID);
    void AddHorseMainTainValue(std::int64_t horseUID, int amount);
    void UpdateMaintainTimes();
    void AddHorseHoofExp(std::int64_t exp);
    void UpHorseMorale(std::int64_t horseUID);

    // The market

    /// Replaces the course's room with a new batch.
    void InitDealHorses(std::string racecourseID, int horseCount, int guidexIndex, bool isChange);
    void XiangMaChangeTimes(const std::string& dealRoomID, bool isAds);
    void AssessmentHorse(const std::string& houseID, std::int64_t dealHorseUID);
    void AssessmentHorseAll(const std::string& houseID, std::int64_t dealHorseUID);
    void StartDealHorse(const std::string& roomID, std::int64_t horseUID);
    /// Whether a deal waits to be finished, which sends every course to it.
    bool HasUnfinishedDeal() const;
    /// Whether the mark hides a talent.
    bool CheckDealHorse(const std::string& houseID, std::int64_t dealHorseUID, const std::string& markMod);
    void LookAllDealHorse(const std::string& houseID, std::int64_t dealHorseUID);
    void EndDealHorse(const std::string& roomID);

    // Breeding

    void StartBreed(int breedHouseID, std::int64_t horseUID1, std::int64_t horseUID2, bool useTicket);
    /// Frees the house and removes both parents.
    void EndBreed(int houseID);
    void CancleBreed(int houseID);
    void QuicklyBreed(int houseID);
    void BreedStabilize(const std::string& horseType);
    void ClearBreedStabilize(const std::string& horseType);

    // Daily, main-line and account tasks

    void UpdateDailyTask(TaskType taskType, std::int64_t times);
    void ReciveDailyTaskPoint(const std::string& taskID);
    void ReceiveDialyTaskReward(int rewadId);

    void InitGuideTaskInfo();
    void CheckGuideTaskByTimes(TaskType taskType, int condition, std::int64_t addNumber);
    void CheckGuideTaskByCount(TaskType taskType, int condition, std::int64_t number);
    void CheckGuideTaskByGamelevel(TaskType taskType, int gameLevel);
    void CheckGuideTaskByBuildLevel(TaskType taskType);
    void ReceiveGuideTaskReward();

    void UpdateAccountTaskByTimes(TaskType taskType, std::int64_t times);
    void UpdateAccountTaskByCount(TaskType taskType, int condition, std::int64_t number);
    void UpdateAccountTaskByGamelevel(TaskType taskType, int gameLevel);
    void UpdateAccountTaskByBuildLevel(TaskType taskType);
    void UpdateAccountTaskInfos(const std::string& taskID, std::int64_t times, bool isAddValue);
    void AccountUpLevel();
    /// Measures the tasks of the current level, which may be met already.
    void CheckAccountTask();

    // The seven-day challenge

    void InitChallengeTaskData();
    void RefreshChallengeDayIndex();
    void UpdateChallengeTaskInfo(TaskType taskType);
    /// With a condition, only the tasks that have it take the count.
    void UpdateChallengeTaskInfoByCount(TaskType taskType, int count, std::optional<int> condition = {});
    void ReceiveChallengeTaskReward(const std::string& taskID);
    void ReceiveChallengeTaskRoundReward(const std::string& taskRewardID);

    // The handbook and the library

    void AddSampleTaskInfo(const std::string& horseTypeID);
    void UpdateSampleHorseQuality(const std::string& horseType, int quality);
    void UpdateSampleTaskInfo(TaskType taskType, const std::string& horseTypeID);
    void UpdateSampleTaskInfoByCount(TaskType taskType, const std::string& horseType, int count);
    void ReceiveSampleTaskReward(const std::string& horseType);

    void UpdateBookTalentTaskInfo(TaskType taskType);
    /// The count only ever rises.
    void UpdateBookTalentTaskInfoByCount(TaskType taskType, int condition, int number);
    void BookTalentUpLevel(int bookTalentId);
    void AddBookTalentPointByAds();

    // Rewards and the lottery

    void SignIn();
    void RefreshAdsBoxStatus();
    void SetAdsBoxOpen();
    void ReceiveAdsBox();
    GoodsList GetAdsReward() const;
    void RececiveOnHookReward();
    void ReceiveDayOnLineReward(const std::string& rewardID);
    void ReceiveActiveOnLineReward();
    void UpdateLotteryRollNumber(int number);
    void EndLottery(int rewardIndex);
    void CommitLotteryRewardAddress();

    // Training

    void StartTrainHorse(HorseUIDs horseIDs, bool isHasGuide);
    void StartSuperSpeedTrain();
    void TrainAddSpeed(float addSpeed);
    void QuicklyCompleteTrainHorses();
    void EndTrainHorses();
    void AddTrainTimes(bool isAds, int times);
    void AddTrainAdsTimes(int times);
    void UpLevelTrainBuild(BuildingType buildType);

    /// Plans the events of a run of that length.
    void AddTrainEvent(const HorseUIDs& horseUIDs, float downTime);
    /// Activates the events whose time has come.
    void UpdateTrainEventInfo();
    void UpdateTrainPoint(int value);
    /// The event's screen has opened by itself and will not again.
    void UpdateTrainEventInfoShow(std::int64_t eventUID);
    void RefreshTrainEventModel(int showModel, bool isOnlyActiveEvent);
    /// Removes one event, and with it those that can no longer apply; -1 removes them all.
    void RemoveTrainEvent(std::int64_t eventID);
    void RemoveTrainEventByHorseIUD(std::int64_t horseUID);

    // Chapter races

    void InitChapterInfo();
    void UpdateRaceHorseUID(std::int64_t horseUID);
    /// Records a win.
    void EndRace(int chapterID, int levelID, int useTime);
    /// Opens the next chapter once every race is won.
    void UpdateChapterInfo();
    bool IsLevelPassed(int levelID) const;
    /// Whether all its races are won. The last chapter can be finished and still be the current one.
    bool IsChapterFinished(int chapterID) const;
    void ReceiveChapterBoxReward(int chapterID);

    // The ladder

    void UpdateNickName(const std::string& nickName);
    void StartMatchPvp();
    void EndPvp();
    /// Scores a race that was never finished as last place.
    void CheckPvpIsEnd();
    void UpdatePvpScore(int change);
    void AddPvpTicket(std::int64_t count);
    void UpdatePvpAdsReceiveTickestTimes();
    void ReceivePvpLevelReward(const std::string& rankID);

    // Tolvane, the meeting and the adventures

    void StartTolvane(const std::vector<HorsePtr>& horseInfos);
    void PassTolvaneLevel(int levelID);
    void AddTolvaneTicket(std::int64_t count);
    void UpdateTolvaneAdsReceiveTickestTimes();
    /// A match has taken its ticket; it keeps how it was set up, and stays open until it is ended or left.
    void OpenTolvaneMatch(std::uint64_t draw, const std::vector<HorsePtr>& team, int enemyMapChanges);
    /// Keeps the player's pick for the round about to be raced.
    void KeepTolvanePick(std::int64_t myHorseUID, int mapID);
    /// Takes back the pick last kept, for a round that could not start.
    void ForgetLastTolvanePick();
    /// Keeps the outcome of a match whose deciding round has been raced.
    void DecideTolvaneMatch(bool isWin);
    void CloseTolvaneMatch();
    /// Settles a match that was still open when the game stopped: a decided one as it ended, one undecided by playing
    /// it out unseen from how it was kept, and one that was not kept by giving its ticket back.
    void CheckTolvaneIsEnd();

    /// Starts the wait for the next meeting, and counts the meeting unless an advert did.
    void StartHorseMeeting(bool isAdvertEntry = false);
    void UpdateHorseMeetingAdsTimes();
    void SkipHorseMeetingWait();
    /// A bet has taken its stake, and perhaps one of the day's meetings; it keeps the race it is on, and stays open
    /// until it is paid or left.
    void OpenHorseMeetingBet(std::int64_t stake, bool isCounted, const MeetingRace& race);
    /// Keeps what the bet pays, once its race has a winner: 0 for a loss.
    void DecideHorseMeetingBet(std::int64_t purse);
    void CloseHorseMeetingBet();
    /// Settles a bet that was still open when the game stopped: one whose race had a winner as it ended, and one
    /// whose race had none by running that race to its end, unseen; one whose race was not kept by giving back its
    /// stake and its meeting.
    void CheckHorseMeetingIsEnd();
    /// Pays a bet whose race had its winner; gives back the stake and the meeting of one that had none.
    void PayOrGiveBackHorseMeetingBet();

    void InitPartData();
    void RefreshPartTask();
    void StartPartGame();
    void SkipPartCD();
    void EndPartGame(const std::string& partId, ScoreType scoreType);
    void ReceivePartTaskReward(const std::string& partTaskId);
    void ReceivePartLevelReward(const std::string& partID);

    /// Set by every change and cleared by a save that succeeded.
    bool mDataIsChanged = false;

private:
    bool IsPastFirstTutorial() const;

    /// What time alone changed since the last save; not kept in the save.
    bool mIsTimeUnsaved = false;

    /// Notes that a daily counter was used today, which keeps the daily reset off it.
    void MarkUsedToday(const char* dayFlag);
    /// For a reward that the player has earned; any other id changes nothing.
    void MarkTaken(OrderedMap<std::string, bool>& rewards, const std::string& id);

    DESCRIBE(UserModel, DataModel, mDataIsChanged)
};

} // namespace paddock
