#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/DialogRecorder.h"
#include "framework/settings/GameSettings.h"
#include "services/time/WorldTimeManager.h"
#include "support/HubTest.h"

namespace paddock {

/// The base of the screens' tests: a `HubTest` that notes what the player is told, and reads what is on the screen.
class ScreenFixture : public HubTest {
protected:
    static constexpr int kHour = 60 * 60;
    static constexpr int kDay = 24 * kHour;

    static int Config(std::string_view key) { return StaticDataInterface::Configs.GetIntDataById(key); }

    static void Emit(std::string_view route) { MessageManager::Instance().EmitMessage(route); }

    /// From now on no time server answers, so the world's time is not trusted.
    static void LoseTheWorldTime() {
        GameSettings::Instance().NTP_CHECK_ENABLE = true;
        GameSettings::Instance().NTP_SERVER_URL_LIST.clear();
        World::Get().CreateNode("UncheckedTime").Add<WorldTimeManager>();
    }

    void Open(const char* key, Parameters parameters = {}) {
        DialogManager::CreateDialog(key, std::move(parameters));
        Drive("wait 1");
    }

    bool Sees(std::string_view target) { return GetDriver().Sees(target); }

    /// The first text at or below the target, as it is read: without its markup.
    std::string TextOf(std::string_view target) { return GetDriver().Find(target).GetBelow<Text>()->PlainText(); }

    /// The tip that a tap brings, or "" when it brings none.
    std::string TipAfter(std::string_view target) {
        mSeen.tips.clear();
        GetDriver().Tap(target);
        return mSeen.LastTip();
    }

    int TimesOpened(std::string_view dialog) const {
        return static_cast<int>(std::ranges::count(mSeen.requests, dialog, &DialogRecorder::Request::key));
    }

    void TakeReward() { Drive("tap ShowRewardDialog/close\nwait 0.5"); }

    DialogRecorder mSeen;
};

} // namespace paddock
