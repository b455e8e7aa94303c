#pragma once

#include <functional>

namespace paddock {

class Driver;

namespace drive {

inline constexpr float kUsualQuiet = 4;

/// Does the next thing that the tutorial or a hint hand asks for, and answers whether there was one.
bool FollowOnce(Driver& driver);

/// Follows until the tutorial is between groups and no hand has shown for `quietSeconds`, or until `enough` holds.
/// Fails if that takes longer than any tutorial could.
void Follow(Driver& driver, float quietSeconds = kUsualQuiet, const std::function<bool()>& enough = {});

} // namespace drive
} // namespace paddock
