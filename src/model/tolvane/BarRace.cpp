/*
 * Plays a round in time steps and names its winner. Begin or BeginRound sets up both sides, Step
 * is then called until it answers true, and IsPlayerWinner reads the result. Both shares are
 * divided by the same full length, so comparing them compares progress.
 */
#include "model/tolvane/BarRace.h"

#include <algorithm>
#include <cmath>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Random.h"
#include "framework/helpers/Utils.h"

namespace paddock {

namespace {

// Without a table row the list is empty, and Advance then takes a pace of 0, so that side does not
// move.
std::vector<float> PacesOf(bool isWinner) {
    const Static_TolvaneVSSpeed_t* row = StaticDataInterface::TolvaneVSSpeed.GetRandomByWin(isWinner);
    return row ? Utils::ParseList<float>(row->AttributeFlair) : std::vector<float>{};
}

} // namespace

void BarRace::Begin(float seconds, Side mine, Side theirs) {
    mSeconds = std::max(seconds, 0.0f);
    mElapsed = 0;
    mMine = std::move(mine);
    mTheirs = std::move(theirs);
    mFull = std::max(mMine.base * mSeconds, mTheirs.base * mSeconds);
}

void BarRace::BeginRound(float seconds, float mine, float theirs) {
    const bool isTheirs = theirs > mine;
    Side me{.base = mine, .paces = PacesOf(!isTheirs)};
    Side them{.base = theirs, .paces = PacesOf(isTheirs)};
    Begin(seconds, std::move(me), std::move(them));
}

int BarRace::FifthOf(float time) const {
    if (mSeconds <= 0 || time >= mSeconds)
        return kFifths - 1;
    // Boundaries are tested from the last down: in a 10 second round, 3.9 is below 8, 6 and 4 but
    // not 2, which gives fifth 1.
    int fifth = kFifths - 1;
    while (fifth > 0 && time < mSeconds * static_cast<float>(fifth) / kFifths)
        --fifth;
    return fifth;
}

bool BarRace::Step(float dt) {
    if (mElapsed >= mSeconds)
        return true;
    // The frame that reaches the end is still played and answers false; the next call answers
    // true.
    mElapsed += dt;
    const int fifth = FifthOf(mElapsed);
    Advance(mMine, fifth, dt);
    Advance(mTheirs, fifth, dt);
    return false;
}

void BarRace::Advance(Side& side, int fifth, float dt) const {
    const float pace = fifth < static_cast<int>(side.paces.size()) ? side.paces[fifth] : 0;
    side.progress += side.base * dt * pace;
    // Two runners without aptitude stay at the start, where the coin parts them.
    side.share = mFull > 0 ? side.progress / mFull : 0;
}

bool BarRace::IsPlayerAhead(int coin) const {
    if (mMine.share != mTheirs.share)
        return mMine.share > mTheirs.share;
    return coin == 0;
}

bool BarRace::IsPlayerWinner() const {
    return IsPlayerAhead(Random::Get().Range(0, 2));
}

int BarRace::Shown(const Side& side) const {
    return mSeconds > 0 ? static_cast<int>(std::floor(side.progress / mSeconds)) : 0;
}

} // namespace paddock
