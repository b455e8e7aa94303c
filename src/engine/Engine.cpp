/*
 * Owns the facilities and plays frames over them in a fixed order. The members of Facilities are
 * built from top to bottom and destroyed in reverse, so a new one belongs below those it uses.
 * Step moves the clock and input first, then the world, then routines, tweens and triggers, and
 * removes doomed nodes only when those are done.
 */
#include "engine/Engine.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/physics/TriggerBox.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Input.h"

namespace paddock {
namespace {

std::vector<std::filesystem::path> ContentRoots(const EngineOptions& options) {
    std::vector<std::filesystem::path> roots = options.extraContent;
    std::ranges::move(Assets::InstalledRoots(), std::back_inserter(roots));
    return roots;
}

} // namespace

/// In the order of construction: each may use those before it.
struct Engine::Facilities {
    // Refers to the engine's mOptions, which must stay declared before mFacilities to outlive it.
    const EngineOptions& options;

    PreferenceStore preferences{options.dataFolder};

    Clock clock{options.virtualNowMs};

    Random random{options.seed};

    Assets assets{ContentRoots(options)};

    std::unique_ptr<Audio> audio = Audio::Open(options.useDevices);

    Routines routines{};

    Tweens tweens{};

    Triggers triggers{};

    TriggerVolumes volumes{};

    World world{};
};

Engine::Engine(EngineOptions options) : mOptions(std::move(options)), mFacilities(new Facilities{mOptions}) {}

// Whatever the game made goes first, while every facility is still there for it to use.
Engine::~Engine() {
    mFacilities->world.Clear();
    ResetSingles();
    mFacilities->assets.ReleaseAll();
}

void Engine::Step() {
    Facilities& the = *mFacilities;
    the.clock.Tick();
    Input::Update();

    the.world.RunStarts();
    the.world.RunUpdates();
    the.world.RunLateUpdates();

    the.routines.Resume(Wait::Phase::AfterUpdates);
    the.tweens.Step();
    the.triggers.Step();
    the.volumes.Step();

    the.world.DestroyDoomed();
    the.world.SwitchScene();

    // What was made during the frame starts before it is first drawn.
    the.world.RunStarts();

    // Settled before the end-of-frame routines, so that they find the layout finished, and again
    // afterwards for what they changed.
    Arranger::SettleAll();
    the.routines.Resume(Wait::Phase::EndOfFrame);
    Arranger::SettleAll();
}

void Engine::Play(float seconds) {
    // At 60 frames a second, 0.5 plays 30 frames; 0.005 rounds to none, and a negative time plays
    // none.
    for (int frames = RoundToInt(seconds * Clock::kFrameRate); frames > 0; --frames)
        Step();
}

void Engine::SetFocus(bool focused) {
    // Only a change is passed on. The engine starts focused, so a first call with true tells
    // nobody.
    if (std::exchange(mFocused, focused) != focused)
        mFacilities->world.NotifyFocus(focused);
}

void Engine::Quit() {
    // Marked before the components are told, so a component that calls Quit in turn does not start
    // a second round.
    if (!std::exchange(mHasQuit, true))
        mFacilities->world.NotifyQuit();
}

} // namespace paddock
