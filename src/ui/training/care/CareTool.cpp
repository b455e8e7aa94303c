/*
 * Carries a care tool through its step and guards its input. Regist supplies the bar and the
 * callbacks, Excute moves the phase from Waiting to Running, and Complete moves it to Done, with
 * no way back. While the step runs, BeginAction sets mBusy and Ready clears it, so actions follow
 * one another. The current visit holds the order of steps, which Excute reads and Complete
 * advances.
 */
#include "ui/training/care/CareTool.h"

#include "engine/scene/Node.h"
#include "model/care/HoofCare.h"
#include "model/care/HoofCareVisit.h"
#include "ui/training/care/QteCtr.h"

namespace paddock {

REGISTER_CLASS(CareTool)

void CareTool::Regist(Ref<QteCtr> qteCtr, NextStep action, MoodChange changeMode, float eachSliderValue) {
    mQteCtr = std::move(qteCtr);
    SetNextTypeAction = std::move(action);
    ChangeModeCallBack = std::move(changeMode);
    OnRegist();
    const int actions = HoofCareVisit::Current().ActionCount(OwnStep());
    // A share of 0.3 over 3 actions gives 0.1 each. The lower bound of 1 avoids dividing by zero.
    mSliderChangeValue = eachSliderValue / static_cast<float>(std::max(actions, 1));
}

void CareTool::OnRegist() {
    ShowToolObjects(false);
}

void CareTool::Excute() {
    if (mPhase != Phase::Waiting)
        return;
    mPhase = Phase::Running;
    mBusy = false;
    mMaintainType = HoofCareVisit::Current().Head();
    OnExcute();
}

void CareTool::DecideBar() {
    mIsShowQte = HoofCareVisit::ShowsBar(mMaintainType);
    mQteCtr->SetShowQte(mIsShowQte);
    if (mIsShowQte)
        mQteCtr->ResetWeightAndSpeed(mMaintainType);
}

bool CareTool::BeginAction() {
    if (!IsWaiting())
        return false;
    mBusy = true;
    StopHint();
    JudgeAction();
    return true;
}

void CareTool::JudgeAction() {
    const int judgement = mQteCtr->GetIndex(mIsShowQte);
    if (mIsShowQte)
        mQteCtr->QtePerfaceAnim(judgement);
    const int experience = HoofCareVisit::ActionExperience(mMaintainType, judgement);
    // Captures the bar and the amount but not the tool, so the answer does not need the tool to be
    // still there.
    ApiHelper::AddHorseHoofExp(experience, [bar = mQteCtr, experience](int) {
        if (bar)
            bar->QteProficiencyAnim(experience);
    });
}

void CareTool::AddMood() const {
    if (ChangeModeCallBack)
        ChangeModeCallBack(mSliderChangeValue);
}

void CareTool::Ready() {
    // A callback that arrives after Complete cannot open the tool again.
    if (IsStepRunning())
        mBusy = false;
}

void CareTool::Complete(bool isAnim, std::function<void()> atDark) {
    if (mPhase != Phase::Running)
        return;
    mPhase = Phase::Done;
    mBusy = true;
    StopHint();
    ShowToolObjects(false);
    // Must precede Head, which would otherwise still name the step just done.
    HoofCareVisit::Current().FinishStep();
    const MaintainType next = HoofCareVisit::Current().Head();
    if (SetNextTypeAction)
        SetNextTypeAction(next, isAnim, std::move(atDark));
}

void CareTool::ShowToolObjects(bool show) const {
    for (const Ref<Node>& node : mAllToolObjs)
        if (node)
            node->SetActive(show);
}

void CareTool::PointAt(Vec3 worldPosition) const {
    if (!mLightCenter)
        return;
    mLightCenter->StopTweenAnim();
    mLightCenter->SetPosition(worldPosition);
    mLightCenter->PlayTweenAnim();
}

void CareTool::StopHint() const {
    if (mLightCenter)
        mLightCenter->StopTweenAnim();
}

} // namespace paddock
