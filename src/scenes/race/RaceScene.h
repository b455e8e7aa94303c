#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/scene/BattleScene.h"
#include "engine/render/Sprite.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class BattleBaseObjectData;
class BattleRaceHorseObjectData;
class BattleRaceHorseObjectUnit;
class Group;
class HorseSelectComponent;
class Image;
class PlayRanking;
class Text;
class Trackside;
struct RaceCard;

/// The scene of every race. It lays the track, brings on the runners, advances the race manager, follows the player's
/// horse with the camera, and keeps the displays and buttons that lie over it all.
class RaceScene final : public BattleScene {
public:
    using RunnerView = std::shared_ptr<BattleRaceHorseObjectUnit>;

    RaceScene() { mBattleCameraSpeed = 20; }

    Task<RunnerView> AddRaceHorseUnit(int lane, RaceHorsePtr info, bool isPlayer, bool mustWin);
    /// Gives a runner its view, some way behind its start point.
    Task<RunnerView> AddHorseUnitByData(std::shared_ptr<BattleRaceHorseObjectData> data);

    /// Settles a finished chapter race, with its prize so many times over, and goes home.
    void ExitScene(int rewardMultiple);
    void OnClick(std::string_view name);
    void PlayStartRaceSound();

    void StartGuideEvent(std::string_view id);
    void EndGuideEvent(std::string_view id);
    /// Ends the tutorial's wait for a cheer, if it is waiting.
    void FinishCheerLesson();

    // The cameras

    void CameraUpdate(float time) override;
    /// From now on the camera glides to the finish, and stays there.
    void FixCameraToEndPoint();
    void ChangeCurLookHorse();

    /// Opens the small picture on an object, or without one on the point given to `SetSmallScreenPos`.
    void ShowSmallScreen(std::shared_ptr<BattleBaseObjectData> data, float seconds) override;
    void SetSmallScreenPos(float x, float y);
    void HideSmallScreen();

    // The displays

    void InitUniqueSkillUI() {}
    void UpdatePlayerData(float time) override;
    void UpdateHorseRank(float time);
    void StartBeginZhuWeiAnim();
    void StartEndZhuWeiAnim();

    /// Slides in the row of a runner whose record has just been added.
    void ShowRaceRanking(const BattleRaceHorseObjectData& runner, int rank);
    void ResetRaceRanking();
    void ShowPlayerFinishRaceEffect(int rank);
    void ShowRaceResult();

    void ShowTestUI();
    void HideTestUI();
    void UpdateTestUI();

private:
    void Start() override;
    void LateUpdate() override;

    void InitBattle();
    /// A race whose field or runners cannot be built goes back to the farm, saying so.
    Task<> InitRace();
    Task<> BuildRace();
    /// Starts the chapter race that opened the scene, which takes its fee; false, on the way back to the farm, if it
    /// is refused.
    static bool EnterChapterRace();
    Task<> InitRaceHorse(RaceCard card);
    void InitMeetingButtons(const RaceCard& card);
    void BattleUpdate(float time);
    void KeepTalentNamesApart();

    void Cheer();
    /// The player's skill button, which works only while its horse is running.
    void UseUniqueSkill();
    void AskToQuit();
    void Quit();
    void RestartRace();

    void SmallScreenCameraUpdate(float time);
    void UpdateEndPointCamera();

    /// The player's runner, or in a meeting the first; null until there is one.
    static BattleRaceHorseObjectData* ControlledRunner();
    void UpdateUniqueSkillButton(const BattleRaceHorseObjectData& runner, float time);
    float PulseUniqueSkillGlow(float time);
    void UpdatePositionSigns();
    void UpdateCheerPanel(const BattleRaceHorseObjectData& runner);
    void UpdateCrowd(const BattleRaceHorseObjectData& runner);
    /// The race waits while the tutorial asks for a cheer that the player can give.
    void HoldForCheerLesson(const BattleRaceHorseObjectData& runner);

    Ref<Node> mBackgroundRootObject;
    Ref<Trackside> mTrackside;
    bool mIsFixCameraToEndPoint = false;
    Vec2 mFixedCameraPosition{};

    Ref<Node> mSmallScreenCameraObject;
    Ref<Group> mSmallScreenUIObject;
    std::shared_ptr<BattleBaseObjectData> mCurLookData;
    float mLookTimer = 0;

