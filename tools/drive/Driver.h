#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drive/Sight.h"
#include "engine/Engine.h"
#include "engine/ui/Input.h"

namespace paddock {

/// What the driver was asked to do could not be done, or what it was to find was not so.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays an engine as a player would, through the same input and hit test, and throws `StepFailure` where a player
/// would be stuck. Targets are as `drive::FindVisible` takes them; positions are design units from the top left.
class Driver {
public:
    static constexpr float kUsualWait = 10;

    /// `check` is called after every frame and step, and throws to fail it.
    explicit Driver(Engine& engine, std::function<void()> check = [] {}) : mEngine(engine), mCheck(std::move(check)) {}

    void Check() const { mCheck(); }

    /// Runs steps as a script has them, one a line. What they print goes to standard output.
    void Run(std::string_view script);

    void Frames(int count);
    void Wait(float seconds);

    /// These give a target that is still arriving, or behind something that is leaving, two seconds to come in reach.
    void Tap(std::string_view target) { TapAt(Aim(target)); }
    void Hold(std::string_view target, float seconds) { HoldAt(Aim(target), seconds); }

    void TapAt(Vec2 position);
    void HoldAt(Vec2 position, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Type(std::string_view text);
    /// Down for one frame, or for so many seconds.
    void Press(Key key, float seconds = 0);

    /// Moves the calendar on with the game in the background.
    void Away(double seconds);

    /// Makes the window so many pixels wide and high, as a player dragging its corner would, where the play is shown
    /// in one.
    void SetWindowSizer(std::function<void(int width, int height)> sizer) { mSizeWindow = std::move(sizer); }
    void SizeWindow(int width, int height);

    /// Visible, whether or not something is drawn over it.
    bool Sees(std::string_view target) const;
    bool CanTap(std::string_view target) const { return Reach(target).value.has_value(); }

    /// The first visible node that the target stands for.
    Node& Find(std::string_view target) const;

    void Expect(std::string_view target) const { Find(target); }
    void Absent(std::string_view target) const;
    void Until(std::string_view target, float seconds = kUsualWait);

    /// Plays until the condition holds, and answers whether it did in time.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = kUsualWait);

    std::string Look() const;

    /// Makes the file's folder if need be.
    void Shot(const std::filesystem::path& file) const;

    Engine& GetEngine() const { return mEngine; }

private:
    drive::Finding<Vec2> Reach(std::string_view target) const;
    Vec2 Aim(std::string_view target);

    Engine& mEngine;
    std::function<void()> mCheck;
    std::function<void(int, int)> mSizeWindow;
};

} // namespace paddock
