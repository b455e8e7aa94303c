/*
 * Renders ABC scores to Ogg files by way of outside programs: abc2midi makes MIDI, fluidsynth
 * plays it, and sox applies effects and encodes. Between the two sox runs the samples are in
 * memory as interleaved stereo floats, where they are looped or trimmed and then brought to the
 * wanted peak. PlanSounds only reads the scores and queues jobs; the programs run when a job does.
 */
#include "bake/Sounds.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "bake/Files.h"
#include "bake/Values.h"

namespace paddock::bake {
namespace {

// Part of every job's inputs; change it when this code starts to give other results for the same
// score, or cached sounds stay as they were.
constexpr std::string_view kRevision = "sound 1";
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr size_t kRate = 44100;
constexpr size_t kChannels = 2;
// A factor of 0.004 is about 48 dB down.
constexpr float kSilence = 0.004f; // of the peak
constexpr double kLongestFade = 0.25;

using Words = std::vector<std::string>;
using Samples = std::vector<float>;

/// A score and what its comment lines ask of the baker.
struct Score {
    Path file;
    double peak = -6;
    // Seconds; zero means an effect, which is trimmed instead of looped.
    double loop = 0;
    // Seconds; zero sets no limit.
    double length = 0;
    double room = 0.3;
    Words effects;
};

// Lines with any other first word are skipped, as they belong to the score. A setting given twice
// keeps its last value, while %sox lines add up in order.
Score ReadScore(const Path& file, const std::string& text) {
    Score score;
    score.file = file;
    const std::map<std::string, double*> settings{
        {"%peak", &score.peak}, {"%loop", &score.loop}, {"%length", &score.length}, {"%room", &score.room}};
    size_t begin = 0;
    for (int line = 1; begin < text.size(); ++line) {
        // Without a final newline, find gives npos and the minimum ends the line at the end of the
        // text.
        const size_t end = std::min(text.size(), text.find('\n', begin));
        const Words words = SplitWords(std::string_view(text).substr(begin, end - begin));
        begin = end + 1;
        if (words.empty()) {
            continue;
        }
        if (words[0] == "%sox") {
            score.effects.insert(score.effects.end(), words.begin() + 1, words.end());
        } else if (const auto setting = settings.find(words[0]); setting != settings.end()) {
            const auto value = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
            // The sign must be negative for %peak and not negative for the rest, so "%peak 0"
            // fails and "%loop 0" passes.
            if (!value || (*value < 0) != (words[0] == "%peak")) {
                throw BakeError(fmt::format("{}:{}: {} needs one number, below zero for %peak only", file.string(),
                                            line, words[0]));
            }
            *setting->second = *value;
        }
    }
    return score;
}

/// Runs a program, without a shell, and answers what it printed.
std::string Run(const Score& score, Words command, const Path& scratch) {
    const Path log = scratch / "log.txt";
    // These point into the strings of `command`, which is taken by value and must stay unchanged
    // until the program has been started.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the open, so that errors land in the same log as output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number itself and does not set errno.
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        throw BakeError(fmt::format("{}: cannot run {}: {}", score.file.string(), command[0], std::strerror(failure)));
    }
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw BakeError(fmt::format("{}: {} failed: {}", score.file.string(), command[0], ReadFile(log)));
    }
    return ReadFile(log);
}

// Raw samples have no header, so sox must be told their format before each such file name, for
// input and output alike.
Words RawFile(const Path& file) {
    return {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(kChannels), file.string()};
}

