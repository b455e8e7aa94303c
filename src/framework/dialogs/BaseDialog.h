#pragma once

#include "framework/CustomBehaviour.h"
#include "framework/dialogs/Settling.h"

namespace paddock {

/// The base of every screen. Its class bears the name of its template's file and stands on the template's root.
/// The parameters are there from `Start` on, not yet in `Wake` or the first `OnEnable`; asking for a dialog that is
/// already open replaces them. One that the manager has just opened or laid bare takes no
/// press for a moment.
class BaseDialog : public CustomBehaviour, public Settling {
public:
    static constexpr float kHideDelay = 0.5f;

    const Parameters& GetParameter() const { return parameters; }

    /// Empty when the key is absent.
    const Value& GetParameter(std::string_view key) const { return parameters[key]; }

    /// Throws when the key holds another type, or is absent and `T` cannot be null as pointers and callbacks can.
    template <class T>
    T GetParameter(std::string_view key) const {
        return parameters.As<T>(key);
    }

    template <class T>
    T GetParameter(std::string_view key, T fallback) const {
        return parameters[key].HasValue() ? parameters.As<T>(key) : std::move(fallback);
    }

    void SetParameter(Parameters values) { parameters = std::move(values); }

    /// Closes this dialog through the manager. The object lives until its close animation is over.
    void Close();

    /// For a button that only closes: `click="CloseClick"`.
    void CloseClick();

    /// Marks the dialog as closing, and cancels a pending `Hide`.
    void SetDestroy(bool closing);
    bool GetDestroy() const { return isDestroy; }

    /// Hides the dialog after a delay. A delay of 0 only cancels a pending hide.
    void Hide(float delay = kHideDelay);
    void Show();

    /// It fills the screen, so the dialogs beneath it are hidden while it is open.
    bool mHideLowerDialog = false;

    /// A full-screen dialog above may hide it.
    bool mHideEnable = true;

private:
    void CancelHide();

    Parameters parameters;
    bool isDestroy = false;
    std::int64_t mHideTimer = kNoScheduler;

    DESCRIBE(BaseDialog, CustomBehaviour, mHideLowerDialog, mHideEnable, CloseClick)
};

} // namespace paddock
