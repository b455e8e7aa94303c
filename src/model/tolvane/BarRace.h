#pragma once

#include <array>
#include <vector>

namespace paddock {

/// One round of the duel as two runners along a bar: each advances by its aptitude times the pace of the fifth of the
/// round it is in, and when the time is up the one further along wins. It holds no picture, so it can be tried alone.
class BarRace {
public:
    /// One side: its aptitude on the field and its five paces.
    struct Side {
        float base = 0;
        std::vector<float> paces;
        float progress = 0;
        /// How far along the bar, from 0; more than 1 past its end.
        float share = 0;
    };

    /// `seconds` may be 0, which decides the round on its first step.
    void Begin(float seconds, Side mine, Side theirs);

    /// Begins a round between two aptitudes on its field, each side's paces drawn from "TolvaneVSSpeed": the stronger
    /// runs at a winner's pace and the other at a loser's; on a level field the player runs at a winner's.
    void BeginRound(float seconds, float mine, float theirs);

    /// The fifth of the round that a time falls in, 0 to 4; a time at or past the end is in the last.
    int FifthOf(float time) const;

    /// Plays a frame, unless the time was up already: then it answers true and plays nothing.
    bool Step(float dt);

    /// Whether the player has won, once the time is up. Level runners are parted by `coin`, 0 or 1: 0 for the player.
    bool IsPlayerAhead(int coin) const;
    /// The same with the coin tossed, as every decided round does whether the runners are level or not.
    bool IsPlayerWinner() const;

    /// The figure that a side's number shows.
    int Shown(const Side& side) const;

    const Side& Mine() const { return mMine; }
    const Side& Theirs() const { return mTheirs; }
    float Elapsed() const { return mElapsed; }
    /// The progress that fills the bar.
    float Full() const { return mFull; }

private:
    static constexpr int kFifths = 5;

    void Advance(Side& side, int fifth, float dt) const;

    float mSeconds = 0;
    float mElapsed = 0;
    /// The progress that fills the bar: the stronger side's aptitude over the whole round.
    float mFull = 0;
    Side mMine;
    Side mTheirs;
};

} // namespace paddock
