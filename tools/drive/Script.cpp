/*
 * Turns the text of a play script into calls on a Driver. The Runner reads the stream, keeps the
 * bodies of define blocks, and hands plain steps to RunStep, which finds the line's first word in
 * kSteps and lets that entry take its own words from an Arguments. Words of the wrong kind or
 * number are thrown as Misuse and leave RunStep as a StepFailure that quotes the usage; the Runner
 * then puts the script's name and line in front. StepsHelp prints the same table, so a step's
 * usage serves lookup, help and error alike.
 */
#include "drive/Script.h"

#include <cstdio>
#include <istream>
#include <map>
#include <vector>

#include "drive/Driver.h"
#include "drive/Follow.h"
#include "drive/Monkey.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeOf.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/settings/GameSettings.h"

namespace paddock::drive {
namespace {

/// The words after a step's name are not what it takes.
struct Misuse {};

bool IsNumber(std::string_view word) {
    return ParseNumber<double>(word).has_value();
}

/// What follows a step's name. Numbers are taken from its end, and what is left is one text.
class Arguments {
public:
    // The rest is kept trimmed, so an empty view means that no words are left, and the last word
    // ends where the view does. It is a view only: the line it was cut from must outlive it.
    explicit Arguments(std::string_view text) : mRest(Trim(text)) {}

    size_t Count() const { return Words(mRest).size(); }
    bool AreAllNumbers() const { return std::ranges::all_of(Words(mRest), IsNumber); }
    bool EndsInNumber() const { return !mRest.empty() && IsNumber(Words(mRest).back()); }

    double TakeNumber() {
        if (!EndsInNumber())
            throw Misuse();
        const std::string_view last = Words(mRest).back();
        // Cutting by the last word's length works because nothing follows it: "300 400 1.5" gives
        // 1.5 and leaves "300 400".
        mRest = Trim(mRest.substr(0, mRest.size() - last.size()));
        const double number = *ParseNumber<double>(last);
        return std::isfinite(number) ? number : throw Misuse();
    }

    float TakeFloat() { return static_cast<float>(TakeNumber()); }

    Vec2 TakePoint() {
        // In "X Y" the y stands last, so it has to be taken before the x.
        const float y = TakeFloat();
        return {TakeFloat(), y};
    }

    /// Quotes round it are dropped.
    std::string_view TakeText() {
        // Takes all that is left, so RunStep finds no words over. A lone quote is kept as it is,
        // and a pair with nothing between gives an empty text without Misuse.
        const std::string_view text = std::exchange(mRest, {});
        if (text.empty())
            throw Misuse();
        return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2)
                                                                                : text;
    }

private:
    std::string_view mRest;
};

void Print(std::string_view text) {
    fmt::print("{}", text);
    std::fflush(stdout);
}

void Tap(Driver& driver, Arguments& arguments) {
    // Exactly two bare numbers make a point. Quotes round them stick to the words, which then are
    // no numbers, so a text that reads 12 34 can still be tapped.
    if (arguments.Count() == 2 && arguments.AreAllNumbers())
        driver.TapAt(arguments.TakePoint());
    else
        driver.Tap(arguments.TakeText());
}

void Hold(Driver& driver, Arguments& arguments) {
    // The seconds stand last and must go first: of "540 960 2" two numbers remain, a point, while
    // "Play 2" leaves a target.
    const float seconds = arguments.TakeFloat();
    if (arguments.Count() == 2 && arguments.AreAllNumbers())
        driver.HoldAt(arguments.TakePoint(), seconds);
    else
        driver.Hold(arguments.TakeText(), seconds);
}

void Drag(Driver& driver, Arguments& arguments) {
    // The end is taken in a statement of its own, because the order in which a call's arguments
    // are evaluated is not fixed.
    const float seconds = arguments.TakeFloat();
    const Vec2 to = arguments.TakePoint();
    driver.Drag(arguments.TakePoint(), to, seconds);
}

void PressKey(Driver& driver, Arguments& arguments) {
    const float seconds = arguments.Count() > 1 && arguments.EndsInNumber() ? arguments.TakeFloat() : 0;
    const std::string name = ToLower(arguments.TakeText());
    Key key = Key::Back;
    if (name != "escape")
        TypeOf<Key>().Parse(&key, name);
    driver.Press(key, seconds);
}

void Until(Driver& driver, Arguments& arguments) {
    // An unquoted number at the end counts as the time: Level 5 without quotes waits 5 seconds for
    // "Level", and with them the usual time for "Level 5".
    const float seconds =
        arguments.Count() > 1 && arguments.EndsInNumber() ? arguments.TakeFloat() : Driver::kUsualWait;
    driver.Until(arguments.TakeText(), seconds);
}

/// Prints a preference, or with a value after the key fails unless it reads so; "(none)" stands for no value.
void Preference(Driver&, Arguments& arguments) {
    const std::string_view line = arguments.TakeText();
    const std::string_view key = Words(line).front();
    // All after the key is the value, spaces included. It is compared as text, so a number held as
    // 1 is not matched by 1.0.
    const std::string_view wanted = Trim(line.substr(key.size()));
    const PreferenceStore::Value* value = PreferenceStore::Get().Find(key);
    const auto print = [](const auto& held) { return fmt::to_string(held); };
    const std::string stored = value ? std::visit(print, *value) : "(none)";
    if (wanted.empty())
        Print(fmt::format("{} = {}\n", key, stored));
    else if (stored != wanted)
        throw StepFailure(fmt::format("{} is {}", key, stored));
}

void Monkey(Driver& driver, Arguments& arguments) {
    for (const auto& [screen, gestures] : RunMonkey(driver, ToInt(arguments.TakeNumber())))
        Print(fmt::format("{:>6} {}\n", gestures, screen));
}

struct Step {
    std::string_view usage;
    std::string_view purpose;
    void (*run)(Driver&, Arguments&);

