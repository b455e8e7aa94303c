#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Pointer.h"
#include "framework/CustomBehaviour.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class Image;
class Text;

/// The chip of one talent. A tap shows the talent's tip, or picks the talent where the chip was given an action; a long
/// press always shows the tip.
class HorseTalentWidget final : public CustomBehaviour, public PressHandler {
public:
    using ChooseCallback = std::function<void(const std::string& talentID)>;

    /// Without a talent that the table knows, the chip stays as it is.
    void InitTalent(const TalentPtr& talent, ChooseCallback onChosen = {});
    void SetLight(bool isLit);

    /// Empty until the chip has been given a talent.
    const std::string& HorseTalentID() const { return mTalentInfo->talentID; }

    void ButtonClick();
    void OnPointerDown(const PointerEvent&) override { TimePress(true); }
    void OnPointerUp(const PointerEvent&) override { TimePress(false); }

private:
    void OnDisable() override { mIsStartDown = false; }
    void FrameTick() override;
    void TimePress(bool isDown);
    void OpenTip() const;

    Ref<Node> mLightObj;
    Ref<Node> mNotInEffectObj;
    Ref<Image> mLevelBgImg;
    /// The chip's backing, less the talent's level.
    std::string mLevelBgPath;
    Ref<Text> mTalentNameTxt;
    Ref<Image> mSignImg;

    /// Seconds after which a press is a long one.
    float mPing = 0.2f;

    ChooseCallback mChooseTalentCallBack;
    TalentPtr mTalentInfo = std::make_shared<HorseTalentInfo>();
    double mLastTime = 0;
    bool mIsStartDown = false;

    DESCRIBE(HorseTalentWidget, CustomBehaviour, mLightObj, mNotInEffectObj, mLevelBgImg, mLevelBgPath, mTalentNameTxt,
             mSignImg, mPing, ButtonClick)
};

/// Shows the talents in a fixed row of chips, and hides the chips that are left over.
void ShowTalents(const std::vector<Ref<HorseTalentWidget>>& chips, const std::vector<TalentPtr>& talents);

} // namespace paddock
