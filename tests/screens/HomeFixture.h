/*
 * Gives the screen tests short ways to read configuration, emit messages and check texts, rewards
 * and opened dialogs.
 */
#pragma once

#include <gmock/gmock.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/DialogRecorder.h"
#include "support/HubTest.h"

namespace paddock {

/// A `HubTest` that notes what the player is told and shown.
class HomeFixture : public HubTest {
protected:
    static int Config(std::string_view key) { return StaticDataInterface::Configs.GetIntDataById(key); }
    static void Emit(std::string_view route) { MessageManager::Instance().EmitMessage(route); }

    std::string TextOf(std::string_view target) { return GetDriver().Find(target).GetBelow<Text>()->GetText(); }
    // Counts requests recorded since the fixture was built, so a dialog that has closed again
    // still counts and one opened twice gives 2.
    int TimesOpened(std::string_view dialog) const {
        return static_cast<int>(std::ranges::count(mSeen.requests, dialog, &DialogRecorder::Request::key));
    }

    void TakeReward() { Drive("tap ShowRewardDialog/close\nwait 0.5"); }

    // Lives as long as one test, so counts start from nothing in each.
    DialogRecorder mSeen;
};

} // namespace paddock
