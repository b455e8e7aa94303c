/*
 * Hands each request of the rules for a screen straight to a static function of DialogManager, so
 * nothing is kept here between calls.
 */
#include "app/Hooks.h"
#include "framework/dialogs/DialogManager.h"

namespace paddock {

void Hooks::ShowTip(const std::string& text) {
    DialogManager::AddTipDialog(text);
}

// Both actions were taken by value, so they are moved on, not copied.
void Hooks::Ask(const std::string& question, Action confirm, Action cancel) {
    DialogManager::AddPopDialog(question, std::move(confirm), std::move(cancel));
}

void Hooks::OpenScreen(const std::string& key, Parameters parameters) {
    DialogManager::CreateDialog(key, std::move(parameters));
}

void Hooks::CloseAllScreens() {
    DialogManager::DestroyAllDialog();
}

bool Hooks::IsScreenOpen() const {
    return DialogManager::IsDialogExist();
}

bool Hooks::IsReleased(const std::string& key) const {
    return DialogManager::IsReleased(key);
}

} // namespace paddock
