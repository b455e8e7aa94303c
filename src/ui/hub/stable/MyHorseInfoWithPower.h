#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/horses/HorseInfo.h"
#include "ui/hub/stable/HorseChoice.h"

namespace paddock {

/// One horse of the stable's grid. Its figures are worked out when first read and then kept, so the order of the grid
/// holds while the horses rest.
class MyHorseInfoWithPower {
public:
    explicit MyHorseInfoWithPower(MyHorsePtr horse, std::vector<std::string> raceTags = {})
        : horseInfo(std::move(horse)), talentTags(std::move(raceTags)) {}

    /// Rested, and with the bonus of every tag of its kind.
    std::int64_t mMaxPower() const;

    /// The same, less its tiredness.
    std::int64_t mCurPower() const;

    /// As tired as it is, with the bonus of only those tags that the race names.
    std::int64_t mMatchPower() const;

    std::int64_t PowerFor(StableMode mode) const { return mode == StableMode::Match ? mMatchPower() : mCurPower(); }
    /// Its race score.
    float mAllAttribute() const;

    const MyHorsePtr horseInfo;
    const std::vector<std::string> talentTags;

private:
    mutable std::int64_t maxPower = -1;
    mutable float curPower = -1;
    mutable float matchPower = -1;
    mutable float allAttribute = -1;
};

using StableEntry = std::shared_ptr<MyHorseInfoWithPower>;

} // namespace paddock
