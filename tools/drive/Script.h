#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace paddock {
class Driver;
}

namespace paddock::drive {

/// Runs one step a line; empty lines and those that begin with '#' are passed over. The first step that fails throws
/// a `StepFailure` that gives `name` and the line.
void RunScript(Driver& driver, std::istream& steps, std::string_view name);

/// The steps and what they do, for `--help`.
std::string StepsHelp();

} // namespace paddock::drive
