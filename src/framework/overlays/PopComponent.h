#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/ScenePause.h"
#include "framework/SingleInstance.h"
#include "framework/dialogs/Settling.h"

namespace paddock {

class DialogActionComponent;
class Text;

/// The one message box: a text, OK, and sometimes Cancel. Ask for it through `DialogManager`. Like a dialog, it takes
/// no press for a moment after it comes up or something above it goes. While it is up, a scene that plays by itself
/// waits for the answer (`ScenePause`).
class PopComponent final : public Component, public SingleInstance<PopComponent>, public Settling {
public:
    static Ref<PopComponent> GetInstance() { return Instance(); }

    /// Whether the box is up, waiting for the player's answer.
    static bool IsAsking();

    /// Given only a cancel callback, it is OK that runs it, and Cancel just closes the box.
    void AddPopDialog(std::string_view text, std::function<void()> ok, std::function<void()> cancel);

    /// "ok" or "cancel".
    void ButtonEvent(std::string_view name);

private:
    void Wake() override { BecomeInstance(); }

    Ref<Node> rootNode;
    Ref<Node> cancelBtn;
    Ref<Text> content;
    Ref<DialogActionComponent> mDialogAction;
    std::function<void()> cbOK;
    std::function<void()> cbCancel;
    ScenePause::Hold mHold;

    DESCRIBE(PopComponent, Component, rootNode, cancelBtn, content, mDialogAction, ButtonEvent)
};

} // namespace paddock
