#include "services/server/StandInServer.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace paddock {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

HttpResponse Answer(const HttpRequest& request) {
    const std::string_view path = std::string_view(request.url).substr(StandInServer::kAddress.size());
    if (path == "services/loadConfig") {
        const std::string config = Assets::Get().Read("ServerConfig", ".json");
        // A slip in the file is ours to name, before the reply hides where it came from.
        const auto file = Assets::Get().Find("ServerConfig", ".json");
        static_cast<void>(ParseJson(config, file ? file->string() : "ServerConfig.json"));
        return {.status = kOk, .body = R"({"code":0,"config":)" + config + "}"};
    }
    if (path == "player/commitIssue" && request.body) {
        const std::filesystem::path& folder = Engine::Get().Options().dataFolder;
        if (folder.empty())
            throw std::runtime_error("there is no data folder to keep feedback in");
        AppendToFile(folder / StandInServer::kFeedbackFile, *request.body + "\n");
        return {.status = kOk, .body = R"({"code":0})"};
    }
    // Nobody here could post a prize, so the address is declined and kept nowhere.
    if (path == "services/commitAddress")
        return {.status = kOk, .body = R"({"code":1})"};
    return {.status = kNotFound, .error = "the embedded server does not offer this"};
}

} // namespace

Pending<HttpResponse> StandInServer::Send(HttpRequest request) {
    try {
        return Pending<HttpResponse>::Ready(Answer(request));
    } catch (const std::exception& error) {
        return Pending<HttpResponse>::Ready({.status = kServerError, .error = error.what()});
    }
}

} // namespace paddock
