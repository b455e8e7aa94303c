#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class HorseIconWidget;
class Image;
class Text;

/// A card that shows one horse of the duel on one field, with its aptitude there; or, before a pick, only its place.
class TolvaneSaiChooseItem final : public Component {
public:
    void Init(const HorsePtr& horse, int fieldId, bool showHorse);
    /// The empty place.
    void InitHide();
    /// The opponent's pick, kept secret: only its place shows.
    void InitEnemyHorse(const HorsePtr& horse, int fieldId);
    void SetHorseZhizhi(const HorsePtr& horse, int attributeType);

private:
    Ref<Node> mNoHorseNameObj;
    Ref<HorseIconWidget> mHorseIconWidget;
    Ref<Image> mZhiZhiBgImg;
    Ref<Image> mZhizhiTxtImg;
    Ref<Text> mZhizhiCountTxt;
    Ref<Text> mNameTxt;
    Ref<Node> mHaveHorseObj;
    Ref<Node> mNoHaveHorseObj;
    std::vector<Color> mColors;

    DESCRIBE(TolvaneSaiChooseItem, Component, mNoHorseNameObj, mHorseIconWidget, mZhiZhiBgImg, mZhizhiTxtImg,
             mZhizhiCountTxt, mNameTxt, mHaveHorseObj, mNoHaveHorseObj, mColors)
};

/// The bubble of a horse's four aptitudes, which pops up over it.
class TolvaneSaiMaHorseMsg final : public Component {
public:
    void Init(const HorsePtr& horse, float x);

private:
    void OnDestroy() override { mPop.Kill(); }

    std::vector<Ref<Text>> mAttrTxts;
    Tween mPop;

    DESCRIBE(TolvaneSaiMaHorseMsg, Component, mAttrTxts)
};

/// One horse of a team's row: its portrait, its aptitude on the field drawn and on the player's, and once it has run,
/// its stamp.
class TolvaneSaiMaUISmallItem final : public Component {
public:
    using ChooseCallback = std::function<void(std::int64_t uid, bool isEnemy)>;

    void Init(const HorsePtr& horse, bool isEnemy, ChooseCallback callback);
    void SetLightState(bool isOn);
    void RefreshAttribute(int fieldId, int cell, bool show);
    void HideMsg();
    void ButtonClick();

    std::int64_t mCurUid = -1;
    bool HasRaced() const { return mIsOnWarObj->IsActive(); }

private:
    bool mIsEnemy = false;
    HorsePtr mBaseInfo;
    ChooseCallback mChooseCallBack;
    std::vector<Ref<Image>> mBgImgs;
    std::vector<Ref<Image>> mSignImgs;
    std::vector<Ref<Text>> mAttrTxts;
    Ref<Node> mIsOnWarObj;
    Ref<Image> mWinImg;
    SpritePtr mWonStamp;
    SpritePtr mLostStamp;
    Ref<Node> mLightObj;
    Ref<Node> mLinGanObj;
    Ref<HorseIconWidget> mIconWidget;
    Ref<HorseIconWidget> mMaskIconWidget;
    Ref<TolvaneSaiMaHorseMsg> mHorseMsg;

    DESCRIBE(TolvaneSaiMaUISmallItem, Component, mBgImgs, mSignImgs, mAttrTxts, mIsOnWarObj, mWinImg, mWonStamp,
             mLostStamp, mLightObj, mLinGanObj, mIconWidget, mMaskIconWidget, mHorseMsg, ButtonClick)
};

} // namespace paddock
