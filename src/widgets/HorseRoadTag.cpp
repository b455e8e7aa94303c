/*
 * Fills a chip with one road tag's text and picture, and opens the tag's longer description on a
 * tap. ShowRoadTags runs a horse's tags over a row of chips, numbering them from 1, and goes
 * through InitChapter when race tags are given and through Init otherwise. Init stores the tag's
 * ID, and ButtonClick looks the table row up again by it.
 */
#include "widgets/HorseRoadTag.h"

#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "model/screens/Navigation.h"
#include "widgets/Cells.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

REGISTER_CLASS(HorseRoadTag)

void HorseRoadTag::Init(const std::string& tagID, int index) {
    mTalentTagID = tagID;
    const Static_TalentTag_t* row = StaticDataInterface::TalentTag.GetDataByID(tagID);
    mTalentTagTxt->SetText(row ? row->Describe : "");
    // Place 1 reads mFieldPath, place 2 reads mDistancePath and any other place reads mTrackPath.
    const std::string& path = index == 1 ? mFieldPath : index == 2 ? mDistancePath : mTrackPath;
    EngineHelper::UpdateSprite(path + tagID + ".png", mBgImg);
    SetGreyed(false);
    SetLight(false);
}

void HorseRoadTag::InitChapter(const std::string& tagID, int index, const std::vector<std::string>& raceTags) {
    Init(tagID, index);
    // Has to follow Init, which clears the grey: in the reverse order a tag outside the race would
    // lose its cover.
    SetGreyed(!lists::Holds(raceTags, tagID));
}

void HorseRoadTag::SetLight(bool) {
    if (mLightObj)
        mLightObj->SetActive(false);
}

void HorseRoadTag::ButtonClick() {
    if (const Static_TalentTag_t* row = StaticDataInterface::TalentTag.GetDataByID(mTalentTagID))
        GameFunction::OpenTextTipDialog(row->Describe2);
}

void HorseRoadTag::SetGreyed(bool isGreyed) {
    if (mHideBgImg)
        mHideBgImg->GetNode().SetActive(isGreyed);
    if (mHideBgTip)
        mHideBgTip->SetActive(isGreyed);
}

void ShowRoadTags(const std::vector<Ref<HorseRoadTag>>& chips, std::string_view horseID, const TrackTags& raceTags) {
    int index = 0;
    ShowEach(chips, RoadTagsOf(horseID), [&](HorseRoadTag& chip, const std::string& tag) {
        if (raceTags)
            chip.InitChapter(tag, ++index, *raceTags);
        else
            chip.Init(tag, ++index);
    });
}

} // namespace paddock
