#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace paddock {

class Image;
class Text;

/// The road of a coming race: a plan of its track on its ground, and a chip each for ground, distance and shape.
class RoadView final : public Component {
public:
    /// Answers the race's road tags in the order of the chips. Field 0 has no chip, and an unknown track has neither.
    std::vector<std::string> Show(int field, std::string_view trackID);

private:
    Ref<Image> mMatchRoodIcon;
    Ref<Image> mRoldImg;
    Ref<Image> mFieldImgBg;
    Ref<Text> mFiledTxt;
    Ref<Image> mDistanceBg;
    Ref<Text> mDistanceTxt;
    Ref<Image> mTrackBg;
    Ref<Text> mTrackTxt;

    std::string mFloorPath;
    std::string mRoldPath;
    std::string mFieldPath;
    std::string mDistancePath;
    std::string mTrackPath;

    DESCRIBE(RoadView, Component, mMatchRoodIcon, mRoldImg, mFieldImgBg, mFiledTxt, mDistanceBg, mDistanceTxt, mTrackBg,
             mTrackTxt, mFloorPath, mRoldPath, mFieldPath, mDistancePath, mTrackPath)
};

} // namespace paddock
