/*
 * Reads SVG sheets and turns their symbols into sprite drawings. The library is learned once, when
 * the reader is built; each sheet then extends a copy of that vocabulary, and every symbol it
 * yields is checked and wrapped as an SVG document of its own. PlanSheets does this for the art
 * folder, one Try for each sheet.
 */
#include "bake/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>

#include "bake/Files.h"
#include "bake/Markup.h"

namespace paddock::bake {
namespace {

constexpr std::string_view kLibraryFolder = "library";

// What every shape inherits, so that `class="line"` is all a shape needs and its own stroke-width still wins.
constexpr std::string_view kHouseStyle = R"(stroke-width="6" stroke-linejoin="round" stroke-linecap="round" )"
                                         R"(font-family="Noto Sans CJK SC" font-weight="bold")";

// Only the first two folders count, in lower case: Dialog/Stable/Extra gives "dialog.stable".
std::string AtlasName(const Path& folder, const std::string& sheet) {
    const auto segments = SplitWords(folder.generic_string(), "/");
    if (segments.size() < 2) {
        throw BakeError(sheet + ":1: a sheet lies at least two folders deep, as in art/Dialog/Stable/");
    }
    std::string name = segments[0] + '.' + segments[1];
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

/// The N numbers of an attribute; a single number stands for all of them.
template <size_t N>
std::array<float, N> Numbers(Element symbol, const Values& values, const char* name, std::array<float, N> usual) {
    // A missing attribute gives `usual`, while one that is present but empty has no words and
    // fails.
    const pugi::xml_attribute attribute = symbol.node.attribute(name);
    if (!attribute) {
        return usual;
    }
    const auto words = SplitWords(values.Fill(attribute.value()), " ,");
    if ((words.size() != 1 && words.size() != N) ||
        !std::ranges::all_of(words, [](const std::string& word) { return ParseNumber(word).has_value(); })) {
        symbol.Fail(fmt::format("{} needs {} number(s)", name, N));
    }
    for (size_t index = 0; index < N; ++index) {
        // With a single word the remainder is always 0, so that word fills every place.
        usual[index] = static_cast<float>(*ParseNumber(words[index % words.size()]));
    }
    return usual;
}

// Attributes are filled from `values` before they are checked, so one symbol in a loop can yield
// many names and sizes.
SpriteDrawing ReadSymbol(Element symbol, const Values& values, const Vocabulary& vocabulary) {
    SpriteDrawing sprite;
    sprite.stem = values.Fill(symbol.node.attribute("id").value());
    if (sprite.stem.empty() || sprite.stem.find_first_of(" /<&") != std::string::npos) {
        symbol.Fail("a symbol needs an id, the sprite's name, without blanks or slashes");
    }
    const auto view = Numbers<4>(symbol, values, "viewBox", {});
    // Without data-size the sprite is as large as its viewBox. A missing viewBox reads as four
    // zeros, which the check for sizes above zero then rejects.
    const auto size = Numbers<2>(symbol, values, "data-size", {view[2], view[3]});
    sprite.origin = symbol.file->Where(symbol.node);
    sprite.width = size[0];
    sprite.height = size[1];
    sprite.pixelsPerUnit = Numbers<1>(symbol, values, "data-scale", {1})[0];
    sprite.pivot = Numbers(symbol, values, "data-pivot", sprite.pivot);
    sprite.slice = Numbers(symbol, values, "data-slice", sprite.slice);
    if (std::min({view[2], view[3], sprite.width, sprite.height, sprite.pixelsPerUnit}) <= 0) {
        symbol.Fail("a symbol needs a viewBox, and sizes above zero");
    }
    if (sprite.slice[0] + sprite.slice[2] > sprite.width || sprite.slice[1] + sprite.slice[3] > sprite.height) {
        symbol.Fail("data-slice is wider or taller than the sprite");
    }
    // With preserveAspectRatio off, the drawing stretches to whatever size it is rendered at, even
    // when data-size and viewBox differ in shape.
    sprite.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none" {}>)"
                             "{}</svg>",
                             fmt::join(view, " "), kHouseStyle, vocabulary.Expand(symbol, values));
    return sprite;
}

} // namespace

// A list never moves its elements, so a reference given to the vocabulary stays good while further
// files are added. `files` is declared first and is therefore destroyed last.
struct SheetReader::Library {
    std::list<SvgFile> files;
    Vocabulary vocabulary;
};

SheetReader::SheetReader(const Path& content) : mArt(content / "art"), mLibrary(std::make_unique<Library>()) {
    for (const Path& file : FindFiles(mArt / kLibraryFolder, ".svg")) {
        mLibrary->vocabulary.Learn(mLibrary->files.emplace_back(file.string(), ReadFile(file)));
    }
}

// Defined here because the unique_ptr needs the complete Library to delete it.
SheetReader::~SheetReader() = default;

std::vector<SpriteDrawing> SheetReader::Read(const Path& file) const {
    return Read(ReadFile(file), file.parent_path().lexically_relative(mArt), file.string());
}

std::vector<SpriteDrawing> SheetReader::Read(std::string text, const Path& folder, const std::string& name) const {
    const std::string atlas = AtlasName(folder, name);
    const SvgFile sheet(name, std::move(text));
    // A copy, so that what one sheet defines does not reach the next, and Read can stay const.
    Vocabulary vocabulary = mLibrary->vocabulary;
    vocabulary.Learn(sheet);

    std::vector<SpriteDrawing> sprites;
    vocabulary.ForEachSymbol(sheet, [&](Element symbol, const Values& values) {
        sprites.push_back(ReadSymbol(symbol, values, vocabulary));
        sprites.back().atlas = atlas;
    });
    return sprites;
}

void PlanSheets(Plan& plan) {
    const SheetReader reader(plan.content);
    const Path art = plan.content / "art";
    for (const Path& file : FindFiles(art, ".svg")) {
        // Compares the first folder below art, so everything under the library is left out as a
        // sheet.
        if (*file.lexically_relative(art).begin() != kLibraryFolder) {
            // Read returns the whole sheet or throws, so a faulty sheet adds none of its sprites.
            plan.Try([&] { std::ranges::move(reader.Read(file), std::back_inserter(plan.sprites)); });
        }
    }
}

} // namespace paddock::bake
