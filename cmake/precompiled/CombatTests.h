// The combat framework's tests': its own header and the test libraries, so that a change to the model rebuilds none
// of them.
#include "Combat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
