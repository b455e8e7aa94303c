#pragma once

#include "framework/CustomBehaviour.h"

namespace paddock {

/// Moves a rectangle's bottom and top edges up by so much each.
void MoveEdges(Node& node, float bottom, float top);

/// Pulls a full-screen panel clear of a notch in the screen.
class SafeAreaFitter final : public CustomBehaviour {
public:
    /// Where there is a notch, every call moves the edges further in.
    void UpdateSafeArea();
    static bool IsNotch();

private:
    void Start() override;

    /// Some devices report their notch late; this asks again after a second.
    bool mDelayCheck = false;

    DESCRIBE(SafeAreaFitter, CustomBehaviour, mDelayCheck)
};

} // namespace paddock
