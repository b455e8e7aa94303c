#pragma once

#include "engine/scene/Component.h"

namespace paddock {

/// Makes the text on its node a number that rolls to each new value, taking a second for every thousand.
class NumberComponent final : public Component {
public:
    int GetNumber() const { return _number; }
    void SetNumber(int number);

    /// Times the roll afresh from the value now shown.
    void UpdateSpeed();

    /// Shows the number at once.
    void ForceSetNumber(int number);

    float mSpeed = 1;

private:
    void Update() override;
    void ShowValue(int value) const;

    int _number = 0;
    float mTime = 0;
    float mCurNumber = 0;
    float mCurSpeed = 0;

    DESCRIBE(NumberComponent, Component, mSpeed)
};

} // namespace paddock
