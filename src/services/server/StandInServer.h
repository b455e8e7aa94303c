#pragma once

#include "engine/net/Http.h"

#include <string_view>

namespace paddock {

/// Plays the game server on a machine that has none: hands out the configuration in content/settings/ServerConfig.json,
/// appends feedback to a file in the data folder and refuses everything else.
class StandInServer final : public HttpTransport {
public:
    /// The value of the HttpUrl setting that selects it.
    static constexpr std::string_view kAddress = "embedded://server/";
    static constexpr std::string_view kFeedbackFile = "feedback.jsonl";

    Pending<HttpResponse> Send(HttpRequest request) override;
};

} // namespace paddock
