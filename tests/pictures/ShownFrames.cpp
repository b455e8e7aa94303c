// Plays a journey in two windows at once, one drawn with every shortcut and one drawn whole (PADDOCK_DRAW_WHOLE=1), and
// compares the pictures that the first window shows with the same frames of the second, as the window system has them:
// those after each input and each step of the script and every tenth otherwise, as `paddock-drive --shown` writes them.
// The two play the same script on the same seed and virtual clock, so they differ only in how they draw. Midway, the
// first window is covered for a while and shown again. Each journey on each renderer is a test of its own, so that
// ctest can run them side by side.

#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using paddock::VirtualDisplay;

struct Journey {
    const char* script;
    /// Starts on the farm where every mode is open.
    bool everyMode = false;
    /// Shortcuts that only this journey is asked to take and drop, of those that its renderer takes.
    std::set<std::string> alone = {};
    /// Of the shortcuts that it is asked for, the ones that it is asked only to take.
    std::set<std::string> takenOnly = {};
    /// The display's size: small, to spare the processor, but large enough that pages are drawn at more than one of
    /// their sizes.
    const char* screen = "320x574x24";
};

struct Renderer {
    const char* name;
    /// The most that a channel of a picture shown may differ from the same picture drawn whole.
    int bound;
    /// Whether an edge may fall a little to one side of where it falls drawn whole: a pixel beyond the bound is then
    /// allowed where each picture's colour lies, within the bound, among the other's at most a pixel away.
    bool mayEdgesShift;
    /// How many pixels of a picture may differ beyond that all the same.
    std::uint64_t strays;
    /// The shortcuts that its window takes, each of which the journeys must take and drop.
    std::set<std::string> shortcuts;
};

/// A picture shown: the frame's number, its size and its pixels, RGBA.
struct Shown {
    std::uint64_t frame = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// The last record: what each shortcut did, by name, taken and dropped.
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> tally;
    bool isLast = false;
};

bool ReadAll(int fd, void* into, std::size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got <= 0)
            return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

std::optional<Shown> ReadShown(int fd) {
    std::uint64_t header[3]{};
    if (!ReadAll(fd, header, sizeof(header)))
        return std::nullopt;
    Shown shown;
    if (header[0] == ~std::uint64_t{0}) {
        std::string text(header[1], '\0');
        if (!ReadAll(fd, text.data(), text.size()))
            return std::nullopt;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t first = line.find('\t');
            const std::size_t second = line.find('\t', first + 1);
            shown.tally[line.substr(0, first)] = {std::stoull(line.substr(first + 1, second - first - 1)),
                                                  std::stoull(line.substr(second + 1))};
        }
        shown.isLast = true;
        return shown;
    }
    shown.frame = header[0];
    shown.width = static_cast<int>(header[1]);
    shown.height = static_cast<int>(header[2]);
    shown.pixels.resize(header[1] * header[2] * 4);
    if (!ReadAll(fd, shown.pixels.data(), shown.pixels.size()))
        return std::nullopt;
    return shown;
}

/// Reads a play's pictures on a thread of its own, a few ahead, so that one play can be left to run while the other
/// is read.
class Reader {
public:
    explicit Reader(int fd) : mThread([this, fd] { Run(fd); }) {}
    ~Reader() { mThread.join(); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    /// The next picture, or the last record; none if the play ended without one.
    std::optional<Shown> Next() {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [&] { return !mQueue.empty() || mIsEnded; });
        if (mQueue.empty())
            return std::nullopt;
        Shown shown = std::move(mQueue.front());
        mQueue.pop_front();
        mChanged.notify_all();
        return shown;
    }

private:
    static constexpr std::size_t kAhead = 8;

    void Run(int fd) {
        for (;;) {
            std::optional<Shown> shown = ReadShown(fd);
            std::unique_lock lock(mMutex);
            if (!shown) {
                mIsEnded = true;
                mChanged.notify_all();
                return;
            }
            mChanged.wait(lock, [&] { return mQueue.size() < kAhead; });
            const bool isLast = shown->isLast;
            mQueue.push_back(std::move(*shown));
            mChanged.notify_all();
            if (isLast) {
                mIsEnded = true;
                return;
            }
        }
    }

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Shown> mQueue;
    bool mIsEnded = false;
    std::thread mThread;
};

