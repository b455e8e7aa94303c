#pragma once

#include "framework/Value.h"

#include <functional>
#include <string>

namespace paddock {

/// The screens that the rules ask for: a tip, a question, a dialog by its key. Every operation does nothing by default,
/// so the model runs without screens; the application installs its own at start-up, as it does its `GameHooks`.
class ScreenHooks {
public:
    using Action = std::function<void()>;

    virtual ~ScreenHooks() = default;

    static ScreenHooks& Instance();
    /// The caller keeps `screens` alive until it installs others; null brings the defaults back.
    static void Install(ScreenHooks* screens);

    /// A short text that goes by itself.
    virtual void ShowTip(const std::string& /*text*/) {}
    /// The one message box, with a Cancel button only when `cancel` is given.
    virtual void Ask(const std::string& /*question*/, Action /*confirm*/, Action /*cancel*/ = {}) {}
    virtual void OpenScreen(const std::string& /*key*/, Parameters /*parameters*/ = {}) {}
    virtual void CloseAllScreens() {}
    /// Whether a screen is open or on its way.
    virtual bool IsScreenOpen() const { return false; }
    /// False for a screen that is not in the game yet, which only tips the player when asked for.
    virtual bool IsReleased(const std::string& /*key*/) const { return true; }
};

} // namespace paddock
