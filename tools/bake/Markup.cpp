/*
 * Expands sheets written in extended SVG into plain SVG text. Learn gathers the declarations of a
 * file; ForEachSymbol and Expand then go through a tree with Walk, which resolves loops and
 * conditions and hands the other nodes to a visitor with the values in force there. Write copies
 * an SVG element or, where its name is a learned drawing, has WriteDrawing put that drawing's body
 * in its place. These methods call one another recursively and append to one string. Learn must
 * have read the declarations before anything that uses them is expanded.
 */
#include "bake/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bake/Files.h"

namespace paddock::bake {
namespace {

// How many drawings may stand inside one another. The outermost has depth 1, so 24 levels pass and
// the 25th fails, which ends a drawing that contains itself.
constexpr int kDeepestDrawing = 24;

using Names = std::set<std::string_view>;
const Names kDeclarations{"palette", "list", "drawing", "style", "defs"};
// Attributes that Placement turns into a transform and an opacity. WriteDrawing accepts them on
// any drawing without their being declared.
const Names kPlacing{"at", "scale", "rotate", "flip", "opacity"};
const Names kSvgElements{
    "g",     "path", "rect",  "circle",   "ellipse", "line",    "polyline", "polygon",        "text",
    "tspan", "use",  "defs",  "clipPath", "mask",    "pattern", "filter",   "linearGradient", "radialGradient",
    "stop",  "svg",  "marker"};

bool IsSvgElement(std::string_view name) {
    // The capital tells filter stages from other words: feBlend passes, fence does not.
    const bool isFilterStage = name.starts_with("fe") && name.size() > 2 && name[2] >= 'A' && name[2] <= 'Z';
    return isFilterStage || kSvgElements.contains(name);
}

// The parser has already decoded the text, so it must be encoded again on the way out. '<' becomes
// the character reference with number 60. Single quotes can stay, because attributes are written
// in double quotes.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const bool isMarkup = letter == '<' || letter == '&' || letter == '"';
        escaped += isMarkup ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
    }
    return escaped;
}

/// Rows end at ';'. With one name to fill every word is a row, and "1..4" stands for 1 2 3 4.
std::vector<std::vector<std::string>> ParseRows(const std::string& text, size_t columns) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : SplitWords(text, columns == 1 ? "; \t\r\n" : ";")) {
        const size_t dots = columns == 1 ? row.find("..") : std::string::npos;
        if (dots == std::string::npos) {
            if (auto cells = SplitWords(row); !cells.empty()) {
                rows.push_back(std::move(cells));
            }
            continue;
        }
        const auto first = ParseNumber(row.substr(0, dots));
        const auto last = ParseNumber(row.substr(dots + 2));
        if (!first || !last) {
            // No element is known here; Walk catches this and adds the file and line.
            throw std::invalid_argument(fmt::format("\"{}\" is not a range such as 1..9", row));
        }
        // "3..5" gives the rows 3, 4 and 5, and "5..3" gives none. A fraction in the first number
        // is cut off.
        for (int number = static_cast<int>(*first); number <= *last; ++number) {
            rows.push_back({std::to_string(number)});
        }
    }
    return rows;
}

/// The transform and opacity that `at`, `rotate`, `scale`, `flip` and `opacity` ask for, as attributes.
std::string Placement(pugi::xml_node node, const Values& values) {
    const auto value = [&](const char* name, const char* usual) {
        return Escape(values.Fill(node.attribute(name).as_string(usual)));
    };
    const std::string flip = value("flip", "0");
    // SVG applies the rightmost transform first: the shape is mirrored, scaled, turned and then
    // moved, so `at` is not affected by the others.
    return fmt::format(R"svg( transform="translate({}) rotate({}) scale({}){}" opacity="{}")svg", value("at", "0 0"),
                       value("rotate", "0"), value("scale", "1"), flip == "0" || flip == "false" ? "" : " scale(-1 1)",
                       value("opacity", "1"));
}

} // namespace

