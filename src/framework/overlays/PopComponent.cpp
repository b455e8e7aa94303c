#include "framework/overlays/PopComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogActionComponent.h"

namespace paddock {

REGISTER_CLASS(PopComponent)

bool PopComponent::IsAsking() {
    const Ref<PopComponent> box = Instance();
    return box && box->rootNode && box->rootNode->IsActive();
}

void PopComponent::AddPopDialog(std::string_view text, std::function<void()> ok, std::function<void()> cancel) {
    mDialogAction->DialogIn();
    mHold = ScenePause::Take();
    rootNode->SetActive(true);
    Arrived();
    content->SetText(text);
    cancelBtn->SetActive(cancel != nullptr);
    cbOK = std::move(ok);
    cbCancel = std::move(cancel);
    if (!cbOK)
        std::swap(cbOK, cbCancel);
}

void PopComponent::ButtonEvent(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name != "ok" && name != "cancel")
        return;
    rootNode->SetActive(false);
    Settling::Uncovered();
    // The scene behind goes on after the answer has been acted on, and not at all if the answer asks again.
    const ScenePause::Hold answered = std::move(mHold);
    // A copy, because it may well show the box again.
    if (const std::function<void()> callback = name == "ok" ? cbOK : cbCancel)
        callback();
}

} // namespace paddock
