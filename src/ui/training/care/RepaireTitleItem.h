#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace paddock {

class Image;
enum class MaintainType;

/// One icon of the care screen's strip of steps, joined to the next by a connector that fills once it is passed.
class RepaireTitleItem final : public Component {
public:
    void Init(MaintainType maintainType);
    void SetLight(MaintainType maintainType) const;
    void SetSlider(int fill) const;
    void SetSlider(bool shown) const;
    void SetActive(bool shown) const;

    MaintainType mCurMaintainType{};

private:
    Ref<Image> mContentImg;
    /// Where the steps' icons lie.
    std::string mIconPath;
    Ref<Node> mLightObj;
    Ref<Image> mSliderImg;
    Ref<Node> mSliderObj;

    DESCRIBE(RepaireTitleItem, Component, mContentImg, mIconPath, mLightObj, mSliderImg, mSliderObj)
};

} // namespace paddock
