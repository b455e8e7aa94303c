/*
 * Plays an engine frame by frame, feeding it pointer, key, text and clock input, and checks after
 * every step. Named targets go through Reach, which looks once, and Aim, which plays on until the
 * point it gets is steady; the gestures that take positions do the rest. Callers' positions count
 * from the top, so they are flipped just before they reach Input. Each look at the screen calls
 * Arranger::SettleAll first.
 */
#include "drive/Driver.h"

#include <sstream>

#include "drive/Look.h"
#include "drive/Script.h"
#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Node.h"
#include "engine/ui/Arranger.h"

namespace paddock {
namespace {

constexpr float kTapSeconds = 0.05f;
constexpr int kPatienceFrames = 2 * Clock::kFrameRate;

/// What never comes to rest is tapped all the same after this long.
constexpr int kSteadyingFrames = Clock::kFrameRate / 2;
// How far a point may shift from one frame to the next before it counts as still moving.
constexpr float kSteadyStep = 2;

// Rounds to the nearest frame, so a time below half a frame gives none.
int FramesIn(float seconds) {
    return RoundToInt(seconds * Clock::kFrameRate);
}

Vec2 OnScreen(Vec2 position) {
    if (!kScreenRect.Contains(position))
        throw StepFailure(fmt::format("{} {} is off the screen", position.x, position.y));
    return drive::FlipY(position);
}

} // namespace

void Driver::Run(std::string_view script) {
    std::istringstream steps{std::string(script)};
    drive::RunScript(*this, steps, "script");
}

// A check that throws leaves the remaining frames unplayed. A count of zero or less plays nothing.
void Driver::Frames(int count) {
    for (; count > 0; --count) {
        mEngine.Step();
        Check();
    }
}

void Driver::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

void Driver::SizeWindow(int width, int height) {
    if (!mSizeWindow)
        throw StepFailure("there is no window to size: play with --window");
    mSizeWindow(width, height);
}

void Driver::TapAt(Vec2 position) {
    HoldAt(position, kTapSeconds);
}

void Driver::HoldAt(Vec2 position, float seconds) {
    Drag(position, position, seconds);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    const Vec2 start = OnScreen(from);
    // Unlike the start, the end is not held to the screen, so a drag may run off it.
    const Vec2 end = drive::FlipY(to);
    Input::PressPointer(start);
    // At least one frame, so that even a press of 0 s is down during a step and the division below
    // is never by zero.
    const int frames = std::max(FramesIn(seconds), 1);
    // The step comes before the move, so the first frame sees the pointer where it was pressed.
    // Over 4 frames it then goes to 1/4, 1/2, 3/4 and the end itself.
    for (int frame = 1; frame <= frames; ++frame) {
        Frames(1);
        Input::MovePointer(Lerp(start, end, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Input::ReleasePointer(end);
    // The second frame lets what the release has begun, such as a load, show.
    Frames(2);
}

void Driver::Type(std::string_view text) {
    if (!Input::TextEntryArea())
        throw StepFailure("no field is being typed in; tap one first");
    Input::TypeText(text);
    Frames(1);
}

void Driver::Press(Key key, float seconds) {
    Input::PressKey(key);
    Frames(1);
    // This comes on top of the frame already played, so a held key is down for one frame more than
    // FramesIn gives.
    if (seconds > 0)
        Wait(seconds);
    Input::ReleaseKey(key);
    Frames(1);
}

void Driver::Away(double seconds) {
    Input::CancelAll();
    mEngine.SetFocus(false);
    // The clock jumps in whole milliseconds between losing and regaining focus, with no frame
    // stepped: 90 s away is one skip of 90000.
    Clock::Get().Skip(ToInt<std::int64_t>(seconds * 1000));
    mEngine.SetFocus(true);
    Frames(1);
}

bool Driver::Sees(std::string_view target) const {
    Arranger::SettleAll();
    return !drive::FindVisible(target).empty();
}

Node& Driver::Find(std::string_view target) const {
    if (!Sees(target))
        throw StepFailure(drive::WhyNotVisible(target));
    return *drive::FindVisible(target).front();
}

void Driver::Absent(std::string_view target) const {
    if (Sees(target))
        throw StepFailure(Find(target).Path() + " is visible");
}

void Driver::Until(std::string_view target, float seconds) {
    if (!PlayUntil([&] { return Sees(target); }, seconds))
        throw StepFailure(fmt::format("after {} s, {}", seconds, drive::WhyNotVisible(target)));
}

bool Driver::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 10 frames allow
    // 11 tests and a time of 0 still allows one.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        Frames(1);
    }
    return true;
}

std::string Driver::Look() const {
    Arranger::SettleAll();
    return drive::DescribeScreen() + (mEngine.IsQuitRequested() ? "the game has asked to quit\n" : "");
}

void Driver::Shot(const std::filesystem::path& file) const {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Arranger::SettleAll();
    Screenshot(file);
}

// Of several nodes, one that belongs to something touchable is meant rather than, say, a title with the same words.
drive::Finding<Vec2> Driver::Reach(std::string_view target) const {
    Arranger::SettleAll();
    std::vector<Node*> nodes = drive::FindVisible(target);
    if (nodes.empty())
        return {.obstacle = drive::WhyNotVisible(target)};
    const auto isIdle = [](const Node* node) { return !drive::TouchableAbove(*node); };
    // Idle nodes are dropped only if something touchable remains, so the list is never emptied and
    // front() below has a node to report.
    if (!std::ranges::all_of(nodes, isIdle))
        std::erase_if(nodes, isIdle);
    for (const Node* node : nodes) {
        if (drive::Finding<Vec2> touch = drive::TouchPoint(*node); touch.value)
            return touch;
    }
    return {.obstacle = fmt::format("{} is {}", nodes.front()->Path(), drive::TouchPoint(*nodes.front()).obstacle)};
}

Vec2 Driver::Aim(std::string_view target) {
    std::optional<Vec2> last;
    for (int frame = 0, inReach = 0;; ++frame) {
        const drive::Finding<Vec2> now = Reach(target);
        // Two sightings in a row less than kSteadyStep apart settle it. inReach goes up only when
        // the target has moved further than that, and once it passes kSteadyingFrames the latest
        // point is taken as it is. The point is flipped here because TapAt and HoldAt flip it
        // back.
        if (now.value && last && (glm::distance(*now.value, *last) < kSteadyStep || ++inReach > kSteadyingFrames))
            return drive::FlipY(*now.value);
        // Only a target out of reach can fail, with the obstacle of this last look; one in reach
        // is left to the steadying count.
        if (!now.value && frame >= kPatienceFrames)
            throw StepFailure(now.obstacle);
        // A miss empties this, so a target that drops out must be found twice running again.
        last = now.value;
        Frames(1);
    }
}

} // namespace paddock
