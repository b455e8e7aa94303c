#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace paddock {

class Animator;
class Text;
enum class MaintainType;

/// The care screen's one timing bar. A cursor runs to and fro along a track that holds a wide common zone and, within
/// it, a narrow good zone; an action is judged by where the cursor stands: 3 in the good zone, 2 in the common one,
/// 1 elsewhere or while the bar is hidden. The tools share it, and each decides at its step's start whether to show it.
class QteCtr final : public Component {
public:
    void SetShowQte(bool show);
    /// Draws the cursor's speed and both zones' widths for a step, by the weights of the player's level.
    void ResetWeightAndSpeed(MaintainType maintainType);
    int GetIndex(bool isShowQte);
    /// Plays the word for a judgement.
    void QtePerfaceAnim(int judgement);
    /// Flies "+score" up from the bar.
    void QteProficiencyAnim(int addScore);

    void InitData();
    void ResetPos();
    /// The widths of the track, the common and the good zone as shares of their sizes in the template. The track keeps
    /// its own.
    void SetSize(const std::vector<float>& sizes);

    float CursorX() const;
    float MoveSpeed() const { return mMoveSpeed; }
    std::pair<float, float> GoodZone() const { return {mGoodLeftBord, mGoodRightBord}; }
    std::pair<float, float> CommonZone() const { return {mCommonLeftBord, mCommonRightBord}; }

private:
    void Wake() override;
    void Update() override;
    /// The bar may be asked before it was first shown.
    void Prepare();

    Ref<Node> mSignCurorTran, mBadTran, mCommonTran, mGoodTran;
    /// Half of each one's width is taken off either side of its zone.
    Ref<Node> mBadTranHelp, mCommonTranHelp, mGoodTranHelp;
    Ref<Animator> mSkeletonQtePerfact;
    /// The label lies outside the bar, so it flies even while the bar is hidden.
    Ref<Node> mQteProficiencyTran, mQteProficiencyStartTran, mQteProficiencyEndTran;
    Ref<Text> mQteProficiencyTxt;

    float mMaxLeftBord = 0, mMaxRightBord = 0;
    Vec3 vector{};
    float mMoveSpeed = 200;
    float mGoodLeftBord = 0, mGoodRightBord = 0;
    float mCommonLeftBord = 0, mCommonRightBord = 0;
    float mBadLeftBord = 0, mBadRightBord = 0;
    Vec2 mBadInitScale{}, mCommonInitScale{}, mGoodInitScale{};
    Tween mSequeue1;
    bool mIsPrepared = false;

    DESCRIBE(QteCtr, Component, mSignCurorTran, mBadTran, mCommonTran, mGoodTran, mBadTranHelp, mCommonTranHelp,
             mGoodTranHelp, mSkeletonQtePerfact, mQteProficiencyTran, mQteProficiencyStartTran, mQteProficiencyEndTran,
             mQteProficiencyTxt, mMoveSpeed)
};

/// A hand that pulses where the player should act next.
class LightCenter final : public Component {
public:
    void SetPosition(Vec3 worldPosition);
    void PlayTweenAnim();
    void StopTweenAnim();

private:
    Ref<Node> mHandTran;
    float mToMinDuration = 1;
    float mToMaxDuration = 0;
    float mMinScale = 1;
    float mMaxScale = 1;
    Sequence sequence;

    DESCRIBE(LightCenter, Component, mHandTran, mToMinDuration, mToMaxDuration, mMinScale, mMaxScale)
};

} // namespace paddock
