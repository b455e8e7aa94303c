#pragma once

#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"
#include "framework/helpers/DateTime.h"

#include <map>
#include <string>

namespace paddock {

/// The small configuration that the server hands out once a run: the lottery's dates and the player group. Until it
/// has arrived the lottery is closed and the group is the one in the settings.
class NetConfigManager final : public Component, public SingleInstance<NetConfigManager> {
public:
    /// Starts loading, unless the settings switch the network off.
    void Init();
    /// Up to three attempts, a second apart; then works out the lottery window.
    Task<> LoadNetConfig();
    void UpdateLotteryActiveOpenStatus();
    void OnNetConfigLoaded() { UpdateLotteryActiveOpenStatus(); }

    /// The window's first and last day, for display.
    std::string GetLotteryActiveTime() const;
    std::string GetQQKey() const;
    std::string GetQQNum() const;

    /// As of the moment the configuration arrived; it does not follow the clock.
    bool mIsLotteryActiveOpen = false;
    DateTime mStartTime;
    DateTime mEndTime;

private:
    void Wake() override { BecomeLastingInstance(); }
    std::string Setting(const std::string& key, const std::string& fallback) const;

    /// Each value in its text form.
    std::map<std::string, std::string> mNetConfig;

    DESCRIBE(NetConfigManager, Component)
};

} // namespace paddock
