#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/horses/HorseInfo.h"
#include "model/tolvane/BarRace.h"

namespace paddock {

class Group;
class Image;
class Skeleton;
class Text;
class TolvaneOverDialog;
class TolvaneSaiChooseItem;
class TolvaneSaiMaGamingDialog;
class TolvaneSaiMaUISmallItem;
class UpMySelf;
class GoodsItem;

/// The duel between rounds: both teams with their aptitudes on the field, the score, the field and its change, and the
/// player's pick for the next round. The round and the result are panels of its own template.
class TolvaneSaiMaZunBeiDialog final : public BaseDialog {
public:
    static constexpr std::int64_t kNoPick = -2147483648;

    void Init();
    void RefreshField(int fieldId);
    void ChooseCallBack(std::int64_t uid, bool isEnemy);
    /// After a round that left the match undecided.
    void OpenAnim();
    void PlayCloseAnim();
    /// Ends the match's screen, with its panels.
    void CloseMatch();
    void ButtonClick(std::string_view name);

private:
    void Start() override;
    void StartRound();
    TolvaneSaiMaUISmallItem* ItemOf(std::int64_t uid, bool isEnemy) const;

    Ref<TolvaneSaiMaGamingDialog> gamingDialog;
    Ref<TolvaneOverDialog> overDialog;
    std::vector<Ref<TolvaneSaiMaUISmallItem>> mEnemyHorseItems;
    std::vector<Ref<TolvaneSaiMaUISmallItem>> mMyHorseItems;
    Ref<TolvaneSaiChooseItem> mMyChooseItem;
    Ref<Skeleton> mSkeletongG;
    Ref<Node> mMaskObj;
    Ref<Text> mScoreTxt;
    Ref<Text> mEnemyNameTxt;
    Ref<Image> mFieldImg;
    Ref<Image> mKindImg;
    Ref<Text> mFieldNameTxt;
    Ref<Text> mChangeCountTxt;
    Ref<Node> mChangeObj;
    Ref<Node> mChangeActerObj;
    Ref<Node> mMyCardTran;
    Ref<Node> mEnemyCardTran;
    Ref<Node> mMyCardStart;
    Ref<Node> mMyCardEnd;
    Ref<Node> mEnemyCardStart;
    Ref<Node> mEnemyCardEnd;
    std::vector<Ref<Group>> mFadingGroups;

    int mFieldId = 0;
    std::int64_t mMyOnWarHorseUID = kNoPick;
    std::int64_t mEnemyWarHorseUID = kNoPick;
    bool mIsFirst = false;

    DESCRIBE(TolvaneSaiMaZunBeiDialog, BaseDialog, gamingDialog, overDialog, mEnemyHorseItems, mMyHorseItems,
             mMyChooseItem, mSkeletongG, mMaskObj, mScoreTxt, mEnemyNameTxt, mFieldImg, mKindImg, mFieldNameTxt,
             mChangeCountTxt, mChangeObj, mChangeActerObj, mMyCardTran, mEnemyCardTran, mMyCardStart, mMyCardEnd,
             mEnemyCardStart, mEnemyCardEnd, mFadingGroups, ButtonClick)
};

/// One round of the duel, raced along a bar by the two horses' markers. When it is decided the player confirms it,
/// and the next round or the result follows.
class TolvaneSaiMaGamingDialog final : public BaseDialog {
public:
    void SetHost(const Ref<TolvaneSaiMaZunBeiDialog>& host, const Ref<TolvaneOverDialog>& over);
    void Init();
    void ExitBtn();

    /// The fifth of the round that a time falls in, 0 to 4.
    int GetSpeedIndex(float time) const;
    /// Stores the horse's aptitude of `attributeType` as the base of its side.
    void SetHorseZhizhi(const HorsePtr& horse, int attributeType, bool isEnemy);

    const BarRace& Race() const { return mRace; }

private:
    void Wake() override;
    void FrameTick() override;
    void OpenDialogAnim();
    void Decide();
    void PlayDecision();
    /// Takes the race's figures into the panel's own.
    void ReadRace();
    void ShowMarkers();
    void ShowScore();
    void EndMatch();
    void CloseAnim();

