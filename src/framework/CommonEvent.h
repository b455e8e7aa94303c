#pragma once

#include "framework/CustomBehaviour.h"

namespace paddock {

/// Announces on the bus that the game has come to the front, gone to the background, or is closing.
class CommonEvent final : public CustomBehaviour {
private:
    void Start() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    DESCRIBE(CommonEvent, CustomBehaviour)
};

} // namespace paddock
