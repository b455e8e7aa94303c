#pragma once

namespace paddock {
class Driver;
}

namespace paddock::drive {

/// Makes so many random taps, holds and drags, the same ones for the same seed and game. It fails when nothing at all
/// can be touched for a minute and a half.
void RunMonkey(Driver& driver, int gestures);

} // namespace paddock::drive
