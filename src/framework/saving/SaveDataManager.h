#pragma once

#include "framework/CustomBehaviour.h"
#include "framework/MessageManager.h"

namespace paddock {

/// The autosave. Every minute, and when the game is hidden or quits, it emits MSG_SAVE_DATA and then flushes what the
/// listeners wrote. When someone else emits that route, the flush follows in the next frame.
class SaveDataManager final : public CustomBehaviour, public IMessageHandler {
public:
    void SaveGameData();
    void MessageCallbackHandler(std::string_view route, const Value& msg) override;

private:
    void Start() override;
    void Flush();

    int64_t mPendingFlush = kNoScheduler;

    DESCRIBE(SaveDataManager, CustomBehaviour)
};

} // namespace paddock