/// Runs paddock-drive in a window on one screen of the display, writing what it shows to a pipe.
class Play {
public:
    Play(const Journey& journey, const std::string& screen, const char* renderer, bool whole, const fs::path& pipe) {
        if (mkfifo(pipe.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make " + pipe.string());
        mPid = fork();
        if (mPid == 0) {
            setenv("DISPLAY", screen.c_str(), 1);
            setenv("SDL_RENDER_DRIVER", renderer, 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (whole)
                setenv("PADDOCK_DRAW_WHOLE", "1", 1);
            else
                unsetenv("PADDOCK_DRAW_WHOLE");
            std::vector<std::string> args{PADDOCK_DRIVE, "--window", "--shown", pipe.string()};
            if (journey.everyMode) {
                for (const char* arg :
                     {"--farm", "tests/fixtures/saves/farm-every-mode.b64", "--now", "2026-01-14T08:00:00Z"})
                    args.emplace_back(arg);
            }
            args.push_back(journey.script);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            if (chdir(PADDOCK_ROOT) == 0)
                execv(argv[0], argv.data());
            _exit(127);
        }
        mFd = open(pipe.c_str(), O_RDONLY);
    }
    ~Play() {
        if (mFd >= 0)
            close(mFd);
        if (mPid > 0 && !mIsDone) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    int Fd() const { return mFd; }
    /// The exit status, once the pipe has ended.
    int Wait() {
        int status = 0;
        waitpid(mPid, &status, 0);
        mIsDone = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t mPid = -1;
    int mFd = -1;
    bool mIsDone = false;
};

/// A window over the whole of a screen, which the window system then reports as covering the game's.
class Cover {
public:
    explicit Cover(const std::string& screen) : mDisplay(XOpenDisplay(screen.c_str())) {
        if (!mDisplay)
            return;
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = BlackPixel(mDisplay, DefaultScreen(mDisplay));
        mWindow =
            XCreateWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0,
                          static_cast<unsigned>(DisplayWidth(mDisplay, DefaultScreen(mDisplay))),
                          static_cast<unsigned>(DisplayHeight(mDisplay, DefaultScreen(mDisplay))), 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(mDisplay, mWindow);
        XSync(mDisplay, False);
    }
    ~Cover() {
        if (!mDisplay)
            return;
        XDestroyWindow(mDisplay, mWindow);
        XCloseDisplay(mDisplay);
    }
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

private:
    ::Display* mDisplay;
    ::Window mWindow = 0;
};

/// A key that a display asks of every client, written as an authority file that the display and its clients both
/// read. Without it any program on the machine that names the display's number, as one does that starts a display of
/// its own on a number already taken and then opens its windows there, would put its windows over the play's.
class DisplayKey {
public:
    explicit DisplayKey(const fs::path& file) : mFile(file) {
        std::random_device source;
        std::string cookie;
        for (int i = 0; i < 16; ++i)
            cookie += static_cast<char>(source() & 0xff);
        // An entry that holds for every display of any host: family, address, display number, then the key's name and
        // its data, each a length of two bytes, most significant first, and its bytes.
        std::string entry;
        const auto add = [&entry](const std::string& field) {
            entry += static_cast<char>(field.size() >> 8);
            entry += static_cast<char>(field.size() & 0xff);
            entry += field;
        };
        constexpr unsigned char kAnyFamily[] = {0xff, 0xff};
        entry.append(reinterpret_cast<const char*>(kAnyFamily), sizeof(kAnyFamily));
        add("");
        add("");
        add("MIT-MAGIC-COOKIE-1");
        add(cookie);
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || write(fd, entry.data(), entry.size()) != static_cast<ssize_t>(entry.size()))
            throw std::runtime_error("cannot write " + file.string());
        close(fd);
    }

    const fs::path& File() const { return mFile; }

private:
    fs::path mFile;
};

/// Whether a client without the display's key can open it.
bool IsOpenWithout(const std::string& screen) {
    setenv("XAUTHORITY", "/dev/null", 1);
    // The display's refusal is expected, and would be printed.
    const int keptError = dup(STDERR_FILENO);
    if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    ::Display* display = XOpenDisplay(screen.c_str());
    if (keptError >= 0) {
        dup2(keptError, STDERR_FILENO);
        close(keptError);
    }
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

/// Writes a picture where it can be looked at, as a PPM file.
void Save(const Shown& shown, const fs::path& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return;
    std::fprintf(out, "P6\n%d %d\n255\n", shown.width, shown.height);
    for (std::size_t i = 0; i + 3 < shown.pixels.size(); i += 4)
        std::fwrite(shown.pixels.data() + i, 1, 3, out);
    std::fclose(out);
}

struct Difference {
    /// The pixels that differ at all, and by how much at most.
    std::uint64_t pixels = 0;
    int most = 0;
    /// Those beyond the bound where an edge fell a pixel to one side, where the renderer allows it.
    std::uint64_t shifted = 0;
    /// Those beyond the bound otherwise, by how much at most, and where.
    std::uint64_t beyond = 0;
    int mostBeyond = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
};

int MostApart(const std::uint8_t* p, const std::uint8_t* q) {
    int most = 0;
    for (int c = 0; c < 3; ++c)
        most = std::max(most, std::abs(p[c] - q[c]));
    return most;
}

/// Whether each channel of the pixel of `a` at x, y lies, within the bound, between the least and the most of that
/// channel in `b` at most a pixel away: as it does where an edge falls a little to one side of where it falls in `b`,
/// covering that pixel more or less.
bool IsAmongNeighbours(const Shown& a, const Shown& b, int x, int y, int bound) {
    const std::uint8_t* p = a.pixels.data() + (static_cast<std::size_t>(y) * a.width + x) * 4;
    for (int c = 0; c < 3; ++c) {
        int least = 255;
        int most = 0;
        for (int v = std::max(0, y - 1); v <= std::min(b.height - 1, y + 1); ++v)
            for (int u = std::max(0, x - 1); u <= std::min(b.width - 1, x + 1); ++u) {
                const int value = b.pixels[(static_cast<std::size_t>(v) * b.width + u) * 4 + c];
                least = std::min(least, value);
                most = std::max(most, value);
            }
        if (p[c] < least - bound || p[c] > most + bound)
            return false;
    }
    return true;
}

Difference Compare(const Shown& a, const Shown& b, const Renderer& renderer) {
    Difference difference;
    if (a.width != b.width || a.height != b.height) {
        difference.pixels = difference.beyond = ~std::uint64_t{0};
        difference.most = difference.mostBeyond = 255;
        return difference;
    }
    difference.left = a.width;
    difference.top = a.height;
    for (int y = 0; y < a.height; ++y) {
        const std::uint8_t* p = a.pixels.data() + static_cast<std::size_t>(y) * a.width * 4;
        const std::uint8_t* q = b.pixels.data() + static_cast<std::size_t>(y) * a.width * 4;
        if (std::equal(p, p + static_cast<std::size_t>(a.width) * 4, q))
            continue;
        for (int x = 0; x < a.width; ++x) {
            const int most = MostApart(p + static_cast<std::ptrdiff_t>(x) * 4, q + static_cast<std::ptrdiff_t>(x) * 4);
            if (most == 0)
                continue;
            ++difference.pixels;
            difference.most = std::max(difference.most, most);
            if (most <= renderer.bound)
                continue;
            if (renderer.mayEdgesShift && IsAmongNeighbours(a, b, x, y, renderer.bound) &&
                IsAmongNeighbours(b, a, x, y, renderer.bound)) {
                ++difference.shifted;
                continue;
            }
            ++difference.beyond;
            difference.mostBeyond = std::max(difference.mostBeyond, most);
            difference.left = std::min(difference.left, x);
            difference.right = std::max(difference.right, x);
            difference.top = std::min(difference.top, y);
            difference.bottom = std::max(difference.bottom, y);
        }
    }
    return difference;
}

constexpr std::uint64_t kCoveredAfter = 150;
constexpr int kCoveredPictures = 90;

/// A journey played on a renderer.
struct Case {
    Renderer renderer;
    Journey journey;
    /// The shortcuts that the play must take and drop.
    std::set<std::string> asked;
};

void PrintTo(const Case& played, std::ostream* out) {
    *out << played.renderer.name << ", " << played.journey.script;
}

class ShownFrames : public testing::TestWithParam<Case> {};

TEST_P(ShownFrames, AreThoseDrawnWhole) {
    const Renderer& renderer = GetParam().renderer;
    const Journey& journey = GetParam().journey;
    const fs::path folder = fs::temp_directory_path() / ("paddock-shown-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const DisplayKey key(folder / "key");
    const VirtualDisplay keptDisplay(journey.screen, key.File());
    const VirtualDisplay wholeDisplay(journey.screen, key.File());
    ASSERT_FALSE(keptDisplay.Name().empty() || wholeDisplay.Name().empty())
        << "Xvfb could not start: ./check installs it (tools/packages.txt)";
    const std::array<std::string, 2> screens{keptDisplay.Name(), wholeDisplay.Name()};
    // The plays and the cover reach the displays with the key; any other program is turned away.
    ASSERT_FALSE(IsOpenWithout(screens[0]) || IsOpenWithout(screens[1])) << "a display lets in clients without its key";
    setenv("XAUTHORITY", key.File().c_str(), 1);

    std::uint64_t compared = 0;
    std::uint64_t differing = 0;
    int most = 0;
    int reported = 0;
    std::uint64_t mostPixels = 0;
    std::uint64_t mostPixelsAt = 0;
    std::uint64_t shifted = 0;
    std::uint64_t mostShifted = 0;
    std::uint64_t mostBeyond = 0;
    std::uint64_t wrong = 0;
    Play kept(journey, screens[0], renderer.name, false, folder / "shown-a");
    Play whole(journey, screens[1], renderer.name, true, folder / "shown-b");
    std::optional<Shown> a;
    std::optional<Shown> b;
    {
        Reader keptReader(kept.Fd());
        Reader wholeReader(whole.Fd());
        a = keptReader.Next();
        b = wholeReader.Next();
        bool hasCovered = false;
        int notDrawn = 0;
        while (a && b && !a->isLast && !b->isLast) {
            if (a->width > 0 && a->frame == b->frame) {
                const Difference difference = Compare(*a, *b, renderer);
                ++compared;
                shifted += difference.shifted > 0 ? 1 : 0;
                mostShifted = std::max(mostShifted, difference.shifted);
                if (difference.pixels > 0) {
                    ++differing;
                    if (difference.pixels > mostPixels) {
                        mostPixels = difference.pixels;
                        mostPixelsAt = a->frame;
                    }
                    most = std::max(most, difference.most);
                    mostBeyond = std::max(mostBeyond, difference.beyond);
                    const bool isWrong = difference.beyond > renderer.strays;
                    wrong += isWrong ? 1 : 0;
                    if (isWrong && ++reported == 1) {
                        const fs::path stem =
                            fs::temp_directory_path() /
                            ("paddock-shown-" + std::string(renderer.name) + "-" + std::to_string(a->frame));
                        Save(*a, stem.string() + "-kept.ppm");
                        Save(*b, stem.string() + "-whole.ppm");
                        std::printf("first differing pictures: %s-{kept,whole}.ppm\n", stem.c_str());
                    }
                    if (isWrong && reported <= 20)
                        ADD_FAILURE() << "frame " << a->frame << ": " << difference.beyond
                                      << " pixels differ by more than " << renderer.bound << ", by up to "
                                      << difference.mostBeyond << ", within x " << difference.left << "-"
                                      << difference.right << ", y " << difference.top << "-" << difference.bottom;
                }
            }
            // A while in, the window that takes the shortcuts is covered for a second and a half of pictures, which it
            // does not draw, and then shown again. Not drawing, it runs ahead of the other; the frames that the other
            // draws meanwhile are passed over.
            if (!hasCovered && compared == kCoveredAfter) {
                hasCovered = true;
                const Cover cover(screens[0]);
                while (a && !a->isLast && notDrawn < kCoveredPictures) {
                    a = keptReader.Next();
                    notDrawn += a && a->width == 0 ? 1 : 0;
                }
                continue;
            }
            if (a->frame <= b->frame)
                a = keptReader.Next();
            else
                b = wholeReader.Next();
        }
        // Whatever is left of either.
        while (a && !a->isLast)
            a = keptReader.Next();
        while (b && !b->isLast)
            b = wholeReader.Next();
        EXPECT_GT(compared, kCoveredAfter);
        EXPECT_GE(notDrawn, kCoveredPictures);
    }
    EXPECT_EQ(kept.Wait(), 0);
    EXPECT_EQ(whole.Wait(), 0);
    fs::remove_all(folder);
    ASSERT_TRUE(a && b) << "a play ended without saying what its shortcuts did";
    for (const auto& [name, counts] : b->tally)
        EXPECT_EQ(counts.first, 0u) << name << " was taken while drawing whole";

    std::printf(
        "%s, %s: %llu pictures compared, %llu differing, by at most %d, %llu beyond the bound; the most pixels "
        "differing in one, "
        "%llu, at frame %llu; %llu with edges a pixel to one side, at most %llu pixels of a picture; at most %llu "
        "pixels of a picture beyond those\n",
        renderer.name, journey.script, static_cast<unsigned long long>(compared),
        static_cast<unsigned long long>(differing), most, static_cast<unsigned long long>(wrong),
        static_cast<unsigned long long>(mostPixels), static_cast<unsigned long long>(mostPixelsAt),
        static_cast<unsigned long long>(shifted), static_cast<unsigned long long>(mostShifted),
        static_cast<unsigned long long>(mostBeyond));
    for (const auto& [name, counts] : a->tally) {
        std::printf("  %-16s taken %8llu  dropped %8llu\n", name.c_str(), static_cast<unsigned long long>(counts.first),
                    static_cast<unsigned long long>(counts.second));
        if (GetParam().asked.contains(name)) {
            EXPECT_GT(counts.first, 0u) << name << " was never taken";
            if (!journey.takenOnly.contains(name))
                EXPECT_GT(counts.second, 0u) << name << " was never dropped";
        }
    }
}

const Renderer kSoftware{"software", 0, false, 0, {"kept drawing", "cover watch", "texture budget", "figure batch"}};
const Renderer kOpenGl{"opengl",
                       // A triangle drawn from a piece of a page reads the same texels as from the whole page, but at
                       // places worked out from other texture coordinates, and the renderer's filter rounds its
                       // weights from those: where a piece is held, edges of art drawn at the page's own size differ
                       // by one level now and then (measured: 42 of 10,284 pictures, in at most 98 pixels of one;
                       // none with pieces given up). A wrong picture differs by far more.
                       1,
                       false,
                       0,
                       // Mesa on X11 keeps the picture in the window's back buffer, not in a texture.
                       {"kept drawing", "changed areas", "kept underlay", "partial present", "cover watch",
                        "texture budget", "smaller copies", "largest let go", "pieces", "figure batch"}};
// Where the output does not keep what was drawn, as on OpenGL ES, the picture is kept in a texture. Drawn there, an
// edge covers the pixels along it a little more or less than drawn in the window, the more so along a row: the same
// pictures differ whether the texture takes only the changed areas or the whole list each frame (measured on the
// farm's journey: 114 of 1,306 pictures, up to 86 pixels of a picture and 226 levels, either way). On the ladder's
// journey 8 of 730 pictures differ, each by at most one pixel that lies outside the range of the other picture's
// pixels round it; a stale area or a look that forgot an input differs in hundreds.
const Renderer kOpenGlEs{"opengles2",
                         1,
                         true,
                         4,
                         {"kept drawing", "changed areas", "kept picture", "cover watch", "texture budget",
                          "smaller copies", "largest let go", "figure batch"}};

/// The journeys, which between them reach every screen of the farm and of the racetrack's modes: the farm's pages and
/// cards (with a long name typed), the ladder from its search to a race and its reward, a dodge game to its end card
/// and the sprint to its pause, the other modes as far as their own screens, and a new player's opening lessons.
/// Only the farm's makes the window smaller for long enough that pages let go of their largest copies, and larger
/// again; and only it plays in a window large enough that a page is drawn at its own size in a few places, kept there
/// in a piece, and later over so much of it that the page is copied whole at its own size and the piece given up. Its
/// few figures drawn flat stay in the batch where they lay, so there it is only asked to take that shortcut.
const Journey kFarm{"tests/pictures/farm.drive", true, {"largest let go", "pieces"}, {"figure batch"}, "480x860x24"};
const Journey kLadder{"tests/journeys/modes/ladder.drive", true};
const Journey kAdventures{"tests/journeys/modes/adventures.drive", true};
const Journey kModes{"tests/pictures/modes.drive", true};
const Journey kTutorial{"tests/pictures/tutorial.drive"};

Case CaseOf(const Renderer& renderer, const Journey& journey) {
    Case played{renderer, journey, renderer.shortcuts};
    for (const Journey& other : {kFarm, kLadder, kAdventures, kModes, kTutorial}) {
        for (const std::string& name : other.alone)
            if (!journey.alone.contains(name))
                played.asked.erase(name);
    }
    return played;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Renderer& renderer : {kSoftware, kOpenGl})
        for (const Journey& journey : {kFarm, kLadder, kAdventures, kModes, kTutorial})
            cases.push_back(CaseOf(renderer, journey));
    // The kept picture's own paths, taken and dropped, busy through the race and unchanged on the screens that stand
    // still: one journey, for the time that the others would take.
    cases.push_back(CaseOf(kOpenGlEs, kLadder));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Renderers, ShownFrames, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.renderer.name) + "_" +
                                    fs::path(info.param.journey.script).stem().string();
                         });

} // namespace
