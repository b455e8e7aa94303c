#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Facility.h"
#include "framework/Value.h"

namespace paddock {

/// Notes everything that is asked of `DialogManager` for as long as it lives, whether or not there is a scene to show
/// it. This is how to see what a rule told the player.
class DialogRecorder final : public Facility<DialogRecorder> {
public:
    struct Box {
        std::string text;
        std::function<void()> ok;
        std::function<void()> cancel;
    };

    struct Request {
        std::string key;
        Parameters parameters;
    };

    /// Empty when there has been none.
    std::string LastTip() const { return tips.empty() ? std::string() : tips.back(); }

    std::vector<std::string> tips;
    std::vector<Box> boxes;
    std::vector<Request> requests;
};

} // namespace paddock
