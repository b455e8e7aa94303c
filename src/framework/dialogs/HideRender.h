#pragma once

#include "framework/CustomBehaviour.h"
#include "framework/MessageManager.h"

namespace paddock {

/// Stops drawing what lies on and below its node while a full-screen dialog or one of the hub's pages covers it. The
/// nodes stay active, so whatever they do goes on.
class HideRender final : public CustomBehaviour, public IMessageHandler {
public:
    void MessageCallbackHandler(std::string_view route, const Value& msg) override;
    void CheckHideState();

    /// Shows at once, or hides once the dialog has had the time to open.
    void UpdateHideRender(bool isHide);
    void SetRender(bool isHide);

private:
    void Start() override;
    void FrameTick() override;

    bool mIsHideWhenDialogOverall = true;
    bool mIsHideWhenTabDialog = true;
    bool mIsHided = false;
    std::int64_t mDelayChangeScheduler = kNoScheduler;
    bool mIsTabDialogShow = false;
    std::vector<Ref<Component>> mSwitchedOff;

    DESCRIBE(HideRender, CustomBehaviour, mIsHideWhenDialogOverall, mIsHideWhenTabDialog)
};

} // namespace paddock
