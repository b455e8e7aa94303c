#pragma once

namespace paddock {

/// Manes and tails are drawn in this many styles, numbered from 1: a species' `Horsehair` and a horse's `hairIndex`
/// and `tailIndex` pick one.
inline constexpr int kHairStyles = 9;

} // namespace paddock
