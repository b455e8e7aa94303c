#pragma once

#include <functional>
#include <utility>

namespace paddock::MethodInfoHelper {

/// Calls a member function on `obj`, or a plain function with `obj` as its first argument, and drops the result.
template <class MethodInfo, class Target, class... Parameters>
void Run(MethodInfo methodInfo, Target&& obj, Parameters&&... param) {
    std::invoke(methodInfo, std::forward<Target>(obj), std::forward<Parameters>(param)...);
}

} // namespace paddock::MethodInfoHelper
