#include <atomic>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"

namespace {

using namespace paddock;

constexpr std::string_view kUsage = R"(Usage: paddock-sheet OUT_DIR [TEMPLATE...]
Draws each template as the engine shows it, to OUT_DIR/<name>.png; without any, the contact sheets under Sheets/.
)";
constexpr float kSettleSeconds = 0.5f;

/// A template that brings neither a canvas nor a camera is shown on a screen canvas.
void DrawTemplate(Engine& engine, const std::string& address, const std::filesystem::path& folder) {
    const Node& original = Assets::Get().Load<Template>(address)->Root();
    Node& stage = World::Get().CreateNode("Stage");
    if (!original.GetBelow<Camera>() && !original.Get<Canvas>())
        stage.Add<Canvas>();
    Instantiate(original, &stage);
    engine.Play(kSettleSeconds);

    const std::filesystem::path file = folder / (original.Name() + ".png");
    std::filesystem::create_directories(folder);
    Screenshot(file);
    fmt::print("{}\n", file.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print(stderr, "{}", kUsage);
        return EXIT_FAILURE;
    }
    std::atomic<bool> failed = false;
    const Log::Listener listener([&](Log::Level level, std::string_view) {
        if (level == Log::Level::Error)
            failed = true;
    });

    std::vector<std::string> addresses(argv + 2, argv + argc);
    if (addresses.empty())
        addresses = Assets(Assets::InstalledRoots()).List("Sheets", ".xml");
    for (const std::string& address : addresses) {
        Engine engine({.virtualNowMs = 0});
        Guarded(address, [&] { DrawTemplate(engine, address, argv[1]); });
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
