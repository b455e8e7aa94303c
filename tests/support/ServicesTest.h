#pragma once

#include "drive/TemporaryFolder.h"
#include "engine/scene/Node.h"
#include "framework/dialogs/DialogRecorder.h"
#include "framework/settings/GameSettings.h"
#include "support/EngineTest.h"

namespace paddock {

/// Saving and the platform services under the shipped settings, on the virtual clock, with a data folder of their own.
/// Change the settings first, then call `StartServices`.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() { Relaunch(); }

    /// Ends the run without the quit notification, as a crash does, and begins another on the same folder.
    void Relaunch(std::int64_t nowMs = kTestNowMs) {
        mEngine.reset();
        mEngine.emplace(EngineOptions{.dataFolder = mData.Path(), .virtualNowMs = nowMs});
    }

    void StartServices() {
        Instantiate("Framework/Services");
        mEngine->Step();
    }

    /// Runs a routine that lasts as long as the world does.
    static Routine Begin(Task<> task) { return World::Get().CreateNode("Routine").Run(std::move(task)); }

    /// Plays frames, letting real time pass for other threads, until the condition holds; false if it never does.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition);

    static GameSettings& Settings() { return GameSettings::Instance(); }

    TemporaryFolder mData;
    LogWatch mLog;
    DialogRecorder mSeen;
    std::optional<Engine> mEngine;
};

} // namespace paddock
