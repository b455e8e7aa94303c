#pragma once

#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "model/adventures/PartGameTaskInfo.h"
#include "model/breeding/BreedInfo.h"
#include "model/collections/CollectionInfo.h"
#include "model/horses/HorseInfo.h"
#include "model/market/DealRoomInfo.h"
#include "model/races/ChapterLevelInfo.h"
#include "model/tasks/TaskInfo.h"
#include "model/training/TrainInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace paddock {

enum class AdsBoxStatus : int { Appear, Hide };
DESCRIBE_ENUM(AdsBoxStatus, Appear, Hide)

template <class Key, class Record>
using RecordMap = OrderedMap<Key, std::shared_ptr<Record>>;

/// Everything that is saved of a player. The names are the save's own, so they must not change; a field that an older
/// save lacks keeps the value given here. Countdowns hold seconds left.
struct DataModel {
    virtual ~DataModel() = default;

    /// World time of the last tick, in milliseconds: where time away is counted from.
    std::int64_t mLastReflashTime = 0;
    std::string mSaveDataDes;

    int mGuideGroupID = 0;
    int mGuideIndexID = 0;
    std::vector<int> mFinishedGuideGroupList;
    bool mIsCompleteFiveStar = false;
    bool mIsShowFiveStar = false;

    int mAccountLevel = 1;
    OrderedMap<std::string, std::int64_t> mAccountTaskInfos;

    std::int64_t mAdsBoxNumber = 0;
    std::int64_t mAdsBoxReceiveTimes = 0;
    AdsBoxStatus mAdsBoxStatus = AdsBoxStatus::Hide;
    std::int64_t mAdsBoxDownTime = 0;
    bool mAdsBoxIsOpen = false;
    /// Seconds of idle gold gathered.
    std::int64_t mOnHookCumulativeTime = 0;
    int mSignInDayIndex = 1;
    bool mIsSignIn = false;

    RecordMap<std::string, DailyTaskInfo> mDailyTaskInfos;
    OrderedMap<int, TaskStatus> mDailyTaskRewards;
    /// The current main-line task.
    int mGuideTaskID = 1;
    std::int64_t mGuideTaskTimes = 0;
    TaskStatus mGuideTaskStatus = TaskStatus::Pending;

    OrderedMap<std::string, std::int64_t> mProps;

    /// Stable places gained by adverts.
    int mMyHorseSlotCount = 0;
    RecordMap<std::int64_t, MyHorseInfo> mMyHorseInfos;
    RecordMap<std::int64_t, OnShelfHorseInfo> mOnShelfHorseInfos;
    RecordMap<int, BreedInfo> mBreedInfos;
    /// By species, the stable breedings since it last evolved or mutated.
    OrderedMap<std::string, std::int64_t> mBreedStabilizeTimes;

    int mChapterID = 1;
    RecordMap<int, ChapterLevelInfo> mChapterLevelInfos;
    /// The chapters whose box was taken.
    std::vector<int> mChapterRewards;
    std::int64_t mLastRaceHorseUID = 0;

    float mTrainEnergy = 0;
    std::int64_t mTrainTimes = 0;
    std::int64_t mTrainTimesRecoveryDownTime = 0;
    float mTrainDownTime = 0;
    float mTrainSpeed = 0;
    bool mIsSuperSpeedTrain = false;
    RecordMap<std::int64_t, TrainHorseInfo> mTrainHorseInfos;
    HorseUIDs mLastTrainHorseUIDs;
    RecordMap<BuildingType, TrainBuildInfo> mTrainBuildInfos;
    RecordMap<std::int64_t, TrainEventInfo> mTrainEventInfos;
    int mTrainPointCount = 0;
    std::int64_t mTrainPointDownTime = 0;
    int mTrainAdsTimes = 0;
    bool mIsExecTrainGuide = false;
    int mTrainAdsAddTimes = 0;

    std::int64_t mXiangMaChangeTimes = 0;
    /// Changes of batch since the last divine, variant and (by course) top-quality horse.
    std::int64_t mXiangMaChangeTimesByGold = 0;
    std::int64_t mXiangMaChangeTimesByYi = 0;
    OrderedMap<std::string, std::int64_t> mXiangMaChangeTimesByMaxQuality;
    std::int64_t mXiangMaChangeDownTime = 0;
    int mXiangMaChangeAdsTimes = 0;
    RecordMap<std::string, DealRoomInfo> mDealRoomInfos;
    std::int64_t mDealingHorseUID = 0;
    /// Adverts watched today for missing gold.
    int mPropIsNotEnoughTimes = 0;

