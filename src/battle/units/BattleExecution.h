#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "battle/objects/BattleBaseObjectData.h"
#include "framework/Value.h"

namespace paddock {

/// A small program that an object runs over many frames: a visit to a building, a mood, a skill. Its owner sets
/// `mCreater` and `parameters`, calls `Init`, and goes on updating it even when it has finished.
class BattleExecution : public Object {
public:
    virtual void Init() {}

    /// Only for those that join a list of executions, not for a unit's current action.
    virtual void StartExecution();
    virtual void FinishExecution();

    /// Ends it without the callback.
    virtual void BreakExecution() { mIsFinish = true; }
    virtual void BattleUpdate(float /*time*/) {}

    /// Input from the player, such as "Click".
    virtual void ChangeKey(std::string_view /*key*/) {}

    /// Gives up waiting for that input.
    virtual void TimeOver() {}

    /// Empty when there is no such parameter.
    const Value& GetParameter(std::string_view key) const { return parameters[key]; }
    const Parameters& GetParameter() const { return parameters; }
    void SetParameter(Parameters values) { parameters = std::move(values); }

    bool mIsFinish = false;
    Ref<BattleBaseObjectData> mCreater;
    Parameters parameters;
    std::function<void()> mFinishExecutionCallback;
};

} // namespace paddock
