#pragma once

#include "model/Command.h"
#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <vector>

namespace paddock {

/// The Tolvane match under way: both teams, the maps and the rounds played. Nothing of it is saved.
class TolvaneMatch {
public:
    /// One round of a match. A horse's UID is its place in its team.
    struct TolvaneBattleInfo {
        /// From 1.
        int roundIndex = 0;
        std::int64_t myHorseUID = 0;
        std::int64_t enemyHorseUID = 0;
        /// 1 won, -1 lost, 0 not yet decided.
        int isWin = 0;
    };

    /// The one of the run.
    static TolvaneMatch& Current();

    /// Spends a ticket and sets up both teams, whose attributes are aptitudes under the four stat codes.
    void StartTolvane(const HorseUIDs& myHorseUID, const CodeCallback& callback = {});
    void ChangeTolvaneMap(int mapID, const CodeCallback& callback = {});
    /// The enemy answers the player's horse, and a round is opened.
    void StartTolvaneRound(std::int64_t myHorseUID);
    /// For a round raced and not yet stored: a round that decides the match has its outcome saved at once, so that
    /// a crash cannot undo what the player has seen.
    void NoteRoundOutcome(bool win) const;
    /// For a match left before its end: its ticket stays spent.
    static void LeaveTolvane();
    /// Answers `kDone` when the match is decided and `kRefused` to play on.
    void EndTolvaneRound(bool win, const CodeCallback& callback = {});
    int GetTolvaneMyWinTimes() const;
    int GetTolvaneEnemyWinTimes() const;
    /// Rounds won by each side.
    struct Score {
        int mine = 0;
        int theirs = 0;
    };
    /// The score with the round under way counted as won or lost.
    Score GetTolvaneScoreWith(bool win) const;
    /// Whether a side has won more than half the rounds, and with them the match.
    bool IsTolvaneDecided(const Score& score) const;
    std::vector<HorsePtr> GetTolvaneNoBattleHorses(bool isMySelf) const;
    /// The weakest of the player's horses that beats every unraced enemy on that map, or -1.
    std::int64_t FindMyWinHorseByMapId(int mapId) const;
    static HorsePtr GetTolvaneMinZiZhiHorse(const std::vector<HorsePtr>& horses);
    /// Weakest first.
    static std::vector<HorsePtr> GetTolvaneSortZiZhiHorse(std::vector<HorsePtr> horses);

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

private:
    void DrawTolvaneMap();
};

} // namespace paddock
