#pragma once

#include <functional>

namespace paddock {

/// Shows an advert and, if it is watched, adds a place to the stable. `onAdded` runs only when there is a new place.
void BuyStablePlace(std::function<void()> onAdded);

} // namespace paddock
