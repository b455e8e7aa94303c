#pragma once

#include "engine/storage/Json.h"
#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"

namespace paddock {

struct HttpRequest;

/// Exchanges JSON with the game server. Each request ends in exactly one of its two callbacks, on the main thread and
/// never inside the call; either may be empty. Bodies hold personal details, so only addresses and statuses are logged.
class NetManager final : public CustomBehaviour, public SingleInstance<NetManager> {
public:
    /// Receives null for an empty reply.
    using Success = std::function<void(const Json& reply)>;
    using Failure = std::function<void(const std::string& error)>;

    /// In seconds, for every request.
    static inline int Timeout = 10;

    /// A reply that is JSON but no object counts as a failure.
    void Post(const std::string& address, const Json& body, Success success, Failure failure);
    void Get(const std::string& address, Success success, Failure failure);

private:
    void Wake() override { BecomeLastingInstance(); }
    Task<> _Post(const std::string& address, const Json& body, Success success, Failure failure);
    Task<> _Get(const std::string& address, Success success, Failure failure);
    Task<> Exchange(HttpRequest request, Success success, Failure failure);

    DESCRIBE(NetManager, CustomBehaviour)
};

} // namespace paddock
