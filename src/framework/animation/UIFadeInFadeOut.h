#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace paddock {

class Group;

/// Fades its node in or out, ever more slowly. When it starts it fades out and hides the node.
class UIFadeInFadeOut final : public Component {
public:
    /// Each starts from the opposite extreme, and calls the action when it has arrived.
    void ShowByFade(std::function<void()> action = {}) { FadeTo(1, std::move(action)); }
    void HideByFade(std::function<void()> action = {}) { FadeTo(0, std::move(action)); }

private:
    void Start() override { HideByFade(); }
    void Update() override;
    void FadeTo(float alpha, std::function<void()> action);
    void Step();

    float targetAlpha = 0;
    float alphaSpeed = 2;
    Ref<Group> canvasGroup;
    std::function<void()> callBack;
    bool isUpdate = false;
    float mUnsteppedTime = 0;

    DESCRIBE(UIFadeInFadeOut, Component, alphaSpeed)
};

} // namespace paddock
