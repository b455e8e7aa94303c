/*
 * Draws one race of a chapter and reports a tap on it by chapter and race. The state shows in the
 * file names of two pictures, the course and the flag, to which a suffix is added. `Init` has to
 * come first, since it stores the ids and the callback that the other methods use.
 */
#include "ui/competition/chapter/MatchAreaItem.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "ui/competition/chapter/Chapters.h"

namespace paddock {

REGISTER_CLASS(MatchAreaItem)

void MatchAreaItem::Init(int chapterID, int levelID, SelectCallback onSelect) {
    mChapterId = chapterID;
    mLevelId = levelID;
    mCallBack = std::move(onSelect);
    if (const Static_Chapter_t* level = StaticDataInterface::Chapter.GetChapter(chapterID, levelID))
        mTitleTxt->SetText(level->Name);
    mPassObj->SetActive(IsPassed());
    // A race not yet won puts `mUnlockPath` on both pictures; a won one has no suffix.
    const std::string suffix = IsPassed() ? "" : mUnlockPath;
    ShowPictures(suffix, suffix);
}

bool MatchAreaItem::IsPassed() const {
    return Chapters::IsLevelPassed(mChapterId, mLevelId);
}

void MatchAreaItem::SetSelected(bool isSelected) {
    FightShowOrHide(isSelected);
    mLightIconObj->SetActive(isSelected);
    ShowPictures("", isSelected ? mLightPath : "");
}

void MatchAreaItem::ShowPictures(const std::string& courseSuffix, const std::string& flagSuffix) {
    const Static_Chapter_t* level = StaticDataInterface::Chapter.GetChapter(mChapterId, mLevelId);
    const Static_Track_t* track = level ? StaticDataInterface::Track.GetTrack(level->TrackId) : nullptr;
    // With no row for the race or its track, both pictures stay as they were.
    if (!track)
        return;
    EngineHelper::UpdateSprite(fmt::format("{}{}_{}{}.png", mCityPath, level->Field, track->TrackTag, courseSuffix),
                               mIconImg);
    EngineHelper::UpdateSprite(fmt::format("{}{}{}.png", mRoadPath, track->DistanceTag, flagSuffix), mRoadImg);
}

void MatchAreaItem::FightShowOrHide(bool isShow) {
    // A race already won does not light up, even when selected.
    const bool isLit = isShow && !IsPassed();
    mLightObj->GetNode().SetActive(isLit);
    if (isLit)
        mLightObj->Play("idle");
}

void MatchAreaItem::ButtonClick() {
    // Lights the animation at once; the icon and the flag change only through `SetSelected`, which
    // is not called here.
    FightShowOrHide(true);
    mCallBack(mChapterId, mLevelId);
}

} // namespace paddock
