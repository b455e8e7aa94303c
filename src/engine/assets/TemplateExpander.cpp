/*
 * Rewrites an element tree by recursion until no shorthand is left. Expand copies one element with
 * its parameters filled in, drops it if its conditions fail, expands its children, and passes it
 * to Apply if its tag has a definition; Apply then expands that definition in a new Scope. Sources
 * are only read, so one definition can serve many uses. Results are appended to an `out` list,
 * because one element may yield none, one or several.
 */
#include "engine/assets/TemplateExpander.h"

#include <fmt/format.h>
#include <muParser.h>

#include "engine/core/Reflection.h"

namespace paddock {
namespace {

// A definition that keeps reaching itself would never finish, so this depth counts as doing so.
constexpr int kMaxNesting = 40;
constexpr int kMaxRepeats = 1000;
// Any other character ends a name without braces: `$size-2` reads `size`, but a letter straight
// after the name needs `${size}px`.
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// What an element can see from where it was written.
struct Scope {
    OrderedMap<std::string, std::string> values;
    // These point into source elements, which must outlive the expansion.
    OrderedMap<std::string, const XmlElement*> definitions;
    // Copies of a scope share this list, so what one `Slot` takes is gone for the others.
    std::vector<XmlElement>* slotted = nullptr; ///< The user's children that no `Slot` has taken yet.
    int nesting = 0;
};

std::string Calculate(const std::string& formula) {
    static mu::Parser parser;
    try {
        parser.SetExpr(formula);
        // Printed as a float to hide rounding noise: 0.1+0.2 gives 0.3, not 0.30000000000000004.
        return fmt::to_string(static_cast<float>(parser.Eval()));
    } catch (const mu::ParserError& error) {
        throw std::invalid_argument(fmt::format("$({}): {}", formula, error.GetMsg()));
    }
}

/// The place of the bracket that closes the one at the front of `text`.
size_t ClosingBracket(std::string_view text) {
    // `text` must start with a bracket, and only that kind is counted. "(2*(3+1))px" gives 8, the
    // place of the outer bracket.
    const char close = text.front() == '(' ? ')' : '}';
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == text.front()) - (text[i] == close);
        if (depth == 0)
            return i;
    }
    throw std::invalid_argument(fmt::format("${} is never closed", text));
}

std::string Substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);

        const bool isFormula = text.starts_with('(');
        const bool bracketed = isFormula || text.starts_with('{');
        const size_t end =
            bracketed ? ClosingBracket(text) : std::min(text.find_first_not_of(kNameLetters), text.size());
        // `bracketed` counts as 0 or 1 here, stepping over the bracket at either end.
        const std::string_view inner = text.substr(bracketed, end - bracketed);
        text.remove_prefix(end + bracketed);

        // The inside of a formula is substituted first: with w=3, "$(${w}*0.5)px" becomes "3*0.5"
        // and then "1.5px". Inserted values are not scanned again, so a `$` inside one stays.
        if (isFormula)
            result += Calculate(Substitute(inner, scope));
        else if (const std::string* value = scope.values.Find(inner))
            result += *value;
        else
            throw std::invalid_argument(fmt::format("there is no parameter ${}", inner));
    }
    return result += text;
}

/// Takes `if` and `unless` off an element, and answers whether they let it stay.
bool PassesConditions(XmlElement& element) {
    // Compares text, not numbers: "0" is false but "0.0" is true. An empty `if` drops the element,
    // while a missing one keeps it.
    const auto holds = [](const std::string& value) { return !value.empty() && value != "false" && value != "0"; };
    const bool passes = holds(element.attributes.Get("if", "true")) && !holds(element.attributes.Get("unless"));
    element.attributes.Remove("if");
    element.attributes.Remove("unless");
    return passes;
}