    Ref<TolvaneSaiMaZunBeiDialog> mTolvaneSaiMaZunBie;
    Ref<TolvaneOverDialog> overDialog;
    Ref<Image> mFillImg;
    Ref<Node> mBarRect;
    Ref<Node> mMySignRect;
    Ref<Node> mEnemySignRect;
    Ref<TolvaneSaiChooseItem> mMyChooseHorseItem;
    Ref<TolvaneSaiChooseItem> mEnemyHorseItem;
    Ref<Text> mIndexCountTxt;
    Ref<Text> mMyZhizhiTxt;
    Ref<Text> mEnemyZhizhiTxt;
    Ref<Text> mScoreTxt;
    Ref<Group> mScoreGroup;
    Ref<Group> mDownCanvas;
    Ref<Image> mIsWinImg;
    SpritePtr mWonWord;
    SpritePtr mLostWord;
    Ref<Node> mRoundOverTitle;
    Ref<Node> mGamingObj;
    Ref<Node> mRoundOverObj;
    Ref<Node> mRankOverBgObj;
    Ref<Node> mSpecialBgObj;
    Ref<Node> mMaskObj;
    Ref<Group> mBarGroup;
    Ref<Node> mMyCardTran;
    Ref<Node> mEnemyCardTran;
    Ref<Node> mMyCardStart;
    Ref<Node> mMyCardEnd;
    Ref<Node> mEnemyCardStart;
    Ref<Node> mEnemyCardEnd;
    Ref<Skeleton> mSkeleG;
    Ref<Skeleton> mHuaXSkeleG;
    Ref<Skeleton> mCaiDaiSkeleG;

    /// The round's arithmetic. The figures below are its own, taken after every step, for the panel to draw.
    BarRace mRace;
    float mAllTimer = 0;
    float mCurTimer = 0;
    float mMyBaseZhiZhiCount = 0;
    float mEnemyBaseZhizhiCount = 0;
    float mMaxZhizhiCount = 0;
    std::vector<float> mMyHorseSpeedIntervals;
    std::vector<float> mEnemySpeedIntervals;
    float mMyCurZhizhi = 0;
    float mEnemyCurZhizhi = 0;
    float mMySliderValue = 0;
    float mEnemySliderValue = 0;
    float mWidth = 0;
    bool mIsWin = false;
    bool mIsStart = false;
    /// The scene's pause, as it held on the last frame: the quit question holds it.
    bool mIsPause = false;
    bool isGameOver = false;
    /// The decided round has been handed to the match.
    bool mIsStored = false;

    DESCRIBE(TolvaneSaiMaGamingDialog, BaseDialog, mFillImg, mBarRect, mMySignRect, mEnemySignRect, mMyChooseHorseItem,
             mEnemyHorseItem, mIndexCountTxt, mMyZhizhiTxt, mEnemyZhizhiTxt, mScoreTxt, mScoreGroup, mDownCanvas,
             mIsWinImg, mWonWord, mLostWord, mRoundOverTitle, mGamingObj, mRoundOverObj, mRankOverBgObj, mSpecialBgObj,
             mMaskObj, mBarGroup, mMyCardTran, mEnemyCardTran, mMyCardStart, mMyCardEnd, mEnemyCardStart, mEnemyCardEnd,
             mSkeleG, mHuaXSkeleG, mCaiDaiSkeleG, mIsWin, mAllTimer, mCurTimer, mMyBaseZhiZhiCount,
             mEnemyBaseZhizhiCount, mMaxZhizhiCount, mWidth, mIsPause, mIsStart, mMyHorseSpeedIntervals,
             mEnemySpeedIntervals, mMyCurZhizhi, mEnemyCurZhizhi, mMySliderValue, mEnemySliderValue, isGameOver,
             ExitBtn)
};

/// The end of a duel: the score, the sign of victory or defeat and the level's rewards, which its confirmation pays.
class TolvaneOverDialog final : public BaseDialog {
public:
    void SetHost(const Ref<TolvaneSaiMaZunBeiDialog>& host) { zunBeiDialog = host; }
    void Init(bool isWin);
    void ButtonClick();

private:
    void CloseAll();

    Ref<UpMySelf> mUpMySelf;
    Ref<Node> mMaskObj;
    Ref<Node> mWinObj;
    Ref<Node> mLoseObj;
    Ref<Text> mMyScoreTxt;
    Ref<Text> mEnemyScoreTxt;
    std::vector<Ref<GoodsItem>> mGoodsItem;
    Ref<Skeleton> mYanHuaSkeleton;
    Ref<Skeleton> mSignSkeleton;
    Ref<TolvaneSaiMaZunBeiDialog> zunBeiDialog;

    bool mIsWin = false;
    /// The level that the match was for, taken when it was decided: winning it moves the player on.
    int mLevelID = 0;
    /// The match is ended once, by whichever of the confirmation and the links comes first.
    bool mIsEnded = false;

    DESCRIBE(TolvaneOverDialog, BaseDialog, mUpMySelf, mMaskObj, mWinObj, mLoseObj, mMyScoreTxt, mEnemyScoreTxt,
             mGoodsItem, mYanHuaSkeleton, mSignSkeleton, ButtonClick)
};

} // namespace paddock
