/*
 * Fills the road panel from a ground number and a track ID, and collects the tags of the chips it
 * shows. One local helper handles all three chips, so showing a chip and returning its tag cannot
 * drift apart.
 */
#include "widgets/RoadView.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"

namespace paddock {

REGISTER_CLASS(RoadView)

std::vector<std::string> RoadView::Show(int field, std::string_view trackID) {
    std::vector<std::string> tags;
    const auto showChip = [&tags](Ref<Image> chip, Ref<Text> label, const std::string& path, int tag) {
        chip->GetNode().SetActive(tag != 0);
        if (tag == 0)
            return;
        // The tag's number serves as table ID and as picture name. A tag without a table row gets
        // an empty label but is still returned.
        const std::string& tagID = tags.emplace_back(std::to_string(tag));
        const Static_TalentTag_t* row = StaticDataInterface::TalentTag.GetDataByID(tagID);
        label->SetText(row ? row->Describe : "");
        EngineHelper::UpdateSprite(path + tagID + ".png", chip);
    };

    const Static_Track_t* track = StaticDataInterface::Track.GetTrack(trackID);
    if (field != 0)
        EngineHelper::UpdateSprite(mFloorPath + std::to_string(field) + ".png", mMatchRoodIcon);
    mRoldImg->GetNode().SetActive(track != nullptr);
    if (track)
        EngineHelper::UpdateSprite(mRoldPath + track->Res + ".png", mRoldImg);

    // The order of these calls is the order of the result: ground 2, distance tag 0 and track tag
    // 5 give "2", "5".
    showChip(mFieldImgBg, mFiledTxt, mFieldPath, field);
    showChip(mDistanceBg, mDistanceTxt, mDistancePath, track ? track->DistanceTag : 0);
    showChip(mTrackBg, mTrackTxt, mTrackPath, track ? track->TrackTag : 0);
    return tags;
}

} // namespace paddock
