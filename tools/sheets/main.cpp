/*
 * Draws the templates listed under Sheets, or those whose names contain a given text, one after
 * another in a single shared engine. The world is emptied between sheets, and logged errors decide
 * the exit code.
 */
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"

int main(int argc, char** argv) {
    using namespace paddock;
    std::filesystem::path folder;
    std::string only;
    float scale = 1.5f;
    CLI::App options("Draws the contact sheets, the templates under Sheets/, each to a PNG file.");
    options.add_option("folder", folder, "Where the pictures go")->required();
    options.add_option("name", only, "Draw only the sheets whose names hold this");
    options.add_option("--scale", scale, "Pixels to a design unit")->check(CLI::Range(0.1f, 4.0f));
    CLI11_PARSE(options, argc, argv);

    int errors = 0;
    const Log::Listener counter([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    Engine engine({.virtualNowMs = 0});
    for (const std::string& address : Assets::Get().List("Sheets", ".xml")) {
        // Sheets/a/b becomes b; without a slash, npos + 1 wraps to 0 and the whole address stays.
        const std::string name = address.substr(address.rfind('/') + 1);
        // An empty filter is found at position 0, so every sheet passes.
        if (name.find(only) == name.npos)
            continue;
        Guarded(address, [&] {
            constexpr float kSettlingSeconds = 0.5f;
            Instantiate(address);
            engine.Play(kSettlingSeconds);
            std::filesystem::create_directories(folder);
            Screenshot(folder / (name + ".png"), scale);
        });
        // Without this, nodes of one sheet would still be there for the next.
        World::Get().Clear();
    }
    // Reduced to 0 or 1, since a raw count of 256 would read as success where exit codes keep
    // eight bits.
    return errors > 0;
}