void ApplyStyles(XmlElement& element) {
    const std::string names = element.attributes.Get("style");
    element.attributes.Remove("style");
    std::vector<std::string_view> wanted = Words(names);
    // Attributes are set only where absent, so the element's own value wins, and going backwards
    // lets the later style win: in "plain big", `big` overrides `plain`.
    std::ranges::reverse(wanted);
    for (const std::string_view name : wanted) {
        const auto& styles = element.Blame([] { return Assets::Get().Load<XmlElement>("Kit/styles"); })->children;
        const auto style = std::ranges::find(styles, name, [](const XmlElement& s) { return s.Require("name"); });
        if (style == styles.end())
            element.Fail(fmt::format("there is no style \"{}\"", name));
        for (const auto& [key, value] : style->attributes) {
            if (key != "name" && !element.attributes.Contains(key))
                element.attributes.Set(key, value);
        }
    }
}

// Declared ahead because Expand and ExpandChildren call each other.
void Expand(const XmlElement& source, const Scope& scope, std::vector<XmlElement>& out);

void ExpandChildren(const XmlElement& source, const Scope& scope, std::vector<XmlElement>& out) {
    // The scope is copied only once a `Define` turns up. A definition is visible to the siblings
    // after it and to what they contain, not to those before.
    std::optional<Scope> widened;
    for (const XmlElement& child : source.children) {
        if (child.tag == "Define")
            (widened ? *widened : widened.emplace(scope)).definitions.Set(child.Require("tag"), &child);
        else
            Expand(child, widened ? *widened : scope, out);
    }
}

// `repeat` has its attributes substituted already; `source` is the raw element, whose children
// still hold `$i` and the like. The scope is a copy, so the loop's values do not leak out.
void ExpandRepeat(const XmlElement& repeat, const XmlElement& source, Scope scope, std::vector<XmlElement>& out) {
    const std::string each = repeat.attributes.Get("each");
    // With a ';' the list is rows of cells: each="red 3; blue 5" as="colour points" runs twice,
    // first with colour=red and points=3.
    const bool hasRows = each.find(';') != each.npos;
    const std::vector<std::string_view> items = hasRows ? Split(each, ';') : Words(each);
    const std::string names = repeat.attributes.Get("as", "item");
    // A `count` overrides the number of items, and without `each` the item is the index: count="3"
    // gives 0, 1 and 2.
    const int count = repeat.Get<int>("count", static_cast<int>(items.size()));
    if (count > kMaxRepeats)
        repeat.Fail("that is too many repeats");

    for (int i = 0; i < count; ++i) {
        scope.values.Set("i", std::to_string(i));
        scope.values.Set("n", std::to_string(i + 1));
        const std::vector<std::string_view> columns = Words(names);
        const std::string_view item = i < std::ssize(items) ? Trim(items[i]) : "";
        // An empty row, as after a closing ';', makes nothing but still uses up its index.
        if (hasRows && item.empty())
            continue;
        // A single name takes the whole row, spaces included.
        const std::vector<std::string_view> cells = columns.size() == 1 ? std::vector{item} : Words(item);
        if (cells.size() != columns.size())
            repeat.Fail(fmt::format("\"{}\" should give {}", item, names));
        for (size_t column = 0; column < columns.size(); ++column)
            scope.values.Set(std::string(columns[column]),
                             each.empty() ? std::to_string(i) : std::string(cells[column]));
        ExpandChildren(source, scope, out);
    }
}

void FillSlot(const XmlElement& slot, const Scope& scope, std::vector<XmlElement>& out) {
    if (!scope.slotted)
        return;
    const std::string name = slot.attributes.Get("name");
    std::vector<XmlElement> left;
    // Members and `With` are never slotted, and a child without a `slot` goes to the unnamed
    // `Slot`. The rest stay in order for Apply to add to the root.
    for (XmlElement& child : *scope.slotted) {
        const bool isNode = !IsMemberElement(child) && child.tag != "With";
        const bool fits = isNode && child.attributes.Get("slot") == name;
        if (fits)
            child.attributes.Remove("slot");
        (fits ? out : left).push_back(std::move(child));
    }
    *scope.slotted = std::move(left);
}

