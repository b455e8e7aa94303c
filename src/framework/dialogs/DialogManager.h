#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SingleInstance.h"
#include "framework/dialogs/BaseDialog.h"

namespace paddock {

/// Opens dialogs one at a time in the order they were asked for, stacks them under its node and closes them. Each
/// scene has its own, so dialogs end with their scene. It is also the way to tips, the message box and the busy
/// overlay.
///
/// The operations are static and act on the current scene's manager. Rules call them where there is no scene at all:
/// then nothing is shown, and a request for a dialog is answered with false.
class DialogManager final : public Component, public SingleInstance<DialogManager> {
public:
    static constexpr float kSpinnerDelay = 0.5f;

    /// The callback is told whether this request opened the dialog, perhaps before the call returns. Asking for a
    /// dialog that is open is an error, which brings it to the top with the new parameters.
    static void CreateDialog(std::string_view dialogRes, Parameters parameters = {},
                             std::function<void(bool)> completeCallback = {});

    /// False for a screen that is labelled "unreleased" and has no template yet. Asking for one only tips the player.
    static bool IsReleased(std::string_view dialogRes);
    /// Closes a dialog, whether or not the manager opened it, and shows those beneath it again.
    static bool DestroyDialog(Ref<BaseDialog> baseDialog);

    /// Closes the dialog of a key, or withdraws the request for it. False if there is neither.
    static bool DestroyDialog(std::string_view dialogRes);

    /// Leaves requests that are still pending alone.
    static void DestroyAllDialog(const std::vector<std::string>& exceptArr = {});

    static void ShowAllDialog();
    static void HideAllDialog();

    /// Open, or asked for and still to come.
    static bool IsDialogExist();
    static bool IsDialogExist(std::string_view dialogRes);

    /// Whether a full-screen dialog is open, and whether one is both open and not hidden.
    static bool IsExistFullSceenDialog();
    static bool IsExitFullScreenDialog();

    /// A line of text that floats up and away.
    static void AddTipDialog(std::string_view content);

    /// A line of text that stands in the middle for a second.
    static void ShowTip(std::string_view content);

    /// Shows the one message box, dropping what it showed before. It has a Cancel button only with `cbCancel`.
    static void AddPopDialog(std::string_view content, std::function<void()> cbOK = {},
                             std::function<void()> cbCancel = {});

    /// Blocks input at once, and shows a spinner after `delay`. It is not counted: one removal ends it.
    static void AddLoadingCricle(float delay = kSpinnerDelay);
    static void RemoveLoadingCricle();

private:
    struct Request {
        std::string key;
        Parameters parameters;
        std::function<void(bool)> callback;
    };

    void Wake() override { BecomeInstance(); }
    void OnDestroy() override;

    bool Accept(Request& request);
    bool IsPending(std::string_view key) const;
    Task<> CheckCreateDialog(Request request);
    Task<> _createDialog(Request request);
    Ref<BaseDialog> Open(Request& request, const Node* original);
    void HideDialogsBelow(const BaseDialog& top);
    void ShowUncoveredDialogs();
    std::string Forget(const BaseDialog& dialog);
    static std::vector<Ref<BaseDialog>> OpenDialogs();

    OrderedMap<std::string, Ref<BaseDialog>> createdDialogs;
    std::vector<std::string> mCreatingDialog;

    DESCRIBE(DialogManager, Component)
};

} // namespace paddock
