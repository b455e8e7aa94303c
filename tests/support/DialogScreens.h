#pragma once

#include "framework/dialogs/DialogManager.h"
#include "model/ScreenHooks.h"

namespace paddock {

/// Hands what the rules ask of the screens to the dialogs, as the game does, so that a test without the game can see
/// it. It is installed for as long as it lives.
class DialogScreens final : public ScreenHooks {
public:
    DialogScreens() { Install(this); }
    ~DialogScreens() override { Install(nullptr); }

    void ShowTip(const std::string& text) override { DialogManager::AddTipDialog(text); }
    void Ask(const std::string& question, Action confirm, Action cancel) override {
        DialogManager::AddPopDialog(question, std::move(confirm), std::move(cancel));
    }
    void OpenScreen(const std::string& key, Parameters parameters) override {
        DialogManager::CreateDialog(key, std::move(parameters));
    }
    void CloseAllScreens() override { DialogManager::DestroyAllDialog(); }
    bool IsScreenOpen() const override { return DialogManager::IsDialogExist(); }
    bool IsReleased(const std::string& key) const override { return DialogManager::IsReleased(key); }
};

} // namespace paddock
