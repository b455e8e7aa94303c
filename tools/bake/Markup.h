#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>

#include "bake/Plan.h"
#include "bake/Values.h"

namespace paddock::bake {

/// A parsed sheet or library file, which can say on what line each of its elements stands.
class SvgFile {
public:
    SvgFile(std::string name, std::string text);

    pugi::xml_node Root() const { return mDocument.document_element(); }
    std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

private:
    std::string Where(ptrdiff_t offset) const;

    std::string mName;
    std::string mText;
    pugi::xml_document mDocument;
};

/// An element and the file it came from.
struct Element {
    const SvgFile* file;
    pugi::xml_node node;

    [[noreturn]] void Fail(const std::string& message) const;
};

/// What `<palette>`, `<list>`, `<drawing>`, `<style>` and `<defs>` have declared: the library's, then a sheet's own.
/// The files that it has read must outlive it.
class Vocabulary {
public:
    void Learn(const SvgFile& file);

    /// Calls `visit` for each `<symbol>` of a sheet, once for each turn of the loops around it.
    void ForEachSymbol(const SvgFile& file, const std::function<void(Element, const Values&)>& visit) const;

    /// The children of `parent` as plain SVG, after the styles and definitions that they may refer to.
    std::string Expand(Element parent, const Values& values) const;

private:
    using Visit = std::function<void(Element, const Values&)>;

    void Walk(Element parent, const Values& values, const Visit& visit) const;
    void Repeat(Element loop, const Values& values, const Visit& visit) const;
    void WriteChildren(Element parent, const Values& values, int depth, std::string& svg) const;
    void Write(Element element, const Values& values, int depth, std::string& svg) const;
    void WriteDrawing(Element use, Element drawing, const Values& values, int depth, std::string& svg) const;

    Values mPalette;
    std::map<std::string, Element, std::less<>> mLists;
    std::map<std::string, Element, std::less<>> mDrawings;
    std::string mPreamble;
};

} // namespace paddock::bake
