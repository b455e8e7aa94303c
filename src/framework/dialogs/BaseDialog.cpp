/*
 * Gives a dialog its delayed hiding and passes its closing on to the DialogManager. At most one
 * hide timer is pending, because Hide, Show and SetDestroy each cancel the last one.
 */
#include "framework/dialogs/BaseDialog.h"

#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"

namespace paddock {

REGISTER_CLASS(BaseDialog)

void BaseDialog::Close() {
    DialogManager::DestroyDialog(this);
}

void BaseDialog::CloseClick() {
    AudioManager::PlayDefaultClickSound();
    Close();
}

void BaseDialog::SetDestroy(bool closing) {
    isDestroy = closing;
    CancelHide();
}

void BaseDialog::Hide(float delay) {
    CancelHide();
    if (delay > 0)
        mHideTimer = StartSchedulerOnce([this] { GetNode().SetActive(false); }, delay);
}

void BaseDialog::Show() {
    CancelHide();
    GetNode().SetActive(true);
}

void BaseDialog::CancelHide() {
    // Resetting the id keeps a later call from removing the same timer twice.
    RemoveScheduler(std::exchange(mHideTimer, kNoScheduler));
}

} // namespace paddock
