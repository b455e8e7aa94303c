#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Hits.h"

namespace paddock::drive {
namespace {

constexpr double kLongestBlockSeconds = 90;
constexpr float kBlockedPauseSeconds = 0.5f;

// Out of a hundred gestures; the rest are taps.
constexpr int kAimedShare = 80;
constexpr int kDragShare = 12;
constexpr int kHoldShare = 6;
constexpr int kLongPauseShare = 5;

class Monkey {
public:
    // It draws from a generator of its own, which leaves the game's draws as they would be.
    explicit Monkey(Driver& driver)
        : mDriver(driver), mRandom(driver.GetEngine().Options().seed * 7919 + Clock::Get().Frame()) {}

    void Gesture() {
        const std::optional<Vec2> open = FindWayIn();
        const Vec2 point = open && Chance(kAimedShare) ? *open : AnyPoint();
        const int kind = mRandom.Range(0, 100);
        if (kind < kDragShare) {
            const Vec2 end = AnyPoint();
            mDriver.Drag(point, end, mRandom.Range(0.05f, 0.5f));
        } else if (kind < kDragShare + kHoldShare) {
            mDriver.HoldAt(point, mRandom.Range(0.2f, 1.5f));
        } else {
            mDriver.TapAt(point);
        }

        // Mostly faster than any animation, which is where the faults are.
        if (!open)
            mDriver.Wait(kBlockedPauseSeconds);
        else
            mDriver.Frames(Chance(kLongPauseShare) ? Clock::kFrameRate : mRandom.Range(0, 8));
    }

    void AwaitWayIn() {
        while (!FindWayIn())
            mDriver.Wait(kBlockedPauseSeconds);
    }

private:
    bool Chance(int percent) { return mRandom.Range(0, 100) < percent; }

    Vec2 AnyPoint() { return Vec2{mRandom.Value(), mRandom.Value()} * kScreenSize; }

    /// The position of something, picked at random, that would answer a touch. Throws once there has long been none.
    std::optional<Vec2> FindWayIn() {
        std::vector<Node*> nodes = ShownNodes();
        std::erase_if(nodes, [](const Node* node) {
            const Control* control = node->TryGet<Control>();
            return !IsTouchable(*node) || (control && !control->IsInteractable());
        });
        mRandom.Shuffle(nodes);
        for (const Node* node : nodes) {
            if (const std::optional<Vec2> point = TouchPoint(*node).value) {
                mLastOpenTime = Clock::Get().UnscaledTime();
                return FlipY(*point);
            }
        }
        if (Clock::Get().UnscaledTime() - mLastOpenTime > kLongestBlockSeconds) {
            const Ref<Node> front = FrontHitAt(kScreenRect.Centre());
            throw StepFailure(fmt::format("input has been blocked for {} s{}", kLongestBlockSeconds,
                                          front ? ", by " + front->Path() : ": there is nothing to touch"));
        }
        return std::nullopt;
    }

    Driver& mDriver;
    RandomSource mRandom;
    double mLastOpenTime = Clock::Get().UnscaledTime();
};

} // namespace

void RunMonkey(Driver& driver, int gestures) {
    Monkey monkey(driver);
    for (int gesture = 1; gesture <= gestures; ++gesture) {
        try {
            monkey.Gesture();
        } catch (const StepFailure& failure) {
            throw StepFailure(fmt::format("at gesture {}: {}", gesture, failure.what()));
        }
    }
    monkey.AwaitWayIn();
}

} // namespace paddock::drive
