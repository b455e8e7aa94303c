#pragma once

#include "model/GameHooks.h"
#include "model/ScreenHooks.h"

namespace paddock {

/// Connects the rules to the scenes and screens above them, for as long as it lives.
class Hooks final : public GameHooks, public ScreenHooks {
public:
    Hooks() {
        GameHooks::Install(this);
        ScreenHooks::Install(this);
    }
    ~Hooks() override {
        ScreenHooks::Install(nullptr);
        GameHooks::Install(nullptr);
    }

    // The training ground
    void SetTrainAccelerated(bool accelerated) override;
    void RepairTrainScene() override;
    void ChangeBuilding() override;

    // Races
    void SetRaceLevel(int levelID) override;
    std::optional<std::int64_t> RunMeetingUnseen() override;

    // The hub
    bool IsTrainPageShown() const override;
    bool IsAnotherPageShown() const override;

    // The screens that the rules ask for, which are the dialogs'
    void ShowTip(const std::string& text) override;
    void Ask(const std::string& question, Action confirm, Action cancel) override;
    void OpenScreen(const std::string& key, Parameters parameters) override;
    void CloseAllScreens() override;
    bool IsScreenOpen() const override;
    bool IsReleased(const std::string& key) const override;
};

} // namespace paddock
