/*
 * Carries JSON requests over HTTP, or to StandInServer when the address starts with its prefix.
 * Post and Get start a coroutine that builds the request, waits frame by frame in Exchange for the
 * transfer, and hands the parsed reply or an error text to one callback.
 */
#include "services/server/NetManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "services/Notify.h"
#include "services/server/StandInServer.h"

#include <nlohmann/json.hpp>

namespace paddock {
namespace {

Pending<HttpResponse> Send(HttpRequest request) {
    request.timeout = std::chrono::seconds(NetManager::Timeout);
    StandInServer standIn;
    HttpClient network;
    // Both transports are locals that end with this call, so the Pending they return must not
    // depend on them.
    HttpTransport& transport =
        request.url.starts_with(StandInServer::kAddress) ? static_cast<HttpTransport&>(standIn) : network;
    return transport.Send(std::move(request));
}

/// Throws with a text that quotes nothing of the reply.
Json ReadReply(const HttpResponse& response, bool mustBeObject) {
    if (!response.error.empty())
        throw std::runtime_error(response.error);
    // An empty body becomes null before the parser sees it, and null passes the object check
    // below.
    if (Trim(response.body).empty())
        return nullptr;
    Json reply = ParseJson(response.body);
    if (mustBeObject && !reply.is_object() && !reply.is_null())
        throw std::runtime_error("the reply is not a JSON object");
    return reply;
}

} // namespace

REGISTER_CLASS(NetManager)

void NetManager::Post(const std::string& address, const Json& body, Success success, Failure failure) {
    Run(_Post(address, body, std::move(success), std::move(failure)));
}

void NetManager::Get(const std::string& address, Success success, Failure failure) {
    Run(_Get(address, std::move(success), std::move(failure)));
}

// Not a coroutine itself: it copies address and body into the request before Exchange first
// suspends, so the caller's references need not outlive the call.
Task<> NetManager::_Post(const std::string& address, const Json& body, Success success, Failure failure) {
    Log::Info("请求地址:{}", address);
    HttpRequest request{.url = address, .contentType = "application/json;charset=utf-8", .body = CompactText(body)};
    return Exchange(std::move(request), std::move(success), std::move(failure));
}

Task<> NetManager::_Get(const std::string& address, Success success, Failure failure) {
    return Exchange({.url = address, .contentType = "application/json"}, std::move(success), std::move(failure));
}

Task<> NetManager::Exchange(HttpRequest request, Success success, Failure failure) {
    const bool isPost = request.body.has_value();
    // Sends a copy, as the url is still needed for the log lines below.
    Pending<HttpResponse> transfer = Send(request);
    // Waits a frame before the first look, so even a StandInServer reply that is ready at once
    // cannot call back from inside Post or Get.
    do {
        co_await NextFrame();
    } while (!transfer.IsReady());

    Json reply;
    try {
        const HttpResponse response = transfer.Take();
        if (isPost && response.error.empty())
            Log::Info("返回数据：{} {}", request.url, response.status);
        reply = ReadReply(response, isPost);
    } catch (const std::exception& error) {
        Log::Error("{}\n{}", error.what(), request.url);
        Notify(failure, error.what());
        co_return;
    }
    if (reply.is_null())
        Log::Warning("数据为空");
    // Outside the try, so an exception from the success callback does not set off the failure
    // callback as well.
    Notify(success, reply);
}

} // namespace paddock
