#pragma once

#include <memory>
#include <string>

#include <muParser.h>

/// Parses arithmetic expressions with one shared parser.
namespace paddock::ExpressionHelper {

/// Define variables and functions on it, or assign another parser to it.
mu::Parser& SharedParser();

/// The parsed expression, whose `Eval()` gives its value; null, after logging why, when the text is not one.
std::unique_ptr<mu::Parser> TryEvaluate(const std::string& expression);

} // namespace paddock::ExpressionHelper
