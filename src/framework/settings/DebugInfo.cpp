/*
 * Measures the real time between frames and shows the average as a frame rate. Every FrameTick
 * adds one interval to a short window and renews the average, while a separate half-second
 * schedule writes it to the text. Click is independent of both and maps a short name to a dialog.
 */
#include "framework/settings/DebugInfo.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"

namespace paddock {

REGISTER_CLASS(DebugInfo)

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr size_t kFramesAveraged = 20;

constexpr std::pair<std::string_view, std::string_view> kShortCuts[] = {{"111", Constant::RacetrackInfoDialog},
                                                                        {"222", Constant::ChapterMapDialog},
                                                                        {"333", Constant::StableDialog},
                                                                        {"444", Constant::AdventureDialog}};

} // namespace

void DebugInfo::Start() {
    StartScheduler([this] { ReflashFPS(); }, kRefreshSeconds);
}

// The game's own frames all have one length, so only the wall clock can tell that they are running late.
void DebugInfo::FrameTick() {
    CustomBehaviour::FrameTick();
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier reading to subtract, so it only stores the time and adds no
    // interval.
    if (const auto last = std::exchange(mLastFrame, now))
        AddFrameTime(std::chrono::duration<float>(now - *last).count());
}

void DebugInfo::AddFrameTime(float seconds) {
    mFrameTimes.push_back(seconds);
    if (mFrameTimes.size() > kFramesAveraged)
        mFrameTimes.pop_front();
    // Summed afresh each time, so no rounding error builds up: twenty frames of 0.02 s total 0.4
    // and average 0.02.
    const double sum = std::accumulate(mFrameTimes.begin(), mFrameTimes.end(), 0.0);
    AverageFrameTime = static_cast<float>(sum / static_cast<double>(mFrameTimes.size()));
}

void DebugInfo::ReflashFPS() {
    // An average of 0.02 shows as 50.00; before the first interval it is 0, and the test avoids
    // dividing by it.
    mFps->SetText(fmt::format("FPS: {:.2f}", AverageFrameTime > 0 ? 1 / AverageFrameTime : 0));
}

void DebugInfo::Click(std::string_view eventName) {
    for (const auto& [name, dialog] : kShortCuts) {
        if (name == eventName)
            DialogManager::CreateDialog(dialog);
    }
}

} // namespace paddock
