/*
 * Keeps two progress values: the target that callers set and the shown value that the bar
 * displays. `SetProgress` moves the target, and `Update` brings the shown value up to it frame by
 * frame. `LoadFinish` stores the callback and sets the target to 1; once the shown value gets
 * there too, `Update` swaps the bar for the button, whose press arrives in `ButtonClickEvent`.
 */
#include "framework/overlays/LoadingComponent.h"

#include <algorithm>

#include "engine/Version.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/PushButton.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/MathHelper.h"
#include "framework/widgets/ProgressBarComponent.h"

namespace paddock {

REGISTER_CLASS(LoadingComponent)

namespace {

/// Of the whole bar, in a second.
constexpr float kFillPerSecond = 1.5f;

} // namespace

void LoadingComponent::Start() {
    // The version is known from the first frame, so its label never stands without it.
    mVersionText->SetText(VersionText());
    // `mShownProgress` starts at 0 and only `Update` raises it, so a first start shows the bar.
    ShowEntry(mClickEvent != nullptr && mShownProgress >= 1);
}

// The full bar shows for a frame before the button takes its place.
void LoadingComponent::Update() {
    if (mShownProgress >= 1 && mClickEvent)
        return ShowEntry(true);
    if (mShownProgress >= mCurProgress)
        return;
    // The `min` makes the shown value land exactly on the target, so a target of 1 does pass the
    // test for a full bar. From empty, that takes two thirds of a second's worth of frames.
    mShownProgress = std::min(mCurProgress, mShownProgress + kFillPerSecond * Clock::kFrameSeconds);
    mProgress->SetProgress(mShownProgress);
}

void LoadingComponent::Init() {
    mVersionText->SetText(VersionText());
}

void LoadingComponent::SetTip(std::string_view text) {
    mTipText->SetText(text);
}

void LoadingComponent::SetProgress(float progress) {
    mCurProgress = MathHelper::CompareNumber(0.0f, 1.0f, progress);
    // `Update` returns when the shown value is at or above the target, so a drop has to be drawn
    // here. With 0.6 shown and a new target of 0.3, the bar goes to 0.3 at once; a new target of
    // 0.8 is left to `Update`.
    if (mCurProgress < mShownProgress) {
        mShownProgress = mCurProgress;
        mProgress->SetProgress(mShownProgress);
    }
}

void LoadingComponent::Show(bool) {
    mRootNode->SetActive(true);
}

void LoadingComponent::Hide() {
    mRootNode->SetActive(false);
    SetProgress(0);
}

void LoadingComponent::LoadFinish(std::function<void()> callBack) {
    mClickEvent = std::move(callBack);
    SetProgress(1);
}

void LoadingComponent::ShowEntry(bool ready) {
    mEntryButton->GetNode().SetActive(ready);
    mProgress->GetNode().SetActive(!ready);
}

// Any other parameter just makes the click sound, as does "enterGame" before `LoadFinish` has
// supplied a callback. The callback runs from a local copy, so it may call `LoadFinish` and
// replace `mClickEvent` without destroying itself halfway.
void LoadingComponent::ButtonClickEvent(std::string_view parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "ageTip")
        DialogManager::CreateDialog(Constant::SuitableAgeDialog);
    else if (parameter == "questionTip")
        DialogManager::CreateDialog(Constant::AppraiseDialog);
    else if (const std::function<void()> enter = mClickEvent; enter && parameter == "enterGame")
        enter();
}

} // namespace paddock
