#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/scene/BattleScene.h"
#include "framework/SingleInstance.h"

namespace paddock {

class BattleSmallGameHorseObjectData;
class BattleSmallGameHorseObjectUnit;
class Image;
class Joystick;
class SmallGameManager;
class Text;

/// The fenced field of the dodge games, seen from above. It brings on the four horses, shows the rules and then
/// the countdown, steers the player's horse by the joystick or the keys, keeps the hearts, the time and the grade
/// on its HUD, and opens the pause and the end dialogs.
class SmallGameScene final : public BattleScene, public SingleInstance<SmallGameScene> {
public:
    /// The rules have been read: the countdown begins on the next frame.
    void CloseExplain();

    void OnClick(std::string_view name);
    void ControllPointDrag(Vec2 offset);
    void ControllPointUp();

    /// The end's panel, which records the grade reached as the player leaves it for the farm.
    void GameOver() override;
    /// Records the grade reached, and shows it on the end's panel, which leads back to the farm.
    void StopGame();
    void ContinueGame() { mPauseHold.Release(); }

    /// The player's horse, or null until it has loaded and after it has fallen.
    BattleSmallGameHorseObjectData* Player() const;

private:
    void Wake() override { BecomeInstance(); }
    void Start() override;
    void FrameTick() override;

    void ReadField();
    Task<> InitRaceHorse();
    void UpdatePlayerData(float time) override;
    void UpdateAbilityKeys();
    Parameters ResultParameters() const;

    SmallGameManager& Game() const;

    Ref<Node> mSmallGame1PosGroup;
    Ref<Node> mBgUpBoundaryObject;
    Ref<Node> mBgDownBoundaryObject;
    Ref<Node> mBgLeftBoundaryObject;
    Ref<Node> mBgRightBoundaryObject;
    Ref<Joystick> mJoystick;
    Ref<Text> mTextTimer;
    Ref<Image> mImageAccelerateValue;
    Ref<Image> mImageInvincibleValue;
    std::vector<Ref<Node>> mHpObjectList;
    std::vector<Ref<Node>> mHpValueList;
    Ref<Image> mImageGameName;
    /// The game's name, less its kind.
    std::string mGameNamePath;
    Ref<Image> mImageGameRank;

    /// The views of the four horses, kept here so that the HUD never reads one that the scene has destroyed.
    std::vector<std::shared_ptr<BattleSmallGameHorseObjectUnit>> mHorseViews;
    bool mIsOver = false;
    int mShownGrade = -1;

    DESCRIBE(SmallGameScene, BattleScene, mSmallGame1PosGroup, mBgUpBoundaryObject, mBgDownBoundaryObject,
             mBgLeftBoundaryObject, mBgRightBoundaryObject, mJoystick, mTextTimer, mImageAccelerateValue,
             mImageInvincibleValue, mHpObjectList, mHpValueList, mImageGameName, mGameNamePath, mImageGameRank, OnClick)
};

} // namespace paddock
