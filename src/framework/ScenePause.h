#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace paddock {

class Tween;

/// What stops a scene that plays by itself (a race, a dodge game, the sprint, a Tolvane round): its own pause menu, and
/// the message box while it asks. Each takes a hold. The scene stands while a hold is taken and goes on when the last
/// one lets go, so that a question answered over the pause menu leaves the game paused behind the menu.
class ScenePause {
public:
    /// Taken by `Take`, and let go by `Release` or when it is destroyed. An empty one holds nothing.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept : mTaken(std::exchange(other.mTaken, false)) {}
        /// The hold it had goes after it takes the other's, so that the scene does not start for a moment between.
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }

        void Release();
        bool IsTaken() const { return mTaken; }

    private:
        friend class ScenePause;
        bool mTaken = false;
    };

    /// Keeps a scene told while it lasts.
    class Link {
    public:
        Link() = default;
        Link(Link&& other) noexcept : mId(std::exchange(other.mId, 0)) {}
        Link& operator=(Link&& other) noexcept;
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link();

    private:
        friend class ScenePause;
        explicit Link(std::int64_t id) : mId(id) {}
        std::int64_t mId = 0;
    };

    [[nodiscard]] static Hold Take();
    static bool IsHeld();

    /// `stand` hears true when the first hold is taken and false when the last goes; if a hold is taken already, it
    /// hears true at once.
    [[nodiscard]] static Link Attach(std::function<void(bool stand)> stand);

    /// Makes a tween on the engine's clock, such as a label that floats up over the scene, stand while the scene
    /// stands, from now until it ends.
    static void Follow(const Tween& tween);

    /// The engine's clock less the time it has stood through: the clock of what follows the scene.
    static double PlayedTime();
};

} // namespace paddock
