#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace paddock {

class Group;

/// The home screen, which is part of the training ground's scene. It holds the entries to the side functions, reveals
/// each when it unlocks, and looks once a second for something to prompt the player with.
class MainDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);
    /// The developer's buttons, which do nothing unless the settings' debugging switch is on.
    void GMButtonPassLevel();
    void GMButtonHorseList();
    void GMButtonPropsList();

private:
    void Start() override;
    void StartGame();
    void Poll();
    Task<> OpenCover();
    Task<> ControlIsShow();

    Ref<Node> mSignObj;
    Ref<Node> mHuangUpObj;
    Ref<Node> mOwnerBookObj;
    Ref<Node> mLookAllHorseObj;
    Ref<Node> mSevenChallengeObj;
    Ref<Node> mLettoryObj;
    Ref<Node> mDayOnlineObj;
    Ref<Node> mGoldOnLineObj;
    /// Over the task entry, which shows while it is still locked.
    Ref<Node> mTaskLockObj;
    Ref<Group> mGMPassLevelButton;
    Ref<Group> mGMHorseListButton;
    Ref<Group> mGMPropsListButton;
    Ref<Group> mTrainRoot;
    Ref<Node> mTaskRoot;
    Ref<Node> mActionButtonRoot;

    DESCRIBE(MainDialog, BaseDialog, mSignObj, mHuangUpObj, mOwnerBookObj, mLookAllHorseObj, mSevenChallengeObj,
             mLettoryObj, mDayOnlineObj, mGoldOnLineObj, mTaskLockObj, mGMPassLevelButton, mGMHorseListButton,
             mGMPropsListButton, mTrainRoot, mTaskRoot, mActionButtonRoot, ButtonClick, GMButtonPassLevel,
             GMButtonHorseList, GMButtonPropsList)
};

} // namespace paddock
