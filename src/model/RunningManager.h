#pragma once

#include "framework/CustomBehaviour.h"
#include "model/Command.h"
#include "model/horses/HorseInfo.h"
#include "model/screens/Navigation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace paddock {

class DownWeight;
enum class MaintainType : int;

/// One of the five players of a ladder race.
struct PvpPlayerInfo {
    /// 0 is the player.
    int ID = 0;
    std::string nickName;
    int pvpScore = 0;
    std::int64_t fightPower = 0;
    /// Null until chosen.
    RaceHorsePtr horseInfo;
    bool isReady = false;
};

/// The state of the run that is not saved: the race or match under way, and the screen to come back to. It also makes
/// time pass, with one tick a second and one a frame. It outlives every scene.
class RunningManager final : public CustomBehaviour {
public:
    /// One round of a Tolvane match. A horse's UID is its place in its team.
    struct TolvaneBattleInfo {
        /// From 1.
        int roundIndex = 0;
        std::int64_t myHorseUID = 0;
        std::int64_t enemyHorseUID = 0;
        /// 1 won, -1 lost, 0 not yet decided.
        int isWin = 0;
    };

    /// Made on first use.
    static Ref<RunningManager> Instance();

    /// Call once the tables are loaded, before `UserModel::Init`.
    void InitStaticData();
    /// Call after `UserModel::Init`; time starts to pass.
    void Init();
    void StartTimeScheduler();
    void SecondTick();
    void TrainingTick();

    /// Whether the player is looking at the training ground with nothing in the way.
    bool IsShowTrainResult() const;
    /// Starts the tutorial of the first account level-up when its moment has come.
    void IsTriggerAccountLevelUp();
    /// Offers to resume every unfinished deal and says whether there was one. The judging screen is opened with
    /// "horseMsg": DealHorsePtr and "horseRoomId": std::string.
    bool CheckIsDealingHorse();

    // Chapter races

    /// Whether the chapter of the last race has since been completed.
    bool IsPassLevel() const;
    void InitRacingPlayers(int chapterID, int levelID, std::int64_t horseUID);
    /// An owned horse as a runner, with its stats as they are now; null when it is not owned.
    RaceHorsePtr GetMyRaceHorseInfo(std::int64_t myHorseUID) const;

    // The ladder

    void InitPvpPlayerInfo();
    void PvpOnWarMyHorse(std::int64_t horseUID);
    void StartReayPvp(int playerId);
    bool PvpIsAllReay() const;
    /// Gives the opponents their horses and draws the player's into the rank's band of power.
    void AddPvpOtherPlayerHorse(const std::string& rankLevelID);
    float PvpRoadDistanceMultiple() const;

    // Tolvane

    /// Spends a ticket and sets up both teams, whose attributes are aptitudes under the four stat codes.
    void StartTolvane(const HorseUIDs& myHorseUID, const CodeCallback& callback = {});
    void ChangeTolvaneMap(int mapID, const CodeCallback& callback = {});
    /// The enemy answers the player's horse, and a round is opened.
    void StartTolvaneRound(std::int64_t myHorseUID);
    /// Answers `kDone` when the match is decided and `kRefused` to play on.
    void EndTolvaneRound(bool win, const CodeCallback& callback = {});
    int GetTolvaneMyWinTimes() const;
    int GetTolvaneEnemyWinTimes() const;
    std::vector<HorsePtr> GetTolvaneNoBattleHorses(bool isMySelf) const;
    /// The weakest of the player's horses that beats every unraced enemy on that map, or -1.
    std::int64_t FindMyWinHorseByMapId(int mapId) const;
    static HorsePtr GetTolvaneMinZiZhiHorse(const std::vector<HorsePtr>& horses);
    /// Weakest first.
    static std::vector<HorsePtr> GetTolvaneSortZiZhiHorse(std::vector<HorsePtr> horses);

    // The meeting

    /// Draws the track, the runners and their odds.
    void StartHorseMeeting();
    /// The base stake.
    std::int64_t GetHorseMeetingCostGold() const;
    /// What a win pays, or the stake that a loss costs.
    std::int64_t GetHorseMeetingResultGold(bool isWin) const;

    bool mIsInited = false;
    bool FitstEntryGame = true;
    /// The hub may open the rating prompt.
    bool IsOpenFiveStar = false;
    bool IsActiveGuide = false;
    std::string CurScene;
    Ref<DownWeight> DownWeightCtrl;
    OpenDialogType mOpenDialogType = OpenDialogType::None;
    /// A developer's override: the horse id that the next foal or market horse takes.
    std::string NextGainHorseID;

    /// The market course being visited.
    std::string DealHouseID;
    std::int64_t oldBuyBeforePower = 0;

    /// The hoof-care session: its steps, its horse, the level it began at and the experience gained since.
    std::vector<MaintainType> mMaintainNeedExcutes;
    std::int64_t mChooseMaintainHorseUid = 0;
    int mHorseHoofLevel = 0;
    std::int64_t mHorseHoofAddExp = 0;
    std::int64_t mMaxMaintenanceCount = 0;

    float mTrainMaxEnergy = 0;
    /// Per frame.
    float mTrainEnergyRecovery = 0;
    float mTrainEnergyConsume = 0;
    /// The length of a run in seconds.
    float mTrainTime = 0;
    int mTrainMaxPoint = 0;
    int mTrainPointRecoverDownTime = 0;
    bool TrainIsPressSpeedUp = false;
    /// The change of tiredness per second, which is negative.
    float RecoverTiredValue = 0;

    int ChapterID = 0;
    int LevelID = 0;
    bool IsRacing = false;
    std::int64_t RacingMyHorseID = 0;
    /// The player's horse first.
    std::vector<RaceHorsePtr> mRacePlayers;
    /// A bonus to every stat, until the next chapter race has started.
    float UpHorseMorale = 0;

    /// In the order of their seats.
    OrderedMap<int, std::shared_ptr<PvpPlayerInfo>> mPvpPlayerInfos;
    std::string mHorsePvpTrackID;
    int mHorsePvpFiledID = 0;

    int TolvaneMaxRound = 5;
    int mTolvaneMyChangeMapTimes = 0;
    int mTolvaneEnemyChangeMapTimes = 0;
    /// The map drawn for the coming round, and each side's choice. The round is run on the player's.
    int mInitTolvaneMapID = 0;
    int mTolvaneMySelectMapID = 0;
    int mTolvaneEnemySelectMapId = 0;
    int mRandomDiXingID = 0;
    std::vector<TolvaneBattleInfo> mTolvaneRoundResults;
    std::vector<HorsePtr> mTolvaneMyHorses;
    std::vector<HorsePtr> mTolvaneEnemyHorses;

    int HorseMeetingMulpitly = 0;
    std::int64_t HorseMeetingSelectHorseUID = 0;
    OrderedMap<std::int64_t, MeetingHorsePtr> mMeetingHoseInfos;
    std::string mHorseMeetingTrackID;
    int mHorseMeetingFiledID = 0;

    std::string mChoosePartyId;
    int mChoosePartyIndex = 0;

private:
    void Wake() override;
    void DrawTolvaneMap();

    DESCRIBE(RunningManager, CustomBehaviour)
};

} // namespace paddock
