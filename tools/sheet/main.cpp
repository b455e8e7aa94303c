/*
 * Draws each requested template in an engine of its own and saves the picture as a PNG in the
 * given folder, printing its path. The main function gathers the addresses, then hands them one by
 * one to the drawing function through a guard. Errors reach the exit code through a log listener,
 * not through return values.
 */
#include <atomic>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace {

using namespace paddock;

constexpr float kSettleSeconds = 0.5f;

/// A template that brings neither a canvas nor a camera is shown on a screen canvas.
void DrawTemplate(Engine& engine, const std::string& address, const std::filesystem::path& folder, float scale) {
    // Held by reference and only read; what gets drawn is the instance made under the stage.
    const Node& original = Assets::Get().Load<Template>(address)->Root();
    Node& stage = World::Get().CreateNode("Stage");
    if (!original.GetBelow<Camera>() && !original.Get<Canvas>())
        stage.Add<Canvas>();
    Instantiate(original, &stage);
    engine.Play(kSettleSeconds);

    // Named after the template's root node, not its address: a root called Foo gives Foo.png.
    const std::filesystem::path file = folder / (original.Name() + ".png");
    std::filesystem::create_directories(folder);
    Screenshot(file, scale);
    fmt::print("{}\n", file.string());
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::vector<std::string> addresses;
    float scale = 1;
    CLI::App options("Draws templates as the engine shows them, each to a PNG file.");
    options.add_option("folder", folder, "Where the pictures go")->required();
    options.add_option("templates", addresses, "Their addresses; without any, the contact sheets under Sheets/");
    options.add_option("--scale", scale, "Pixels to a design unit")->check(CLI::Range(0.1f, 4.0f));
    CLI11_PARSE(options, argc, argv);

    std::atomic<bool> failed = false;
    // Lives outside the loop, so it also hears errors logged while an engine is built or torn
    // down.
    const Log::Listener listener([&](Log::Level level, std::string_view) {
        if (level == Log::Level::Error)
            failed = true;
    });

    // No engine has been made yet, so a temporary Assets does the listing.
    if (addresses.empty())
        addresses = Assets(Assets::InstalledRoots()).List("Sheets", ".xml");
    for (const std::string& address : addresses) {
        Engine engine({.virtualNowMs = 0});
        Guarded(address, [&] { DrawTemplate(engine, address, folder, scale); });
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
