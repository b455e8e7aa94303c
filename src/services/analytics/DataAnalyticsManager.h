#pragma once

#include "services/ads/AdInterface.h"
#include "services/analytics/EventData.h"

#include <string_view>

namespace paddock {

/// The steps of start-up that are reported.
enum class DataGameInitSetp { Open = 1, InitTime = 2, LoadData = 3, LoadRes = 4, LoadSaveData = 5, EnterMain = 6 };

/// Builds every analytics event and hands it to the SDK. An event follows the change it reports and never affects it.
/// Wherever a step is asked for, 0 is the start and 1 the end.
class DataAnalyticsManager {
public:
    static DataAnalyticsManager& Instance();
    void Init() {}

    /// With no SDKManager the event is dropped, with an error in the log.
    static void ReportEvent(const std::string& eventName, const EventData& data);

    static void OnGameInit(DataGameInitSetp setp);
    static void OnGuideEvent(int groupId, int index, const std::string& desc);

    static void OnRewardVideoRequest();
    static void OnRewardVideoShow(const std::string& adPosition);
    static void OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType);
    static void OnRewardVideoSend(const std::string& errCode, bool isSuccess);
    static void OnRewardVideoButtonShow(const std::string& adPosition);
    static void OnRewardVideoButtonClick(const std::string& adPosition);
    static void OnPlaqueAdShow(const std::string& adPosition, bool success);
    static std::string GetPositionType(std::string_view adPosition);
    static std::string GetRitSceneDescribe(std::string_view adPositionType);

    static void Task(const std::string& taskId, const std::string& taskName, const std::string& taskType);
    static void TaskMainThread(const std::string& taskId, const std::string& taskName);
    static void TaskDaliy(const std::string& taskId, const std::string& taskName);
    static void TaskLevel(const std::string& taskId, const std::string& taskName);

    static void UpgradeBuild(const std::string& buildType, int level);
    static void RacetrackLevelUp(const std::string& level);
    /// A chapter race; also tells the SDK that a level started, was finished or was failed.
    static void Level(int levelId, int64_t curPower, const std::string& horseType, int setp, int rank);
    static void TrainEvent(const std::string& eventId, bool selectedTrue);
    static void Train(int setp);
    static void BreederHorse(const std::string& parentHorseType1, const std::string& parentHorseType2, int64_t zizhi1,
                             int64_t zizhi2);
    static void StartXiangMa(const std::string& machangType, const std::string& horseType);
    static void BuyHorse(const std::string& machangType, const std::string& horseType);
    static void SellHorse(const std::string& horseType, int horseLevel);
    static void SmallGame(const std::string& gameId, int rank, int step);
    static void SaiMaDaHui(bool isWin, float rewardRate, float selectRate);
    static void PVP(const std::string& horseType, int64_t horsePower, bool isWin, int totalScore, int changeScore);
    static void TolvaneSaiMa(const std::string& stageId, int64_t zongzizhi, bool isWin);
    static void BookLevelUp(const std::string& bookId, int level);
    static void SampleCollectionFinished(const std::string& horseType, int finishedCount);
};

} // namespace paddock
