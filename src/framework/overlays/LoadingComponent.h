#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"

namespace paddock {

class ProgressBarComponent;
class PushButton;
class Text;

/// The title screen that the game starts behind: a progress bar and then the button that enters the game. The bar
/// fills at a pace that the eye can follow, however quickly the start is done, and the button waits for it.
class LoadingComponent final : public Component, public SingleInstance<LoadingComponent> {
public:
    /// Shows the game's version.
    void Init();
    void SetTip(std::string_view text);

    /// From 0 to 1. The bar catches up within a moment; going back is at once.
    void SetProgress(float progress);
    void AddProgress(float addProgress) { SetProgress(mCurProgress + addProgress); }

    void Show(bool showLoading = false);
    void Hide();

    /// Swaps the bar for the enter button, every press of which runs the callback.
    void LoadFinish(std::function<void()> callBack);

    /// "enterGame", "ageTip" or "questionTip".
    void ButtonClickEvent(std::string_view parameter);

private:
    void Wake() override { BecomeInstance(); }
    void Start() override;
    void Update() override;
    void ShowEntry(bool ready);

    Ref<ProgressBarComponent> mProgress;
    Ref<Text> mTipText;
    Ref<Text> mVersionText;
    Ref<Node> mRootNode;
    Ref<PushButton> mEntryButton;
    std::function<void()> mClickEvent;
    float mCurProgress = 0;
    float mShownProgress = 0;

    DESCRIBE(LoadingComponent, Component, mProgress, mTipText, mVersionText, mRootNode, mEntryButton, ButtonClickEvent)
};

} // namespace paddock
