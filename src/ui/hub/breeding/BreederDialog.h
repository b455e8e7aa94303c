#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class Animator;
class Group;
class Image;
class Text;

/// One breeding house, opened with its id as "Room". The player brings a main horse and a deputy from the stable, pays,
/// waits and collects their foal. The countdown runs in the player's model; the screen only reads it.
class BreederDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);
    /// The tutorial's "addBreedHorse" brings the main horse a mate, and makes this one breeding free and instant.
    void StartGuideEvent(std::string_view name);
    /// Hides what is asked of the two horses, whatever the argument.
    void ShowUI(int);

private:
    enum class Parent { Deputy, Main };
    /// A text for each of `kHorseStats`.
    using StatTexts = std::array<Ref<Text>, 4>;

    /// The views of one parent.
    struct Side {
        const char* prompt;
        Ref<Node> panel, hint, stand, talents;
        Ref<Text> name;
        Ref<Image> badge;
        Ref<Group> addButton;
        StatTexts aptitudes;
    };

    // The course of a breeding: BreederDialog.cpp
    void Start() override;
    void FrameTick() override;
    void Init();
    void OpenChooser(Parent parent);
    void TakeChoice(std::int64_t uid);
    void AskToStart();
    void StartBreeding(bool useTicket);
    void CountDown();
    void SpeedUp();
    void Collect();
    void Welcome(std::int64_t foalUID);

    // What it looks like: BreederScenery.cpp
    Side SideOf(Parent parent) const;
    void Resert();
    void CountZiZhi();
    void ShowDemands(bool ceiling, bool requirement);
    void EnableAddButtons(bool isEnabled);
    void SetHorseInfo(const MyHorsePtr& horse, Parent parent);
    void ShowMainAptitudes(const MyHorsePtr& horse);
    /// Whether the pair breeds stably, and what its foal gains.
    void ShowForecast(const MyHorsePtr& main, const MyHorsePtr& deputy);
    void ClearForecast();
    void TintCost();
    void ShowTickets();
    void ShowFoal(const MyHorsePtr& foal);
    void SetLove();

    Ref<Text> mBreederPirce;
    Ref<Node> mButton;
    Ref<Animator> mAnimation;
    Ref<Text> mBreederTime;
    Ref<Node> mBreederTimeobj;
    Ref<Node> AdsBreederButton;
    Ref<Image> mQuicklyAdsFlag;
    /// The collect button, and its sprites for before and after the countdown's end.
    Ref<Image> mButtonImage;
    std::vector<SpritePtr> sprites;
    /// The foal's bed, and its sprites for before and after the birth.
    Ref<Image> mPonyImag;
    std::vector<SpritePtr> spriteas;
    Ref<Node> mPonyParent;
    Ref<Image> mLoveHeat;

    // "Man" is the main horse's side and "WuMan" the deputy's.
    Ref<Node> mManTip, mManHorse, mParentMan, TalentChipParentMan;
    Ref<Node> mWuManTip, mWuManHorse, mParentWuMan, TalentChipParentWuMan;
    Ref<Text> mHorseNameMan, mSpeedNumMan, mAddSpeedNumMan, mOnSpeedNumMan, mDeftlyNumMan;
    Ref<Text> mHorseNameWuMan, mSpeedNumWuMan, mAddSpeedNumWuMan, mOnSpeedNumWuMan, mDeftlyNumWuMan;
    Ref<Group> mAddImagMan, mAddImagWuMan;
    Ref<Image> mFirstHorseGender, mLastHorseGender;
    Ref<Node> HorseTalent;
    /// The main horse's ceiling and the deputy's requirement; their panels are their grandparents.
    Ref<Text> mZhuMaZiZhi, Condition;

    // The foal's forecast: what it starts from, and what it gains.
    Ref<Text> mSpeedNum, mJiaSuNum, mNaiLINum, mLingQiaoNum;
    Ref<Text> mPonySuDu, mPonyJiaSu, mPonyNaiLi, mPonyLingQiao;
    /// The count of tickets, whose panel is its parent.
    Ref<Text> mBuWenDingQuan;
    /// The pair's badge, and its sprites for an unstable and a stable one.
    Ref<Image> mBuWenDingImage;
    std::vector<SpritePtr> mTipSrite;
    /// The mark beside a chosen horse.
    SpritePtr mPowerMark;

    int mBreedID = 0;
    std::int64_t mFirstUID = -1;
    std::int64_t mLastUID = -1;
    std::int64_t mCost = 0;
    /// The main horse's figures, with which the foal's card compares its own.
    AttributeMap FuDongNum;
    /// Which of the two the stable was opened for.
    bool mFirstClick = false;
    bool mLastClick = false;
    bool IsWenDing = false;
    bool mIsBreeder = false;
    /// The countdown had ended before the player came in.
    bool mClack = false;
    bool mIsHasGuide = false;
    /// Seconds to the next hearts.
    float mTime = 0;

    DESCRIBE(BreederDialog, BaseDialog, mBreederPirce, mButton, mAnimation, mBreederTime, mBreederTimeobj,
             AdsBreederButton, mQuicklyAdsFlag, mButtonImage, sprites, mPonyImag, spriteas, mPonyParent, mLoveHeat,
             mManTip, mManHorse, mParentMan, TalentChipParentMan, mWuManTip, mWuManHorse, mParentWuMan,
             TalentChipParentWuMan, mHorseNameMan, mSpeedNumMan, mAddSpeedNumMan, mOnSpeedNumMan, mDeftlyNumMan,
             mHorseNameWuMan, mSpeedNumWuMan, mAddSpeedNumWuMan, mOnSpeedNumWuMan, mDeftlyNumWuMan, mAddImagMan,
             mAddImagWuMan, mFirstHorseGender, mLastHorseGender, HorseTalent, mZhuMaZiZhi, Condition, mSpeedNum,
             mJiaSuNum, mNaiLINum, mLingQiaoNum, mPonySuDu, mPonyJiaSu, mPonyNaiLi, mPonyLingQiao, mBuWenDingQuan,
             mBuWenDingImage, mTipSrite, mPowerMark, ButtonClick, StartGuideEvent, ShowUI)
};

} // namespace paddock
