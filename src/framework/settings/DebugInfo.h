#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "framework/CustomBehaviour.h"

namespace paddock {

class Text;

/// The frame-rate overlay, which the `SHOW_FPS` setting brings up.
class DebugInfo final : public CustomBehaviour {
public:
    void ReflashFPS();

    /// Short cuts for developers: "111", "222", "333" and "444" each open a screen.
    void Click(std::string_view eventName);

    /// Counts a frame that took so many seconds of real time.
    void AddFrameTime(float seconds);

private:
    void Start() override;
    void FrameTick() override;

    Ref<Text> mFps;
    std::deque<float> mFrameTimes;
    float AverageFrameTime = 0;
    std::optional<std::chrono::steady_clock::time_point> mLastFrame;

    DESCRIBE(DebugInfo, CustomBehaviour, mFps, Click)
};

} // namespace paddock
