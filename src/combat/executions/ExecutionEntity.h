#pragma once

#include <optional>

#include "combat/entities/Entity.h"

namespace paddock::inline Velmo::Combat {

class UnitEntity;

/// One run of something configured: a cast, an action, an action list, a behaviour. It is begun, runs at its next
/// update, and ends by destroying itself; whoever began it awaits a flag, true only if the run said it finished.
///
/// Make it (with its init data, under its parent), set `mExecutor` and any inputs, then `BeginExecute`, once.
class ExecutionEntity : public Entity {
public:
    /// Completes the flag with false if nothing completed it before.
    void OnDestroy() override;

    /// `Executing` follows at the entity's next update, so inputs set meanwhile are seen.
    virtual Flag BeginExecute();
    /// The run itself. This one does nothing.
    virtual void Executing() {}

    /// Ends a begun execution and destroys it; one never begun ignores it.
    void EndExecute();

    UnitEntity* mExecutor = nullptr;
    std::optional<FlagSource> mCompletionTask;
    /// Not running: true until `Executing` starts, and again from the end.
    bool mIsEnded = true;
    /// Begun and not yet ended.
    bool mIsInited = false;
};

} // namespace paddock::inline Velmo::Combat
