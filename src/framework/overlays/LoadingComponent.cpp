#include "framework/overlays/LoadingComponent.h"

#include "engine/Version.h"
#include "engine/ui/PushButton.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/MathHelper.h"
#include "framework/widgets/ProgressBarComponent.h"

namespace paddock {

REGISTER_CLASS(LoadingComponent)

void LoadingComponent::Init() {
    mVersionText->SetText(VersionText());
}

void LoadingComponent::SetTip(std::string_view text) {
    mTipText->SetText(text);
}

void LoadingComponent::SetProgress(float progress) {
    mCurProgress = MathHelper::CompareNumber(0.0f, 1.0f, progress);
    mProgress->SetProgress(mCurProgress);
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
    ShowEntry(true);
}

void LoadingComponent::ShowEntry(bool ready) {
    mEntryButton->GetNode().SetActive(ready);
    mProgress->GetNode().SetActive(!ready);
}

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
