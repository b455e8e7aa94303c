#pragma once

#include <limits>

#include "engine/ui/Pointer.h"

namespace paddock {

/// What has just come to the top of the screen, a dialog on its way in or one that the dialog above it has just left
/// uncovered, takes no press for a moment. So a hurried double or triple click does one thing, instead of going on to
/// whatever the first click brought up or laid bare.
class Settling : public PressGate {
public:
    static constexpr double kSeconds = 0.6;

    /// Something on top has gone, so whatever lay beneath it is new to the top.
    static void Uncovered();

    bool AdmitsPress() const override;

    /// It has just come to the top.
    void Arrived();

protected:
    Settling() = default;
    ~Settling() override = default;

private:
    double mArrivedAt = -std::numeric_limits<double>::infinity();
};

} // namespace paddock
