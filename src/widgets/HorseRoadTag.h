#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "model/horses/Aptitude.h"

namespace paddock {

class Image;
class Text;

/// The chip of one road tag: a ground, a distance or a shape of track. A tap explains it.
class HorseRoadTag final : public Component {
public:
    /// `index` is the chip's place in its row, from 1, which picks the family of its background.
    void Init(const std::string& tagID, int index);

    /// The same, greyed when the race does not name the tag.
    void InitChapter(const std::string& tagID, int index, const std::vector<std::string>& raceTags);

    /// The light stays off, whatever is asked.
    void SetLight(bool isLit);
    void ButtonClick();

private:
    void SetGreyed(bool isGreyed);

    Ref<Image> mHideBgImg;
    Ref<Node> mHideBgTip;
    Ref<Image> mBgImg;
    Ref<Text> mTalentTagTxt;
    Ref<Node> mLightObj;
    std::string mFieldPath;
    std::string mDistancePath;
    std::string mTrackPath;
    std::string mTalentTagID;

    DESCRIBE(HorseRoadTag, Component, mHideBgImg, mHideBgTip, mBgImg, mTalentTagTxt, mLightObj, mFieldPath,
             mDistancePath, mTrackPath, ButtonClick)
};

/// Shows a horse's tags in a row of chips and hides the rest. Given a race's tags, it greys those that do not apply.
void ShowRoadTags(const std::vector<Ref<HorseRoadTag>>& chips, std::string_view horseID,
                  const TrackTags& raceTags = {});

} // namespace paddock
