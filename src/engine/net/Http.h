#pragma once

#include "engine/net/Pending.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace paddock {

struct HttpRequest {
    std::string url;
    std::string contentType;
    /// A request with a body is a POST, one without a GET.
    std::optional<std::string> body;
    std::chrono::milliseconds timeout{};
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty when the transfer worked and the status is below 400.
    std::string error;
};

/// Something that answers HTTP requests without making the caller wait.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual Pending<HttpResponse> Send(HttpRequest request) = 0;
};

/// The real network. Speaks http and https only, and checks certificates.
class HttpClient final : public HttpTransport {
public:
    Pending<HttpResponse> Send(HttpRequest request) override;
};

/// Makes any text safe to stand as one value in a link.
std::string PercentEncode(std::string_view text);

} // namespace paddock