    // The usage has to begin with the name: "tap TARGET | tap X Y" gives "tap". Without a space,
    // as in "look", find returns npos and the whole usage is the name.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

constexpr Step kSteps[] = {
    {"look", "print the visible texts and tappable targets", [](Driver& d, Arguments&) { Print(d.Look()); }},
    {"tap TARGET | tap X Y", "tap, once the target is in reach (2 s at most)", Tap},
    {"hold TARGET SECONDS", "press and keep still", Hold},
    {"drag X1 Y1 X2 Y2 SECONDS", "press, move evenly and let go", Drag},
    {"type TEXT", "type into the field that was tapped", [](Driver& d, Arguments& a) { d.Type(a.TakeText()); }},
    {"key NAME [SECONDS]",
     "back (or escape), enter, backspace, delete, left, right, up, down, home, end, console, w, a, s, d, space, f; "
     "held for so long, if given",
     PressKey},
    {"wait SECONDS", "play on", [](Driver& d, Arguments& a) { d.Wait(a.TakeFloat()); }},
    {"until TARGET [SECONDS]", "play until it is visible (10 s at most, unless given)", Until},
    {"expect TARGET", "fail unless it is visible now", [](Driver& d, Arguments& a) { d.Expect(a.TakeText()); }},
    {"absent TARGET", "fail if it is visible now", [](Driver& d, Arguments& a) { d.Absent(a.TakeText()); }},
    {"follow [SECONDS]", "do what the tutorial or a hint hand points at, until both are quiet for 4 s, or as given",
     [](Driver& d, Arguments& a) { Follow(d, a.Count() > 0 ? a.TakeFloat() : kUsualQuiet); }},
    {"monkey COUNT", "random gestures; prints how many fell on each screen", Monkey},
    {"size WIDTH HEIGHT", "with --window, make the window so many pixels wide and high, as dragging its corner would",
     [](Driver& d, Arguments& a) {
         // The numbers are taken from the last.
         const int height = ToInt(a.TakeNumber());
         d.SizeWindow(ToInt(a.TakeNumber()), height);
     }},
    {"away SECONDS", "move the clock on with the game in the background",
     [](Driver& d, Arguments& a) { d.Away(a.TakeNumber()); }},
    {"shot FILE.png", "save the screen", [](Driver& d, Arguments& a) { d.Shot(a.TakeText()); }},
    {"pref KEY [VALUE]", "print a stored preference, or fail unless it reads VALUE", Preference},
    {"scene NAME", "switch to a scene by its name, as the game does, for one that no screen opens yet",
     [](Driver&, Arguments& a) { EngineHelper::LoadSceneAsync(std::string(a.TakeText())); }},
    {"developer",
     "turn the settings' debugging switch on, as a developer's settings file does; the hub shows its "
     "developer buttons from its next start on",
     [](Driver&, Arguments&) { GameSettings::Instance().DEBUGGER_ENALE = true; }},
};

void RunStep(Driver& driver, std::string_view line) {
    // Needs a trimmed line with at least one word, as the Runner gives it; what follows the name's
    // length is then the arguments.
    const std::string_view name = Words(line).front();
    const Step* step = std::ranges::find(kSteps, name, &Step::Name);
    if (step == std::end(kSteps))
        throw StepFailure("there is no such step or block");
    try {
        Arguments arguments(line.substr(name.size()));
        step->run(driver, arguments);
        if (arguments.Count() > 0)
            throw Misuse();
    } catch (const Misuse&) {
        throw StepFailure(fmt::format("write {}", step->usage));
    }
    driver.Check();
}

/// A line of a script, where it stands, and the block that it uses, if it names one.
struct Line {
    int number = 0;
    std::string text;
    // Null for a built-in step, else a pointer into the Runner's mBlocks.
    const std::vector<Line>* block = nullptr;
};

/// Runs a script's lines as they come, and keeps the blocks that it names for later lines.
class Runner {
public:
    Runner(Driver& driver, std::string_view name) : mDriver(driver), mName(name) {}