Words Join(std::initializer_list<Words> parts) {
    Words all;
    for (const Words& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Samples Perform(const Score& score, const Path& scratch) {
    const Path midi = scratch / "score.mid";
    const Path played = scratch / "played.raw";
    const Path treated = scratch / "treated.raw";
    // abc2midi reports a wrong note or a short bar, with its line, and still succeeds. It also warns of voices that
    // end at different times, which is a fault only in a loop.
    const std::string remarks = Run(score, {"abc2midi", score.file.string(), "-o", midi.string()}, scratch);
    if (remarks.find("Error") != std::string::npos ||
        (score.loop > 0 && remarks.find("Warning") != std::string::npos)) {
        throw BakeError(score.file.string() + ": " + remarks);
    }
    // The synthesizer's own reverb and chorus are off (-R0, -C0); the room is added by sox below.
    Run(score,
        {"fluidsynth", "-niq", "-C0", "-g0.3", "-Traw", "-Ofloat", fmt::format("-r{}", kRate), "-o",
         "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-R0", "-F", played.string(), kSoundFont,
         midi.string()},
        scratch);
    // Two seconds of silence are appended first, so that the reverberation has time to ring out. A
    // room of 0.3 becomes 30 on sox's scale of 0 to 100.
    const Words room{"pad", "0", "2", "reverb", fmt::format("{}", std::lround(score.room * 100))};
    // -R makes sox repeat its random numbers, so equal input gives equal output. The score's
    // effects come before the room.
    Run(score, Join({{"sox", "-R"}, RawFile(played), RawFile(treated), score.effects, score.room > 0 ? room : Words{}}),
        scratch);

    const std::string bytes = ReadFile(treated);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Rounds to whole frames before counting channels, so the result is always even: 0.25 seconds is
// 11025 frames, or 22050 samples.
size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kRate)) * kChannels;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// The remainder folds a tail of any length back, even one longer than the loop. `length` is a
// whole number of frames, so left stays on left. A recording that is too short is filled up with
// silence.
void CloseLoop(Samples& samples, double seconds) {
    const size_t length = SampleCount(seconds);
    for (size_t index = length; index < samples.size(); ++index) {
        samples[index % length] += samples[index];
    }
    samples.resize(length);
}

/// Cuts the silence from both ends, so that an effect answers at once and frees its player early.
void TrimEffect(Samples& samples, double longest) {
    // The comparison is strict, so in pure silence nothing is heard and the effect ends up empty,
    // which BakeScore reports.
    const float quiet = Peak(samples) * kSilence;
    const auto isHeard = [&](float sample) { return std::abs(sample) > quiet; };
    const auto wholeFrames = [](ptrdiff_t count) { return static_cast<size_t>(count) / kChannels * kChannels; };
    samples.resize(wholeFrames(samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isHeard)));
    // Rounded down to a frame: 7 quiet samples cut only 6, or left and right would swap.
    const size_t lead = wholeFrames(std::ranges::find_if(samples, isHeard) - samples.begin());
    samples.erase(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(lead));
    if (longest > 0) {
        samples.resize(std::min(samples.size(), SampleCount(longest)));
    }
    // At most a third of the effect fades. At 0.4 seconds that is 35280 / 3 = 11760 samples, below
    // the limit of 22050.
    const size_t fade = std::min(samples.size() / 3, SampleCount(kLongestFade));
    for (size_t index = 0; index < fade; ++index) {
        samples[samples.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
    }
}

void BakeScore(const Score& score, const Path& target) {
    // The files inside have fixed names, so jobs that run at once must not share a folder.
    const ScratchFolder scratch;
    Samples samples = Perform(score, scratch.Get());
    if (score.loop > 0) {
        CloseLoop(samples, score.loop);
    } else {
        TrimEffect(samples, score.length);
    }
    // Measured after looping or trimming, since a tail mixed into the start can raise the peak.
    // The check below also keeps the gain from dividing by zero.
    const float peak = Peak(samples);
    if (peak < 1e-4f) {
        throw BakeError(score.file.string() + ": plays nothing");
    }
    // Decibels to a factor: -6 gives about 0.501, so a peak of 0.25 needs a gain of about 2.
    const float gain = std::pow(10.0f, static_cast<float>(score.peak) / 20) / peak;
    for (float& sample : samples) {
        sample *= gain;
    }

    const Path levelled = scratch.Get() / "levelled.raw";
    WriteFile(levelled, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    std::filesystem::create_directories(target.parent_path());
    Run(score, Join({{"sox", "-R"}, RawFile(levelled), {"-C", "5", target.string()}}), scratch.Get());
}

} // namespace

void PlanSounds(Plan& plan) {
    for (const Path& file : FindFiles(plan.content / "sounds", ".abc")) {
        plan.Try([&] {
            const std::string text = ReadFile(file);
            const Path target = Path("sounds") / file.filename().replace_extension(".ogg");
            // ReadScore runs now, inside Try, so a bad setting is reported while planning and adds
            // no job.
            plan.jobs.push_back(
                {target.generic_string(), std::string(kRevision) + text,
                 [score = ReadScore(file, text), target](const Path& folder) { BakeScore(score, folder / target); }});
        });
    }
}

} // namespace paddock::bake