    RecordMap<std::string, HorseSampleBookInfo> mHorseSampleBookInfos;
    RecordMap<int, BookTalentInfo> mBookTalentInfos;
    int mAddBookTalenAdsTimes = 0;

    std::string mNickName;
    int mChangeNickNameTimes = 0;
    bool mIsInitPvpScore = false;
    int mPvpScore = 0;
    int mMaxScore = 0;
    std::int64_t mPvpTicketDownTime = 0;
    /// The ranks reached this season: true once the reward is taken.
    OrderedMap<std::string, bool> mPvpRankLevelRewards;
    /// The end of the player's season, in milliseconds.
    std::int64_t mPvpOverTimeSpan = 0;
    int mPvpAdsReceiveTicketTimes = 0;
    bool mIsStartPvp = false;

    bool mIsInitTolvaneSaiMa = false;
    std::int64_t mTolvaneSaimaTicketDownTime = 0;
    int mTolvaneSaiMaLevelID = 0;
    std::vector<HorsePtr> mTolvaneEnemyHorseInfos;
    int mTolvaneAdsReceiveTicketTimes = 0;

    int mHorseMeetingTimes = 0;
    std::int64_t mHorseMeetingDownTime = 0;
    std::int64_t mHorseMeetingAdsTimes = 0;

    bool mIsInitChallengeData = false;
    int mChallengeTaskRoundIndex = 0;
    int mChallengeTaskDayIndex = 0;
    RecordMap<std::string, DailyTaskInfo> mAllChallengeTaskInfos;
    /// The round's milestones: true once taken.
    OrderedMap<std::string, bool> mChallengeTaskRoundRewards;

    bool mIsInitPartData = false;
    std::vector<int> mPartGameRewardIDs;
    /// The adventures finished with an S: true once the reward is taken.
    OrderedMap<std::string, bool> mPartGamePassRewards;
    RecordMap<std::string, PartGameTaskInfo> mPartTaskInfos;
    std::int64_t mPartGameCD = 0;
    int mPartReceiveRewardTimes = 0;

    int mMainTainTimes = 0;

    int mLottryCount = 0;
    int mLotteryIndex = 0;
    bool mIsLotteryed = false;
    std::vector<int> mLotteryRewardTypes;
    bool mIsCommitAddress = false;

    std::int64_t mDayOnLineTime = 0;
    std::vector<std::string> mDayOnLineRewardIds;
    std::int64_t mActiveOnLineTime = 0;
    bool mActiveOnLineRewardIsReceived = false;

    int mHorseHoofLevel = 0;
    std::int64_t mHorseHoofExp = 0;

    // What a race under way has taken and not yet paid back, so that a race cut off by a crash is settled at the next
    // start.
    /// A meeting's bet was placed, and its result not yet paid.
    bool mIsHorseMeetingBetOpen = false;
    /// The gold that the bet staked, and whether it used one of the day's meetings.
    std::int64_t mHorseMeetingStake = 0;
    bool mIsHorseMeetingCounted = false;
    /// Once the race has a winner: what the bet pays, 0 for a loss.
    bool mIsHorseMeetingDecided = false;
    std::int64_t mHorseMeetingPurse = 0;
    /// The race that the bet is on, fixed when it is placed: its dice, runners, track and field, the runner backed
    /// and what it pays if it wins. A bet saved before these were kept has no runners.
    std::int64_t mHorseMeetingRaceDraw = 0;
    std::vector<MeetingHorsePtr> mHorseMeetingRunners;
    std::string mHorseMeetingRaceTrackID;
    int mHorseMeetingRaceFieldID = 0;
    std::int64_t mHorseMeetingBackedUID = 0;
    std::int64_t mHorseMeetingWinPurse = 0;
    /// A Tolvane match took its ticket and has not ended.
    bool mIsStartTolvane = false;
    /// Once a side has its three rounds: whether it was the player.
    bool mIsTolvaneDecided = false;
    bool mIsTolvaneWon = false;
    /// The match as it was set up: its dice, the player's team, and the enemy's map changes so far; then each round's
    /// pick, the player's horse and the map it races on. A match saved before these were kept has no team.
    std::int64_t mTolvaneMatchDraw = 0;
    std::vector<HorsePtr> mTolvaneMatchTeam;
    int mTolvaneMatchEnemyMapChanges = 0;
    std::vector<int> mTolvaneMatchPicks;
    std::vector<int> mTolvaneMatchPickMaps;

