#pragma once

#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "support/PlayedGame.h"

namespace paddock {

/// A test on a `PlayedGame` with the tutorial off. Any error in the log that the test does not take fails it.
class HubTest : public testing::Test, protected LogWatch, public PlayedGame {};

} // namespace paddock
