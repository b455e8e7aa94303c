#pragma once

#include <utility>

#include "model/Command.h"

namespace paddock {

/// A command's callback that hands its results to `then` on success. A refusal has already told the player why.
template <class Then>
auto IfDone(Then then) {
    return [then = std::move(then)](int code, const auto&... results) {
        if (code == ResultCode::kDone)
            then(results...);
    };
}

} // namespace paddock
