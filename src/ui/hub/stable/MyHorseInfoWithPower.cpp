/*
 * Works out a horse's power figures on first read and keeps them in mutable fields, so sorting and
 * drawing the grid can read them repeatedly. A field at or below zero counts as not yet known, so
 * a result of zero is worked out again on the next read.
 */
#include "ui/hub/stable/MyHorseInfoWithPower.h"

#include "engine/core/Math.h"
#include "model/horses/Aptitude.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

std::int64_t MyHorseInfoWithPower::mMaxPower() const {
    if (maxPower <= 0)
        maxPower = GameFunction::GetHorseFightPower(horseInfo, true);
    return maxPower;
}

std::int64_t MyHorseInfoWithPower::mCurPower() const {
    if (curPower <= 0)
        curPower = static_cast<float>(GameFunction::GetHorseFightPower(horseInfo, false));
    return ToInt<std::int64_t>(curPower);
}

std::int64_t MyHorseInfoWithPower::mMatchPower() const {
    if (matchPower <= 0) {
        // Tags matter when both the race and the horse's kind have some. If either list is empty,
        // the match power is simply mCurPower.
        const bool tagsCount = !talentTags.empty() && !RoadTagsOf(horseInfo->ID).empty();
        matchPower = static_cast<float>(tagsCount ? GameFunction::GetHorseFightPower(horseInfo, false, talentTags)
                                                  : mCurPower());
    }
    return ToInt<std::int64_t>(matchPower);
}

float MyHorseInfoWithPower::mAllAttribute() const {
    if (allAttribute <= 0)
        allAttribute = static_cast<float>(GameFunction::GetHorseAllZiZhiFigure(horseInfo));
    return allAttribute;
}

} // namespace paddock
