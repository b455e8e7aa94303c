/*
 * Parses XML with pugixml and copies it into XmlElements that own their text and know their line.
 * The Converter finds lines by counting newlines up to each node's offset, which works because it
 * visits elements in document order. Syntax errors and later content errors alike leave through
 * Fail as "file:line: problem".
 */
#include "engine/assets/XmlElement.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace paddock {
namespace {

// Bounds the recursion in Convert; the root is at depth 0.
constexpr int kMaxDepth = 100;

/// Converts a parsed document, counting lines as it goes.
class Converter {
public:
    Converter(std::string_view text, std::string fileName)
        : mText(text), mFile(std::make_shared<const std::string>(std::move(fileName))) {}

    /// Offsets must not go backwards.
    XmlElement At(std::ptrdiff_t offset) {
        // Counting resumes where the last call stopped, so the text is scanned only once however
        // many elements there are.
        for (; mOffset < std::min(offset, std::ssize(mText)); ++mOffset)
            mLine += mText[mOffset] == '\n';
        return {.file = mFile, .line = mLine};
    }

    XmlElement Convert(const pugi::xml_node& node, int depth) {
        XmlElement element = At(node.offset_debug());
        element.tag = node.name();
        if (depth > kMaxDepth)
            element.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // pugixml lets repeated attributes through, so they are caught here.
            if (element.attributes.Contains(attribute.name()))
                element.Fail(fmt::format("{} is given twice", attribute.name()));
            element.attributes.Set(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node& child : node.children()) {
            // Pieces of text around child elements are joined with nothing between them: "a<b/>c"
            // gives "ac".
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child, depth + 1));
            else
                element.text += fmt::format("{}", fmt::join(TrimmedLines(child.value()), "\n"));
        }
        return element;
    }

private:
    static std::vector<std::string_view> TrimmedLines(std::string_view text) {
        std::vector<std::string_view> lines = Split(Trim(text), '\n');
        std::ranges::transform(lines, lines.begin(), Trim);
        return lines;
    }

    std::string_view mText;
    std::shared_ptr<const std::string> mFile;
    std::ptrdiff_t mOffset = 0;
    int mLine = 1;
};

} // namespace

std::shared_ptr<XmlElement> XmlElement::Load(std::string_view address) {
    const Assets& assets = Assets::Get();
    return std::make_shared<XmlElement>(Parse(assets.Read(address, ".xml"), assets.Locate(address, ".xml").string()));
}

XmlElement XmlElement::Parse(std::string_view text, std::string fileName) {
    Converter converter(text, std::move(fileName));
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from converting the text, so its offsets match positions
    // in `text`.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        converter.At(result.offset).Fail(result.description());
    return converter.Convert(document.document_element(), 0);
}

void XmlElement::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, problem));
}

const std::string& XmlElement::Require(std::string_view attribute) const {
    const std::string* value = attributes.Find(attribute);
    if (!value)
        Fail(fmt::format("<{}> needs {}=\"...\"", tag, attribute));
    return *value;
}

} // namespace paddock
