/*
 * Runs one of two commands: bringing a baked folder up to date with a content folder, or drawing
 * the sprites of some sheets into one PNG. A bake first compares a survey of the baker, the
 * sources and the results with the one its last success left behind, and stops there if they
 * agree. Otherwise it plans, bakes, reports and leaves a new survey. Bad input is thrown as an
 * exception, which main turns into an error line and a failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "bake/Atlas.h"
#include "bake/Files.h"
#include "bake/Oven.h"
#include "bake/Parallel.h"
#include "bake/Sheet.h"

namespace {

using namespace paddock::bake;

constexpr std::string_view kUsage = R"(Usage: paddock-bake CONTENT_DIR BAKED_DIR     bake what has changed
       paddock-bake --sheet SHEET.svg... OUT.png   draw sheets' sprites side by side
PADDOCK_BAKE_CACHE may name a folder in which several builds share their results.
It runs as many threads as the -j of the make or ninja that runs it, else CMAKE_BUILD_PARALLEL_LEVEL, else one a core.
)";

/// Each file's name, size and time. While these stay the same there is no need even to read the content.
std::string Survey(const std::vector<Path>& files) {
    std::string survey;
    for (const Path& file : files)
        survey +=
            fmt::format("{} {} {}\n", file.string(), file_size(file), last_write_time(file).time_since_epoch().count());
    return survey;
}

int BakeContent(const Path& content, const Path& baked) {
    if (!std::filesystem::is_directory(content)) {
        throw BakeError(content.string() + ": is not a folder");
    }
    const Path stamp = baked / "survey.txt";
    // The running program counts as a source, so a rebuilt baker gets past the shortcut below.
    // This is taken before baking: a source edited meanwhile differs from what the stamp records,
    // and the next run bakes again.
    const std::string sources = Survey({"/proc/self/exe"}) + Survey(FindFiles(content));
    const auto surveyAll = [&] {
        std::vector<Path> results = FindFiles(baked);
        // The stamp cannot record its own size and time, since writing it changes them.
        std::erase(results, stamp);
        return sources + Survey(results);
    };
    if (exists(stamp) && ReadFile(stamp) == surveyAll())
        return EXIT_SUCCESS;

    // The baker is one of the build's jobs, so it spends no more threads than the build was given.
    LimitJobs(BuildJobCount());
    const char* cache = std::getenv("PADDOCK_BAKE_CACHE");
    const Outcome outcome = Bake(MakePlan(content), baked, cache != nullptr ? cache : "");
    for (const std::string& error : outcome.errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    if (outcome.made + outcome.fromCache > 0) {
        fmt::print("Baked {}, {} from the cache, {} unchanged\n", outcome.made, outcome.fromCache, outcome.unchanged);
    }
    // With errors the stamp stays as it was, so the next run does not take this bake for a
    // finished one.
    if (!outcome.errors.empty())
        return EXIT_FAILURE;
    WriteFile(stamp, surveyAll());
    return EXIT_SUCCESS;
}

Path ContentFolderOf(const Path& sheet) {
    // The nearest art folder counts: /game/art/Scene/a.svg gives /game. The root is its own
    // parent, so the loop has to end there by its condition.
    for (Path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "art") {
            return folder.parent_path();
        }
    }
    throw BakeError(sheet.string() + ": is not under an art folder");
}

int PreviewSheets(const std::vector<Path>& sheets, const Path& picture) {
    if (picture.extension() != ".png") {
        throw BakeError(picture.string() + ": the last argument names the PNG file to write");
    }
    std::vector<SpriteDrawing> sprites;
    for (const Path& given : sheets) {
        // The walk up to the art folder needs the full path, with no ".." left in it to be taken
        // for a folder.
        const Path sheet = std::filesystem::absolute(given).lexically_normal();
        std::ranges::move(SheetReader(ContentFolderOf(sheet)).Read(sheet), std::back_inserter(sprites));
    }
    DrawPreview(sprites).SavePng(picture);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Path> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() >= 3 && arguments[0] == "--sheet") {
            return PreviewSheets({arguments.begin() + 1, arguments.end() - 1}, arguments.back());
        }
        if (arguments.size() == 2 && !arguments[0].string().starts_with("--")) {
            return BakeContent(arguments[0], arguments[1]);
        }
        fmt::print(stderr, "{}", kUsage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