/// Puts a template in the place of the element that uses it, whose children are expanded already.
XmlElement Apply(const XmlElement& definition, XmlElement use, const Scope& outer) {
    if (outer.nesting >= kMaxNesting)
        use.Fail("this template uses itself");
    // A definition sees its own parameters but none of the user's values. A `Define` also sees the
    // definitions known where it is used, itself included.
    Scope scope{.slotted = &use.children, .nesting = outer.nesting + 1};
    if (definition.tag == "Define")
        scope.definitions = outer.definitions;

    std::vector<XmlElement> roots;
    if (definition.tag == "Template" || definition.tag == "Define") {
        for (const auto& [name, fallback] : definition.attributes) {
            if (name == "tag" && definition.tag == "Define")
                continue;
            // The user's value replaces the default and is then taken off, or it would also land
            // on the root as an attribute.
            scope.values.Set(name, use.attributes.Get(name, fallback));
            use.attributes.Remove(name);
        }
        ExpandChildren(definition, scope, roots);
    } else {
        Expand(definition, scope, roots);
    }
    // Counted after expansion, so a condition that removes the root or a `Repeat` that makes two
    // also fails.
    if (roots.size() != 1)
        definition.Fail("a template has exactly one root");

    XmlElement root = std::move(roots.front());
    for (auto& [name, value] : use.attributes) {
        // The user's attributes override the root's, except these two: class "Door" used with
        // class "Lock" gives "Door Lock".
        const bool addsUp = (name == "class" || name == "field") && root.attributes.Contains(name);
        root.attributes.Set(name, addsUp ? root.attributes.At(name) + ' ' + value : std::move(value));
    }
    std::ranges::move(use.children, std::back_inserter(root.children));
    // Later complaints then point at the use, not the definition. ExpandTemplate passes an empty
    // use without a file, and there the root keeps its own place.
    if (use.file) {
        root.file = use.file;
        root.line = use.line;
    }
    return root;
}

/// The template that a tag stands for; null when it stands for itself.
const XmlElement* FindDefinition(XmlElement& element, const Scope& scope) {
    std::string address = "Kit/" + element.tag;
    if (element.tag == "Use") {
        address = element.Require("template");
        element.attributes.Remove("template");
    } else if (const XmlElement* local = scope.definitions.Get(element.tag)) {
        return local;
    } else if (IsMemberElement(element) || element.tag == "Node" || element.tag == "Scene" || element.tag == "With" ||
               ClassInfo::Find(element.tag)) {
        return nullptr;
    } else if (!Assets::Get().IsLoaded<XmlElement>(address) && !Assets::Get().Find(address, ".xml")) {
        element.Fail(fmt::format("<{}> is neither a class nor part of the kit", element.tag));
    }
    return element.Blame([&] { return Assets::Get().Load<XmlElement>(address); }).get();
}

void Expand(const XmlElement& source, const Scope& scope, std::vector<XmlElement>& out) {
    XmlElement element{.tag = source.tag, .file = source.file, .line = source.line};
    source.Blame([&] {
        for (const auto& [name, value] : source.attributes)
            element.attributes.Set(name, Substitute(value, scope));
        element.text = Substitute(source.text, scope);
    });
    // Tested before the children are expanded, so a dropped branch is never evaluated and a
    // `Define` can use itself under a condition that eventually fails.
    if (!PassesConditions(element))
        return;
    if (element.tag == "Repeat")
        return ExpandRepeat(element, source, scope, out);
    if (element.tag == "Slot")
        return FillSlot(element, scope, out);

    ExpandChildren(source, scope, element.children);
    // Text inside a node or component element becomes its `text` attribute, replacing one already
    // there. Members keep theirs as text.
    if (!IsMemberElement(element) && !element.text.empty())
        element.attributes.Set("text", std::exchange(element.text, {}));

    const XmlElement* definition = FindDefinition(element, scope);
    // A definition with a `style` attribute receives the style names itself, so they must not be
    // used up here.
    if (!definition || !definition->attributes.Contains("style"))
        ApplyStyles(element);
    out.push_back(definition ? Apply(*definition, std::move(element), scope) : std::move(element));
}

} // namespace

XmlElement ExpandTemplate(const XmlElement& root) {
    // The root acts as a definition used by an empty element, so its parameters take their
    // defaults.
    return Apply(root, {}, {});
}

} // namespace paddock
