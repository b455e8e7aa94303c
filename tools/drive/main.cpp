#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "drive/Driver.h"
#include "drive/ErrorTrap.h"
#include "drive/Script.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Clock.h"
#include "engine/platform/ScreenSetup.h"
#include "engine/platform/Window.h"
#include "engine/render/Shortcuts.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Input.h"
#include "framework/Constant.h"

namespace paddock::drive {
namespace {

struct Options {
    std::string dataFolder;
    std::uint64_t seed = 1;
    std::string now = "2026-01-05T04:00:00Z";
    std::string farm;
    std::string script;
    bool window = false;
    std::string shown;
};

std::int64_t ParseMoment(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0, h = 0, min = 0, s = 0;
    int length = 0;
    std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2uZ%n", &y, &m, &d, &h, &min, &s, &length);
    const year_month_day date{year(y), month(m), day(d)};
    if (length == 0 || length != std::ssize(text) || !date.ok() || h > 23 || min > 59 || s > 59)
        throw std::invalid_argument("--now takes a time such as 2026-01-05T04:00:00Z");
    return milliseconds(sys_days(date).time_since_epoch() + hours(h) + minutes(min) + seconds(s)).count();
}

/// Shows each frame in a real window, as often as the game would, so that what a window holds can be measured over
/// a scripted play, and what it shows compared with another play. The player's own input is ignored: the script
/// plays; what the window system says of the window itself is heeded, as the game heeds it.
class ShownPlay {
public:
    explicit ShownPlay(const std::string& shownFile) : mWindow(WithoutSignalHandlers("青原马场")) {
        mWindow.Show();
        if (!shownFile.empty()) {
            mShown.open(shownFile, std::ios::binary);
            if (!mShown)
                throw std::runtime_error("cannot write " + shownFile);
        }
    }

    void AfterFrame() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            mWindow.Notice(event);
        // Called after each step of the script as well as after each frame: with no frame since, a step has ended.
        const std::int64_t frame = Clock::Get().Frame();
        if (std::exchange(mLastFrame, frame) == frame || Input::IsAnythingHeld() || Input::WasPointerPressed() ||
            Input::WasPointerReleased())
            mPicturesSinceStep = 0;
        const int rate = ScreenSetup::Instance().picturesPerSecond;
        const std::int64_t picture = frame * rate / Clock::kFrameRate;
        if (rate > 0 && std::exchange(mLastPicture, picture) == picture)
            return;
        const bool isWritten =
            mShown.is_open() && (mPicturesSinceStep++ < kPicturesAfterStep || picture % kEveryPicture == 0);
        const bool isDrawn = mWindow.Present();
        if (isWritten || (mShown.is_open() && !isDrawn))
            WriteShown(isDrawn);
    }

    /// Last, the shortcuts taken and dropped: a header of all ones and the text's length, then a line for each, its
    /// name, how often it was taken and how often dropped, separated by tabs.
    ~ShownPlay() {
        if (!mShown.is_open())
            return;
        std::string text;
        const ShortcutTally& tally = ShortcutTally::Instance();
        for (std::size_t i = 0; i < tally.taken.size(); ++i)
            text += fmt::format("{}\t{}\t{}\n", NameOf(static_cast<Shortcut>(i)), tally.taken[i], tally.dropped[i]);
        const std::uint64_t header[3]{~std::uint64_t{0}, text.size(), 0};
        mShown.write(reinterpret_cast<const char*>(header), sizeof(header));
        mShown << text;
    }
    ShownPlay(const ShownPlay&) = delete;
    ShownPlay& operator=(const ShownPlay&) = delete;

