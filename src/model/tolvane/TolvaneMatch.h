#pragma once

#include "engine/core/Random.h"
#include "model/Command.h"
#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace paddock {

class BarRace;
class UserModel;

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

    /// Spends a ticket, sets up both teams, whose attributes are aptitudes under the four stat codes, and throws the
    /// dice that the match will draw from. The match is kept with the save; where it cannot be, the ticket comes back
    /// and the match is refused.
    void StartTolvane(const HorseUIDs& myHorseUID, const CodeCallback& callback = {});
    /// What `StartTolvane` answers before the team and the ticket: a level left to race, and the trusted time.
    static Verdict CanStartTolvane();
    void ChangeTolvaneMap(int mapID, const CodeCallback& callback = {});
    /// Each horse of the player's team races once a match.
    Verdict CanStartTolvaneRound(std::int64_t myHorseUID) const;
    /// The enemy answers the player's horse, and a round is opened. The player's pick is kept with the save first;
    /// where that save fails the player is told, no round is opened and the answer is `kNotSaved`.
    void StartTolvaneRound(std::int64_t myHorseUID, const CodeCallback& callback = {});
    /// Begins the open round's bar race between two aptitudes, its paces drawn from the match's dice.
    void BeginRoundRace(BarRace& race, float seconds, float mine, float theirs);
    /// Whether the player has won the bar race whose time is up, level runners parted by the match's dice.
    bool IsRoundRaceWon(const BarRace& race);
    /// Runs the open round's bar race to its end, a frame at a time as the round panel runs it, and answers whether
    /// the player has won it.
    bool RaceOpenRound();
    /// Plays a match that the game was stopped in to its end, unseen, from the dice and the picks that were kept:
    /// each round the player picked is raced as it was, and each round still waiting for a pick is raced by the
    /// player's weakest unraced horse on the round's own map. Answers whether the player won, or none when the match
    /// was not kept.
    std::optional<bool> PlayOutKept(const UserModel& player);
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
    /// The enemy's move, with the round that it opens.
    void MoveEnemy(std::int64_t myHorseUID);
    /// Runs `draw` with the game's generator drawing from the match's dice, so that the match comes out the same
    /// whatever else the game draws between its steps.
    template <class Draw>
    auto WithDice(Draw&& draw) {
        RandomSource& game = Random::Get();
        const std::uint64_t kept = game.State();
        game.Seed(mDice);
        struct Back {
            RandomSource& game;
            std::uint64_t kept;
            std::uint64_t& dice;
            ~Back() {
                dice = game.State();
                game.Seed(kept);
            }
        } back{game, kept, mDice};
        return draw();
    }

    std::uint64_t mDice = 0;
};

} // namespace paddock