SvgFile::SvgFile(std::string name, std::string text) : mName(std::move(name)), mText(std::move(text)) {
    // The text is kept beside the document because offsets into it are what Where turns into
    // lines.
    if (const auto result = mDocument.load_buffer(mText.data(), mText.size()); !result) {
        throw BakeError(Where(result.offset) + ": " + result.description());
    }
}

std::string SvgFile::Where(ptrdiff_t offset) const {
    // The parser gives -1 for an unknown offset, which the clamp turns into the first line.
    const auto end = mText.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(mText));
    return fmt::format("{}:{}", mName, 1 + std::count(mText.begin(), end, '\n'));
}

void Element::Fail(const std::string& message) const {
    throw BakeError(file->Where(node) + ": " + message);
}

// Looks at the root's direct children only. A later list, drawing or colour replaces an earlier
// one of the same name, so a sheet read after the library overrides it, while styles and
// definitions add up.
void Vocabulary::Learn(const SvgFile& file) {
    for (const pugi::xml_node node : file.Root().children()) {
        const Element element{&file, node};
        const std::string_view kind = node.name();
        const std::string id = node.attribute("id").value();
        if (kind == "palette") {
            for (const pugi::xml_attribute colour : node.attributes()) {
                mPalette.Set(colour.name(), colour.value());
            }
        } else if (kind == "list") {
            mLists.insert_or_assign(id, element);
        } else if (kind == "drawing") {
            // Write looks for drawings before SVG elements, so a drawing called rect would take
            // over every rect.
            if (id.empty() || IsSvgElement(id)) {
                element.Fail("a drawing needs an id that is not the name of an SVG element");
            }
            mDrawings.insert_or_assign(id, element);
        } else if (kind == "style") {
            mPreamble += "<style>" + Escape(node.text().get()) + "</style>";
        }
    }
    // A second pass, so that definitions can use colours and drawings declared further down in the
    // same file. They are expanded right now, with the palette as it stands.
    for (const pugi::xml_node defs : file.Root().children("defs")) {
        Write({&file, defs}, mPalette, 0, mPreamble);
    }
}

void Vocabulary::ForEachSymbol(const SvgFile& file, const Visit& visit) const {
    Walk({&file, file.Root()}, mPalette, [&](Element element, const Values& values) {
        if (std::string_view(element.node.name()) == "symbol") {
            visit(element, values);
        } else if (!kDeclarations.contains(element.node.name())) {
            element.Fail(fmt::format("<{}> stands outside any <symbol>", element.node.name()));
        }
    });
}

std::string Vocabulary::Expand(Element parent, const Values& values) const {
    std::string svg = mPreamble;
    WriteChildren(parent, values, 0, svg);
    return svg;
}

/// Visits the children of `parent`, going through the loops and conditions among them.
void Vocabulary::Walk(Element parent, const Values& values, const Visit& visit) const {
    for (const pugi::xml_node node : parent.node.children()) {
        const Element element{parent.file, node};
        const std::string_view kind = node.name();
        // Errors in values and ranges carry no position. The innermost Walk catches them first, so
        // the line reported is that of the nearest element.
        try {
            // Loops and conditions never reach the visitor themselves, only what is inside them
            // does. The children of a condition see the same values as the condition.
            if (kind == "for") {
                Repeat(element, values, visit);
            } else if (kind != "if") {
                visit(element, values);
            } else if (values.Calculate(values.Fill(node.attribute("test").value())) != 0) {
                Walk(element, values, visit);
            }
        } catch (const std::invalid_argument& error) {
            element.Fail(error.what());
        }
    }
}

// With the names "name size" and the rows "a 1; b 2", the body is walked twice: once with a and 1,
// once with b and 2. No rows means no turns.
void Vocabulary::Repeat(Element loop, const Values& values, const Visit& visit) const {
    pugi::xml_node list = loop.node;
    if (const pugi::xml_attribute name = loop.node.attribute("list")) {
        const auto found = mLists.find(name.value());
        if (found == mLists.end()) {
            loop.Fail(fmt::format("there is no list \"{}\"", name.value()));
        }
        // Only the names and rows come from the list; the body is still the loop's own children.
        list = found->second.node;
    }
    const auto names = SplitWords(list.attribute("each").value());
    if (names.empty() || !list.attribute("in")) {
        loop.Fail(R"(<for> needs each="NAMES" and in="ROWS", or list="ID")");
    }
    for (const auto& row : ParseRows(values.Fill(list.attribute("in").value()), names.size())) {
        if (row.size() != names.size()) {
            loop.Fail(fmt::format("the row \"{}\" does not have {} values", fmt::join(row, " "), names.size()));
        }
        // New for each row, so nothing set in one turn carries over to the next.
        Values turn(&values);
        for (size_t column = 0; column < names.size(); ++column) {
            turn.Set(names[column], row[column]);
        }
        Walk(loop, turn, visit);
    }
}