    void Resize(int width, int height) { mWindow.Resize(width, height); }

private:
    /// Each picture shown: the frame's number, the width and height, and the pixels, RGBA from the top row; a width
    /// and height of 0 for a picture not drawn, as the window was covered.
    void WriteShown(bool isDrawn) {
        const Bitmap shown = isDrawn ? mWindow.Shown() : Bitmap();
        const std::uint64_t header[3]{static_cast<std::uint64_t>(Clock::Get().Frame()),
                                      static_cast<std::uint64_t>(shown.Width()),
                                      static_cast<std::uint64_t>(shown.Height())};
        mShown.write(reinterpret_cast<const char*>(header), sizeof(header));
        if (shown.Width() > 0)
            mShown.write(reinterpret_cast<const char*>(shown.Row(0)),
                         static_cast<std::streamsize>(shown.Pitch()) * shown.Height());
        mShown.flush();
    }

private:
    /// SDL would turn an interrupt into a request to quit, which the script would never read.
    static std::string WithoutSignalHandlers(std::string title) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return title;
    }

    /// The pictures written: the first so many after each input and after each step of the script, so that every
    /// screen reached, by a tap or by waiting for it, is seen coming and settling; every so many otherwise; and each
    /// one not drawn, as the window was covered.
    static constexpr int kPicturesAfterStep = 45;
    static constexpr int kEveryPicture = 10;

    Window mWindow;
    std::int64_t mLastFrame = -1;
    std::int64_t mLastPicture = -1;
    int mPicturesSinceStep = kPicturesAfterStep;
    std::ofstream mShown;
};

void Play(const Options& options, const std::filesystem::path& dataFolder, ErrorTrap& errors) {
    std::ifstream file(options.script);
    if (!options.script.empty() && !file)
        throw std::runtime_error("cannot read " + options.script);

    // The window comes first, as in the game, so that its devices find the display.
    std::optional<ShownPlay> shown;
    if (options.window)
        shown.emplace(options.shown);
    Game game({.dataFolder = dataFolder,
               .seed = options.seed,
               .virtualNowMs = ParseMoment(options.now),
               .useDevices = options.window});
    // The player record is read once the first scene loads, so a farm put in the store now is the one played.
    if (!options.farm.empty()) {
        std::ifstream farm(options.farm);
        if (!farm)
            throw std::runtime_error("cannot read " + options.farm);
        std::string record;
        std::getline(farm, record);
        PreferenceStore::Get().Set(Constant::KEY_USER_SAVE_DATA, record);
    }
    Driver driver(game.GetEngine(), [&] {
        errors.Check();
        if (shown)
            shown->AfterFrame();
    });
    if (shown)
        driver.SetWindowSizer([&](int width, int height) { shown->Resize(width, height); });
    try {
        // The first scene arrives with the first frame.
        driver.Frames(1);
        RunScript(driver, file.is_open() ? file : std::cin, file.is_open() ? options.script : "stdin");
    } catch (const StepFailure&) {
        fmt::print(stderr, "{}", driver.Look());
        throw;
    }
}

} // namespace
} // namespace paddock::drive

int main(int argc, char** argv) try {
    using namespace paddock;
    drive::Options options;
    CLI::App app("Plays Paddock with no window, on a virtual clock, as fast as it can.", "paddock-drive");
    app.add_option("--data", options.dataFolder, "The data folder (default: a fresh temporary one)")->type_name("DIR");
    app.add_option("--seed", options.seed, "Seeds the game and the monkey")->type_name("N")->capture_default_str();
    app.add_option("--now", options.now, "When the clock starts")->type_name("TIME")->capture_default_str();
    app.add_option("--farm", options.farm, "Plays this farm: a player record's text, as the step pref prints it")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    app.add_flag("--window", options.window, "Shows the play in a window, as the game draws it");
    app.add_option("--shown", options.shown,
                   "With --window, writes the pictures shown there to this file or pipe: those after each input and "
                   "step, and every tenth otherwise")
        ->type_name("FILE");
    app.add_option("SCRIPT", options.script, "The steps (default: standard input)")->check(CLI::ExistingFile);
    app.footer(drive::StepsHelp());
    CLI11_PARSE(app, argc, argv);

    Log::SetConsoleLevel(Log::Level::Warning);
    const TemporaryFolder fresh;
    drive::ErrorTrap errors;
    drive::Play(options, options.dataFolder.empty() ? fresh.Path() : std::filesystem::absolute(options.dataFolder),
                errors);
    // Quitting saves, and that may fail too.
    errors.Check();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
