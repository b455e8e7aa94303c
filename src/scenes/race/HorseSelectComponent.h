#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace paddock {

class HorseIconWidget;

/// The button of one lane in a horse meeting, which makes the camera follow that lane's horse.
class HorseSelectComponent final : public Component {
public:
    void OnClick();

    /// Marks it as the horse that is followed, and as the one that the player has backed.
    void SetSelect(bool isOn);
    void SetSure(bool isOn);
    void SetClickFunc(std::function<void()> clickFunc) { mClickFunc = std::move(clickFunc); }
    void SetPos(int lane) { mPos = lane; }

    /// The lane, from 0.
    int mPos = 0;
    bool mIsSure = false;
    bool mIsSelect = false;
    Ref<HorseIconWidget> mHorseIconWidget;

private:
    Ref<Node> mObjectSure;
    Ref<Node> mObjectSelect;
    std::function<void()> mClickFunc;

    DESCRIBE(HorseSelectComponent, Component, mObjectSure, mObjectSelect, mHorseIconWidget, OnClick)
};

} // namespace paddock
