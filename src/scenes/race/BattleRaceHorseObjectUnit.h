#pragma once

#include "battle/horses/BattleHorseObjectUnit.h"

namespace paddock {

class BattleRaceHorseObjectData;

/// The view half of a runner: a horse with a badge for its place, and a box that reports the track's triggers.
class BattleRaceHorseObjectUnit final : public BattleHorseObjectUnit {
public:
    void Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float needAppear = 0) override;
    void BattleUpdate(float time) override;

    /// The badge pops up when the place changes, with `needPaint`, and every few seconds in between.
    void ShowRank(int rank, float time, bool needPaint = false);

    std::shared_ptr<BattleRaceHorseObjectData> mBattleRaceHorseObjectData;

private:
    void PopBadge();

    int mCurPaintRank = -1;
    float mCurPaintRankTimer = 0;
    bool mIsRankPainting = false;
};

} // namespace paddock
