#include "engine/net/Http.h"

#include "engine/net/CurlTransfer.h"

#include <fmt/format.h>

namespace paddock {
namespace {

constexpr size_t kMaxReplyBytes = 4 << 20;
constexpr long kMaxRedirections = 5;
constexpr int kFirstErrorStatus = 400;

size_t Collect(const char* data, size_t, size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (size > kMaxReplyBytes - body.size())
        return 0;
    body.append(data, size);
    return size;
}

HttpResponse Exchange(CurlTransfer& transfer, const HttpRequest& request) {
    HttpResponse response;
    transfer.SetList(CURLOPT_HTTPHEADER, "Content-Type: " + request.contentType);
    transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.Set(CURLOPT_MAXREDIRS, kMaxRedirections);
    transfer.Set(CURLOPT_WRITEFUNCTION, &Collect);
    transfer.Set(CURLOPT_WRITEDATA, &response.body);
    if (request.body) {
        transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        transfer.Set(CURLOPT_POSTFIELDS, request.body->data());
    }
    response.error = transfer.Run();
    response.status = transfer.Status();
    if (response.error.empty() && response.status >= kFirstErrorStatus)
        response.error = fmt::format("HTTP status {}", response.status);
    return response;
}

} // namespace

Pending<HttpResponse> HttpClient::Send(HttpRequest request) {
    auto transfer = std::make_unique<CurlTransfer>(request.url, "http,https", request.timeout);
    return Pending<HttpResponse>::InBackground([owned = std::move(transfer), request = std::move(request)]() mutable {
        const auto running = std::move(owned);
        return Exchange(*running, request);
    });
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        const bool unreserved = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                                (letter >= '0' && letter <= '9') ||
                                std::string_view("-._~").find(letter) != std::string_view::npos;
        encoded += unreserved ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<uint8_t>(letter));
    }
    return encoded;
}

} // namespace paddock
