#pragma once

#include <functional>
#include <vector>

#include "StaticData/HoofCareTables.h"
#include "framework/CustomBehaviour.h"

namespace paddock {

class LightCenter;
class QteCtr;

/// What every tool of the care screen does alike. The screen registers all nine when a treatment starts, and starts
/// each when its step comes up. A tool takes input only from then until its step is done: before, it has nothing in
/// reach, and after, its targets are used up. Each action is judged on the shared timing bar, earns its experience and
/// fills the horse's mood by the tool's share.
class CareTool : public CustomBehaviour {
public:
    /// The next step, whether it comes behind the mask, and what to do at full dark.
    using NextStep = std::function<void(MaintainType, bool isAnim, std::function<void()> atDark)>;
    using MoodChange = std::function<void(float)>;

    void Regist(Ref<QteCtr> qteCtr, NextStep action, MoodChange changeMode, float eachSliderValue);
    void Excute();

    /// Between the start of its step and its end, whether busy or not.
    bool IsStepRunning() const { return mPhase == Phase::Running; }
    /// Whether an action would be taken now.
    bool IsWaiting() const { return IsStepRunning() && !mBusy; }
    float Share() const { return mSliderChangeValue; }

protected:
    /// The step that this tool plays. Its count of actions, which the treatment decides, divides the step's share of
    /// the mood between them.
    virtual MaintainType OwnStep() const = 0;
    /// Hides what the tool shows, and draws what it works on.
    virtual void OnRegist();
    virtual void OnExcute() = 0;

    /// Starts an action if the tool waits for one: judges it, grants its experience and stops the hint. False, and
    /// nothing done, while an action plays or outside the step.
    bool BeginAction();
    /// Judges an action on the bar and grants what the treatment says it earns, flying the label.
    void JudgeAction();
    /// The action has played out: the horse feels better by the tool's share.
    void AddMood() const;
    /// Waits for the next action.
    void Ready();
    /// Ends the step: the head goes and the screen is told the next one. Nothing more is taken.
    void Complete(bool isAnim = false, std::function<void()> atDark = {});

    /// Shows the timing bar for the whole step or not, as the treatment decides, with the speed and zones it draws.
    void DecideBar();
    void ShowToolObjects(bool show) const;
    void PointAt(Vec3 worldPosition) const;
    void StopHint() const;

    Ref<QteCtr> mQteCtr;
    NextStep SetNextTypeAction;
    MoodChange ChangeModeCallBack;
    float mSliderChangeValue = 0;
    MaintainType mMaintainType{};
    bool mIsShowQte = false;
    bool mBusy = false;

    Ref<LightCenter> mLightCenter;
    std::vector<Ref<Node>> mAllToolObjs;

private:
    enum class Phase { Waiting, Running, Done };
    Phase mPhase = Phase::Waiting;

    DESCRIBE(CareTool, CustomBehaviour, mLightCenter, mAllToolObjs)
};

} // namespace paddock