    // The farm's own time against a clock set back and forward again.
    /// The latest world time that the farm had lived through when it last went on from a clock more than a day behind
    /// it, in milliseconds: a clock that comes forward again pays only for the time past it.
    std::int64_t mLatestLivedTime = 0;
    /// Where the latest step of more than 30 days ahead brought the farm's time, in milliseconds: on the date that it
    /// reached, the time since is taken as lived on a clock set ahead by mistake.
    std::int64_t mFarAheadStepTime = 0;
    /// The latest farm time that a step of more than 30 days ahead had reached when it was forgiven, in milliseconds:
    /// what the step paid up to there, a later step that far pays again for nothing.
    std::int64_t mForgivenAheadTime = 0;

    DESCRIBE(DataModel, void, mLastReflashTime, mSaveDataDes, mGuideGroupID, mGuideIndexID, mFinishedGuideGroupList,
             mIsCompleteFiveStar, mIsShowFiveStar, mAccountLevel, mAccountTaskInfos, mAdsBoxNumber, mAdsBoxReceiveTimes,
             mAdsBoxStatus, mAdsBoxDownTime, mAdsBoxIsOpen, mOnHookCumulativeTime, mSignInDayIndex, mIsSignIn,
             mDailyTaskInfos, mDailyTaskRewards, mGuideTaskID, mGuideTaskTimes, mGuideTaskStatus, mProps,
             mMyHorseSlotCount, mMyHorseInfos, mOnShelfHorseInfos, mBreedInfos, mBreedStabilizeTimes, mChapterID,
             mChapterLevelInfos, mChapterRewards, mLastRaceHorseUID, mTrainEnergy, mTrainTimes,
             mTrainTimesRecoveryDownTime, mTrainDownTime, mTrainSpeed, mIsSuperSpeedTrain, mTrainHorseInfos,
             mLastTrainHorseUIDs, mTrainBuildInfos, mTrainEventInfos, mTrainPointCount, mTrainPointDownTime,
             mTrainAdsTimes, mIsExecTrainGuide, mTrainAdsAddTimes, mXiangMaChangeTimes, mXiangMaChangeTimesByGold,
             mXiangMaChangeTimesByYi, mXiangMaChangeTimesByMaxQuality, mXiangMaChangeDownTime, mXiangMaChangeAdsTimes,
             mDealRoomInfos, mDealingHorseUID, mPropIsNotEnoughTimes, mHorseSampleBookInfos, mBookTalentInfos,
             mAddBookTalenAdsTimes, mNickName, mChangeNickNameTimes, mIsInitPvpScore, mPvpScore, mMaxScore,
             mPvpTicketDownTime, mPvpRankLevelRewards, mPvpOverTimeSpan, mPvpAdsReceiveTicketTimes, mIsStartPvp,
             mIsInitTolvaneSaiMa, mTolvaneSaimaTicketDownTime, mTolvaneSaiMaLevelID, mTolvaneEnemyHorseInfos,
             mTolvaneAdsReceiveTicketTimes, mHorseMeetingTimes, mHorseMeetingDownTime, mHorseMeetingAdsTimes,
             mIsInitChallengeData, mChallengeTaskRoundIndex, mChallengeTaskDayIndex, mAllChallengeTaskInfos,
             mChallengeTaskRoundRewards, mIsInitPartData, mPartGameRewardIDs, mPartGamePassRewards, mPartTaskInfos,
             mPartGameCD, mPartReceiveRewardTimes, mMainTainTimes, mLottryCount, mLotteryIndex, mIsLotteryed,
             mLotteryRewardTypes, mIsCommitAddress, mDayOnLineTime, mDayOnLineRewardIds, mActiveOnLineTime,
             mActiveOnLineRewardIsReceived, mHorseHoofLevel, mHorseHoofExp, mIsHorseMeetingBetOpen, mHorseMeetingStake,
             mIsHorseMeetingCounted, mIsHorseMeetingDecided, mHorseMeetingPurse, mHorseMeetingRaceDraw,
             mHorseMeetingRunners, mHorseMeetingRaceTrackID, mHorseMeetingRaceFieldID, mHorseMeetingBackedUID,
             mHorseMeetingWinPurse, mIsStartTolvane, mIsTolvaneDecided, mIsTolvaneWon, mTolvaneMatchDraw,
             mTolvaneMatchTeam, mTolvaneMatchEnemyMapChanges, mTolvaneMatchPicks, mTolvaneMatchPickMaps,
             mLatestLivedTime, mFarAheadStepTime, mForgivenAheadTime)
};

} // namespace paddock