    void Run(std::istream& steps) {
        std::string text;
        for (int number = 1; std::getline(steps, text); ++number) {
            const std::string_view line = Trim(text);
            if (line.empty() || line.starts_with('#'))
                continue;
            if (Words(line).front() == "define")
                Define(line, number, steps);
            else
                RunLine(Read(number, line));
        }
    }

private:
    /// A block is known only to the lines after its own, so none can use itself.
    Line Read(int number, std::string_view text) const {
        const auto block = mBlocks.find(std::string(Words(text).front()));
        // The text is copied, as the caller's view is into a buffer that the next getline
        // overwrites.
        return {number, std::string(text), block == mBlocks.end() ? nullptr : &block->second};
    }

    /// Keeps the lines up to `end` under the block's name, which then stands for them as a step.
    void Define(std::string_view line, int& number, std::istream& steps) {
        // Made before the count moves on, so that a block with no end is reported where it began.
        const Line header{number, std::string(line)};
        const std::vector<std::string_view> words = Words(line);
        if (words.size() != 2)
            Fail(header, "write define NAME, then its steps, then end");
        const std::string name(words[1]);
        // Read finds blocks before steps, so a block with a step's name would hide the step;
        // define and end are recognised before either is looked up.
        if (std::ranges::find(kSteps, name, &Step::Name) != std::end(kSteps) || mBlocks.contains(name) ||
            name == "define" || name == "end")
            Fail(header, fmt::format("{} is already a step or a block", name));
        std::vector<Line> body;
        for (std::string text; std::getline(steps, text);) {
            const std::string_view step = Trim(text);
            ++number;
            // Blocks do not nest: the first end closes this one, and a define within it is kept as
            // a step, which RunStep will not know.
            if (step == "end") {
                mBlocks.emplace(name, std::move(body));
                return;
            }
            if (!step.empty() && !step.starts_with('#'))
                body.push_back(Read(number, step));
        }
        Fail(header, "the block has no end");
    }

    void RunLine(const Line& line) {
        if (!line.block) {
            try {
                RunStep(mDriver, line.text);
            } catch (const std::exception& error) {
                Fail(line, error.what());
            }
            return;
        }
        if (Words(line.text).size() > 1)
            Fail(line, "a block takes no arguments");
        // The failure names the block's own line, and then the one that used it.
        try {
            for (const Line& step : *line.block)
                RunLine(step);
        } catch (const StepFailure& failure) {
            // Blocks within blocks add one such line for each level, the innermost use first.
            throw StepFailure(fmt::format("{}\n  in the block used at {}:{}", failure.what(), mName, line.number));
        }
    }

    [[noreturn]] void Fail(const Line& line, std::string_view why) const {
        throw StepFailure(fmt::format("{}:{}: {}: {}", mName, line.number, line.text, why));
    }

    Driver& mDriver;
    std::string_view mName;
    // Lines point at these vectors, so entries must stay where they are: a std::map keeps them in
    // place as others are added, and none is removed or replaced.
    std::map<std::string, std::vector<Line>> mBlocks;
};

} // namespace

void RunScript(Driver& driver, std::istream& steps, std::string_view name) {
    Runner(driver, name).Run(steps);
}

std::string StepsHelp() {
    std::string help = "Steps, one a line:\n";
    for (const Step& step : kSteps)
        help += fmt::format("  {:<27} {}\n", step.usage, step.purpose);
    // The Runner reads define itself, so it is not in kSteps and its help is written here.
    help += "  define NAME ... end          name the steps between, to be used as a step by that name\n";
    return help +
           "\nTARGET is a node's name, a visible text, or a path of names that may skip levels and end in a text.\n"
           "A '*' at either end stands for anything, and TARGET#2 is the second match.\n"
           "X and Y are design units (1080 by 1920) from the top left.";
}

} // namespace paddock::drive
