#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/Hits.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"

namespace paddock::drive {
namespace {

constexpr double kLongestBlockSeconds = 90;
constexpr float kBlockedPauseSeconds = 0.5f;
constexpr float kLongestWatchSeconds = 60;
constexpr int kLongestStayGestures = 1500;

// Out of a thousand gestures; the rest are taps.
constexpr int kDragShare = 100;
constexpr int kHoldShare = 30;
constexpr int kDoubleTapShare = 80;
constexpr int kBackKeyShare = 5;
constexpr int kAwayShare = 3;

// Also out of a thousand.
constexpr int kAimedShare = 850;
constexpr int kLongPauseShare = 30;
constexpr int kWatchingShare = 2;
constexpr int kWatchingOnArrivalShare = 600;
constexpr int kTypingShare = 500;

constexpr std::array kAwaySeconds{2.0, 90.0, 1800.0, 4 * 3600.0, 26 * 3600.0};
constexpr std::array kTypedTexts{"追风", "a", " ", "12345", "<b>{}%s</color>", "很长很长很长很长很长很长的名字"};

std::string ScreenOf(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        if (above->Name().ends_with("Dialog"))
            return above->Name();
    }
    return World::Get().SceneName();
}

/// The numbered cells of a list count as one thing, or they would draw all the attention.
std::string KindOf(const Node& node) {
    return node.Name().substr(0, node.Name().find_first_of("0123456789"));
}

void CheckProps() {
    if (!RunningManager::Instance() || !RunningManager::Instance()->mIsInited)
        return;
    for (const auto& [prop, count] : UserModel::Instance().mProps) {
        if (count < 0)
            throw StepFailure(fmt::format("the player has {} of prop {}", count, prop));
    }
}

class Monkey {
public:
    // It draws from a generator of its own, which leaves the game's draws as they would be.
    explicit Monkey(Driver& driver)
        : mDriver(driver), mRandom(driver.GetEngine().Options().seed * 7919 + Clock::Get().Frame()) {}

    void Gesture() {
        const Way way = AwaitWayIn();
        NoteVisit(way);
        if (Input::TextEntryArea() && Chance(kTypingShare))
            mDriver.Type(mRandom.Pick(kTypedTexts));
        else
            Act(Chance(kAimedShare) ? way.point : AnyPoint());

        Pause();
        CheckProps();
    }

    Tour Finish() {
        AwaitWayIn();
        return std::move(mTour);
    }

private:
    /// Something that would answer a touch.
    struct Way {
        std::string screen;
        std::string kind;
        Vec2 point;
    };

    bool Chance(int share) { return mRandom.Range(0, 1000) < share; }

    Vec2 AnyPoint() { return Vec2{mRandom.Value(), mRandom.Value()} * kScreenSize; }

    void Act(Vec2 point) {
        int kind = mRandom.Range(0, 1000);
        if ((kind -= kDragShare) < 0) {
            const Vec2 end = AnyPoint();
            mDriver.Drag(point, end, mRandom.Range(0.05f, 0.3f));
        } else if ((kind -= kHoldShare) < 0) {
            mDriver.HoldAt(point, mRandom.Range(0.2f, 1.5f));
        } else if ((kind -= kDoubleTapShare) < 0) {
            mDriver.HoldAt(point, 0);
            mDriver.HoldAt(point, 0);
        } else if ((kind -= kBackKeyShare) < 0) {
            mDriver.Press(Key::Back);
        } else if (kind < kAwayShare) {
            mDriver.Away(mRandom.Pick(kAwaySeconds));
        } else {
            mDriver.HoldAt(point, 0);
        }
    }

    /// Mostly shorter than any animation, which is where the faults are. But races and training have to be watched.
    void Pause() {
        const bool hasArrived = std::exchange(mLastScene, World::Get().SceneName()) != World::Get().SceneName();
        if (Chance(hasArrived ? kWatchingOnArrivalShare : kWatchingShare))
            mDriver.Wait(mRandom.Range(0.0f, kLongestWatchSeconds));
        else
            mDriver.Frames(Chance(kLongPauseShare) ? Clock::kFrameRate : mRandom.Range(0, 5));
    }

    /// A gesture counts against what it touches, and against all that was touched to get to that screen.
    void NoteVisit(const Way& way) {
        mStay = !mTrail.empty() && mTrail.back().screen == way.screen ? mStay + 1 : 0;
        mTrail.erase(std::ranges::find(mTrail, way.screen, &Way::screen), mTrail.end());
        mTrail.push_back(way);
        for (const Way& step : mTrail)
            ++mTouches[step.screen][step.kind];
        ++mTour[way.screen];
        if (mStay > kLongestStayGestures)
            throw StepFailure(fmt::format("{} gestures have found no way off {}", kLongestStayGestures, way.screen));
    }

    /// While nothing answers, it taps blindly now and then, as an impatient player does. Those taps are not counted.
    Way AwaitWayIn() {
        for (const double start = Clock::Get().UnscaledTime();;) {
            if (std::optional<Way> way = FindWayIn())
                return std::move(*way);
            if (Clock::Get().UnscaledTime() - start > kLongestBlockSeconds) {
                const Ref<Node> front = FrontHitAt(kScreenRect.Centre());
                throw StepFailure(fmt::format("input has been blocked for {} s{}", kLongestBlockSeconds,
                                              front ? ", by " + front->Path() : ": there is nothing to touch"));
            }
            mDriver.HoldAt(AnyPoint(), 0);
            mDriver.Wait(mRandom.Range(0.0f, kBlockedPauseSeconds));
        }
    }

    /// Picks at random, leaning to what it has touched least, so that it gets to the far corners of the game.
    std::optional<Way> FindWayIn() {
        std::vector<std::pair<float, const Node*>> queue;
        for (const Node* node : ShownNodes()) {
            const Control* control = node->TryGet<Control>();
            if (IsTouchable(*node) && (!control || control->IsInteractable())) {
                const float touches = static_cast<float>(mTouches[ScreenOf(*node)][KindOf(*node)]);
                queue.emplace_back(mRandom.Value() * (1 + touches), node);
            }
        }
        std::ranges::sort(queue, {}, [](const auto& entry) { return entry.first; });
        for (const auto& [rank, node] : queue) {
            const Rect part = ScreenRectOf(*node).Intersection(kScreenRect);
            const Vec2 point = part.min + part.Size() * Vec2{mRandom.Range(0.02f, 0.98f), mRandom.Range(0.02f, 0.98f)};
            const Ref<Node> hit = part.IsEmpty() ? nullptr : FrontHitAt(point);
            if (hit && TouchableAbove(*hit) == node)
                return Way{ScreenOf(*node), KindOf(*node), FlipY(point)};
        }
        return std::nullopt;
    }

    Driver& mDriver;
    RandomSource mRandom;
    Tour mTour;
    std::vector<Way> mTrail;
    StringMap<StringMap<int>> mTouches;
    std::string mLastScene;
    int mStay = 0;
};

} // namespace

Tour RunMonkey(Driver& driver, int gestures) {
    Monkey monkey(driver);
    for (int gesture = 1; gesture <= gestures; ++gesture) {
        try {
            monkey.Gesture();
        } catch (const StepFailure& failure) {
            throw StepFailure(fmt::format("at gesture {}: {}", gesture, failure.what()));
        }
    }
    return monkey.Finish();
}

} // namespace paddock::drive
