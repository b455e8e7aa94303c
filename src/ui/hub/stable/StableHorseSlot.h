#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "model/horses/Stable.h"
#include "ui/hub/stable/HorseChoice.h"
#include "ui/hub/stable/MyHorseInfoWithPower.h"

namespace paddock {

class HorseIconWidget;
class HorseRoadTag;
class Image;
class Text;

/// What one cell of the stable shows.
struct StableHorseSlotInfo {
    StableHorseSlotStatue status = StableHorseSlotStatue::Free;

    /// Null unless the cell holds a horse.
    StableEntry horseInfoPower;
    int slotIndex = 0;
};

/// One stall of the stable's grid: a horse, a free place, the place that an advert buys, or one that is still locked.
class StableHorseSlot final : public Component {
public:
    /// Called when the cell's horse is tapped, and when its advert has bought a place.
    using Callback = std::function<void(const StableHorseSlotInfo&)>;

    void InitSlot(StableHorseSlotInfo info, Callback callback);

    /// The figure under a horse: its race score on the aptitude tab, else its power.
    void ShowHorseZiZhi(bool isAptitudeTab, StableMode mode);

    /// Greys a horse that will not do, and ticks one that the opener has already.
    void SetHorseMask(const HorseChoice& choice);

    /// Frames the cell if it holds this horse.
    void ShowFocus(const StableEntry& focused);
    void ShowName();

    /// `placesOnOffer` is 1 while the advert's cell stands before the locked ones, else 0.
    void ShowLock(int placesOnOffer);

    void ClickEvent(std::string_view name);

private:
    void ShowHorse(const MyHorsePtr& horse);
    void ShowTiredness(float tiredValue);

    /// In the order of `StableHorseSlotStatue`.
    std::vector<Ref<Node>> mStateRoots;

    /// For sale, training, breeding.
    std::vector<Ref<Node>> mStatusBadges;

    /// The stall's background: open, then shut.
    std::vector<SpritePtr> mLockBgSprites;
    Ref<Image> mLockBgImg;
    Ref<Text> mLockTxt;

    Ref<Node> mSelectObj;
    Ref<Node> mMaskObj;
    Ref<Node> mCheckObj;
    Ref<Node> mRedDotObj;
    Ref<HorseIconWidget> mHorseIcon;
    Ref<Image> mFrameImg;
    Ref<Image> mQualityImg;
    Ref<Text> mNameTxt;
    Ref<Text> mLevelTxt;
    Ref<Text> mPowerTxt;
    Ref<Image> mPowerLabelImg;
    SpritePtr mPowerMark;
    SpritePtr mAptitudeMark;
    Ref<Node> mTiredObj;
    Ref<Text> mTiredTxt;
    std::vector<Ref<HorseRoadTag>> mRoadTags;

    StableHorseSlotInfo mInfo;
    Callback mCallback;

    DESCRIBE(StableHorseSlot, Component, mStateRoots, mStatusBadges, mLockBgSprites, mLockBgImg, mLockTxt, mSelectObj,
             mMaskObj, mCheckObj, mRedDotObj, mHorseIcon, mFrameImg, mQualityImg, mNameTxt, mLevelTxt, mPowerTxt,
             mPowerLabelImg, mPowerMark, mAptitudeMark, mTiredObj, mTiredTxt, mRoadTags, ClickEvent)
};

} // namespace paddock