void Vocabulary::WriteChildren(Element parent, const Values& values, int depth, std::string& svg) const {
    Walk(parent, values, [&](Element child, const Values& inner) { Write(child, inner, depth, svg); });
}

void Vocabulary::Write(Element element, const Values& values, int depth, std::string& svg) const {
    const pugi::xml_node node = element.node;
    // Text has its values filled in too, and is escaped after that, so a value cannot break the
    // markup.
    if (node.type() != pugi::node_element) {
        svg += Escape(values.Fill(node.value()));
        return;
    }
    const std::string_view name = node.name();
    if (const auto drawing = mDrawings.find(name); drawing != mDrawings.end()) {
        // Only here does the depth grow; plain elements pass it on unchanged.
        WriteDrawing(element, drawing->second, values, depth + 1, svg);
        return;
    }
    if (!IsSvgElement(name)) {
        element.Fail(fmt::format("<{}> is neither an SVG shape nor a drawing", name));
    }

    // A plain shape may be placed like a drawing. A filter stage has a `scale` of its own.
    const bool isPlaced = !name.starts_with("fe") && (node.attribute("at") || node.attribute("scale") ||
                                                      node.attribute("rotate") || node.attribute("flip"));
    // Both would put two transform attributes on one element, which is not well-formed XML.
    if (isPlaced && node.attribute("transform")) {
        element.Fail("use either transform, or at, rotate, scale and flip");
    }
    svg += fmt::format("<{}{}", name, isPlaced ? Placement(node, values) : "");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // On a placed shape these are already part of what Placement wrote. Opacity alone does not
        // make a shape placed, and is then copied like any other attribute.
        if (!isPlaced || !kPlacing.contains(attribute.name())) {
            svg += fmt::format(R"( {}="{}")", attribute.name(), Escape(values.Fill(attribute.value())));
        }
    }
    svg += '>';
    WriteChildren(element, values, depth, svg);
    svg += fmt::format("</{}>", name);
}

void Vocabulary::WriteDrawing(Element use, Element drawing, const Values& values, int depth, std::string& svg) const {
    if (depth > kDeepestDrawing) {
        use.Fail(fmt::format("<{}> draws itself", use.node.name()));
    }
    // The drawing's own attributes are its parameter list, with their values as defaults, so a
    // misspelt parameter is caught here.
    for (const pugi::xml_attribute given : use.node.attributes()) {
        if (!kPlacing.contains(given.name()) && !drawing.node.attribute(given.name())) {
            use.Fail(fmt::format("<{}> has no parameter \"{}\"", use.node.name(), given.name()));
        }
    }
    // Starts from the palette and not from the caller's values, so a drawing cannot see the loop
    // variables around its use. They reach it only through the attributes and text given, which
    // are filled with the caller's values.
    Values parameters(&mPalette);
    parameters.Set("text", values.Fill(use.node.text().get()));
    // Goes from left to right, so a default may build on `text` and on parameters declared before
    // it, but not on later ones. If an earlier one was given, the default uses the given value.
    for (const pugi::xml_attribute usual : drawing.node.attributes()) {
        const pugi::xml_attribute given = use.node.attribute(usual.name());
        parameters.Set(usual.name(), given ? values.Fill(given.value()) : parameters.Fill(usual.value()));
    }
    svg += "<g" + Placement(use.node, values) + ">";
    WriteChildren(drawing, parameters, depth, svg);
    svg += "</g>";
}

} // namespace paddock::bake
