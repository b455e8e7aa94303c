#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace paddock {

/// Plays a state of the animator on its node and reports how far it has got.
class AnimatorHelper final : public Component {
public:
    void Play(std::string stateName, std::function<void()> finishAction = {});

    /// Ends when the state has played once.
    Task<> PlayRoutine(std::string stateName);

    /// Calls `progressAction` at that share of the first pass, if it is below 1, and `finishAction` at its end.
    Task<> PlayProgress(std::string stateName, float progress, std::function<void()> progressAction = {},
                        std::function<void()> finishAction = {});

    void Pause();
    void GoOnPlay();

    /// The state that was started last.
    std::string AnimName;

private:
    void OnDisable() override { StopRoutines(); }

    DESCRIBE(AnimatorHelper, Component)
};

} // namespace paddock