    Ref<Text> mTextChapterName;
    /// The player's gauges and buttons, which a meeting replaces with its lanes' buttons.
    Ref<Node> mObjectPlayerMsg;
    Ref<Node> mObjectPlayerNum;
    Ref<Node> mObjectSelectHorseGroup;
    std::vector<Ref<HorseSelectComponent>> mHorseSelectComponentList;

    Ref<Text> mTextPlayerSpeed;
    Ref<Image> mImagePlayerSpeedValue;
    Ref<Image> mImagePlayerPowerValue;
    Ref<Image> mImagePlayerRaceLengthValue;
    /// One a lane, on a bar that is `mRoadLength` long.
    std::vector<Ref<Image>> mImagePositionSignList;
    /// The lane's number for the runner that the player backs, and for the others.
    SpritePtr mBackedSign;
    SpritePtr mOtherSign;
    float mRoadLength = 0;

    Ref<Node> mZhuWeiObject;
    /// How far the cheer panel rises while a cheer runs.
    float mCheerPanelRise = 0;
    /// Where a finisher's row swings out to, and where it settles.
    float mRankingOvershootX = 0;
    float mRankingRestX = 0;
    Ref<Node> mCanStartStateObject;
    Ref<Node> mIsStartStateObject;
    Ref<Node> mCannotStartStateObject;
    Ref<Node> mZhuWeiTimerObject;
    Ref<Text> mTextZhuWeiNum1;
    Ref<Text> mTextZhuWeiNum2;
    Ref<Text> mTextZhuWeiTimer;
    Ref<Image> mImageZhuWeiTimer;
    Ref<Node> mZhuWeiSkeletonGraphicObject;
    int mCurCheerIntegerTimer = 0;
    ScenePause::Hold mCheerLessonHold;

    Ref<Node> mUniqueSkillObject;
    Ref<Image> mUniqueSkillCdValue;
    Ref<Group> mCanvasGroupUniqueSkillCanUse;
    Ref<Image> mUniqueSkillIcon;
    Ref<Node> mUniqueSkillCanUseNumObject;
    Ref<Text> mTextUniqueSkillCanUseNum;
    bool mIsUniqueSkillGlowFalling = false;
    float mUniqueSkillCanUseValue = 0;
    bool mIsAlreadySetIcon = false;

    std::vector<Ref<PlayRanking>> mPlayRankingList;
    Ref<Group> mCanvasGroupPlayerFinishRaceObject;
    /// For the first three places, and for any other.
    Ref<Node> mImageFinishRank1, mImageFinishRank2, mImageFinishRank3, mImageFinishRank4;
    Ref<Text> mTextFinishRank;
    Ref<Node> mRaceOverObject;
    Ref<Text> mTextRank;
    Ref<Text> mTextUseTime;

    Ref<Group> mButtonTest;
    Ref<Node> mTestObject;
    std::vector<Ref<Text>> mTextTestList;
    bool mIsShowTest = false;

    DESCRIBE(RaceScene, BattleScene, mBackgroundRootObject, mSmallScreenCameraObject, mSmallScreenUIObject,
             mTextChapterName, mObjectPlayerMsg, mObjectPlayerNum, mObjectSelectHorseGroup, mHorseSelectComponentList,
             mTextPlayerSpeed, mImagePlayerSpeedValue, mImagePlayerPowerValue, mImagePlayerRaceLengthValue,
             mImagePositionSignList, mBackedSign, mOtherSign, mRoadLength, mZhuWeiObject, mCanStartStateObject,
             mIsStartStateObject, mCannotStartStateObject, mZhuWeiTimerObject, mTextZhuWeiNum1, mTextZhuWeiNum2,
             mTextZhuWeiTimer, mImageZhuWeiTimer, mZhuWeiSkeletonGraphicObject, mUniqueSkillObject, mUniqueSkillCdValue,
             mCanvasGroupUniqueSkillCanUse, mUniqueSkillIcon, mUniqueSkillCanUseNumObject, mTextUniqueSkillCanUseNum,
             mPlayRankingList, mCanvasGroupPlayerFinishRaceObject, mImageFinishRank1, mImageFinishRank2,
             mImageFinishRank3, mImageFinishRank4, mTextFinishRank, mRaceOverObject, mTextRank, mTextUseTime,
             mButtonTest, mTestObject, mTextTestList, mCheerPanelRise, mRankingOvershootX, mRankingRestX, OnClick,
             StartGuideEvent, EndGuideEvent)
};

} // namespace paddock
