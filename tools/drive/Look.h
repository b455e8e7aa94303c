#pragma once

#include <string>

namespace paddock::drive {

/// The screen in words: what can be touched and read, where, by which target, and what looks amiss. What lies behind
/// a cover is only summed up.
std::string DescribeScreen();

} // namespace paddock::drive
