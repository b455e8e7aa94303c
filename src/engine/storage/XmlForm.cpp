/*
 * Writes described values as XML text and reads them back through two mirrored recursions.
 * WriteChild names an element by the declared type, and WriteContent picks the form by kind:
 * records by field, maps as items, lists as repeated children, the rest as text. The reading
 * functions follow the same steps, so both sides must agree on ElementName and on the `nil` and
 * `type` attributes. WriteItems and ReadItems enter at the map entries instead.
 */
#include "engine/storage/XmlForm.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace paddock::XmlForm {
namespace {

// The name follows from the type alone, so the reader can work it out again and look for it. It
// nests: a list of lists of Int32 is "ArrayOfArrayOfint". An optional takes the name of what it
// holds, and a record that of its declared class, even when the value is of a derived one.
std::string ElementName(const Type& type) {
    switch (type.Kind()) {
    case TypeKind::Bool:
        return "boolean";
    case TypeKind::Int32:
        return "int";
    case TypeKind::Int64:
        return "long";
    case TypeKind::Float:
        return "float";
    case TypeKind::Double:
        return "double";
    case TypeKind::String:
    case TypeKind::Text:
        return "string";
    case TypeKind::Enum:
        return std::string(type.As<EnumType>().Name());
    case TypeKind::Record:
    case TypeKind::Shared:
        return std::string(DeclaredClass(type).name);
    case TypeKind::Optional:
        return ElementName(type.As<OptionalType>().Element());
    case TypeKind::List:
        return "ArrayOf" + ElementName(type.As<ListType>().Element());
    case TypeKind::Map:
        return "Dictionary";
    default:
        ThrowNotStorable();
    }
}

void WriteContent(pugi::xml_node element, Member declared, int depth);

void WriteChild(pugi::xml_node parent, Member value, int depth) {
    WriteContent(parent.append_child(ElementName(*value.type).c_str()), value, depth + 1);
}

void WriteRecord(pugi::xml_node element, Member value, int depth) {
    const Instance record = RecordOf(value);
    // Noted only where the class differs from the declared one, which ReadRecord falls back on
    // when the attribute is absent.
    if (record.info != &DeclaredClass(*value.type))
        element.append_attribute("type") = std::string(record.info->name).c_str();
    record.info->ForEachField(record.address, [&](const Field& field, void* address) {
        WriteContent(element.append_child(std::string(field.name).c_str()), {&field.type(), address}, depth + 1);
    });
}

void WriteEntries(pugi::xml_node element, Member value, int depth) {
    const auto& map = value.type->As<MapType>();
    for (size_t index = 0; index < map.Size(value.address); ++index) {
        pugi::xml_node item = element.append_child("item");
        // The wrapping elements do not count as depth: the key and the value get depth + 1, just
        // as a list's elements do.
        WriteChild(item.append_child("key"), {&map.Key(), const_cast<void*>(map.KeyAt(value.address, index))}, depth);
        WriteChild(item.append_child("value"), {&map.Value(), map.ValueAt(value.address, index)}, depth);
    }
}

void WriteContent(pugi::xml_node element, Member declared, int depth) {
    CheckDepth(depth);
    const Member value = Present(declared);
    if (!value) {
        // A null still gets its element, so that a list keeps its length and ReadChild finds what
        // it requires.
        element.append_attribute("nil") = true;
        return;
    }
    switch (value.type->Kind()) {
    case TypeKind::Record:
    case TypeKind::Shared:
        return WriteRecord(element, value, depth);
    case TypeKind::Map:
        return WriteEntries(element, value, depth);
    case TypeKind::List: {
        const auto& list = value.type->As<ListType>();
        for (size_t index = 0; index < list.Size(value.address); ++index)
            WriteChild(element, {&list.Element(), list.At(value.address, index)}, depth);
        return;
    }
    default:
        element.text() = value.type->Print(value.address).c_str();
    }
}

void ReadContent(pugi::xml_node element, Member declared, int depth);

void ReadChild(pugi::xml_node parent, Member target, int depth) {
    const std::string name = ElementName(*target.type);
    const pugi::xml_node child = parent.child(name.c_str());
    // Roots, keys and values have to be there. pugixml gives an empty node for a missing child, so
    // an item without a key ends here too.
    if (!child)
        throw SerializationError(fmt::format("<{}> is missing", name));
    ReadContent(child, target, depth + 1);
}

void ReadRecord(pugi::xml_node element, Member target, int depth) {
    const pugi::xml_attribute named = element.attribute("type");
    const Instance record = PrepareRecord(target, named ? named.value() : DeclaredClass(*target.type).name);
    record.info->ForEachField(record.address, [&](const Field& field, void* address) {
        if (const pugi::xml_node child = element.child(std::string(field.name).c_str()))
            ReadContent(child, {&field.type(), address}, depth + 1);
    });
}

void ReadEntries(pugi::xml_node element, Member target, int depth) {
    const auto& map = target.type->As<MapType>();
    for (const pugi::xml_node item : element.children("item")) {
        // The key is read inside the callback, since the value's place is known only from what
        // AddKey returns.
        void* place = AddKey(target, [&](void* key) { ReadChild(item.child("key"), {&map.Key(), key}, depth); });
        ReadChild(item.child("value"), {&map.Value(), place}, depth);
    }
}

void ReadContent(pugi::xml_node element, Member declared, int depth) {
    CheckDepth(depth);
    if (element.attribute("nil").as_bool())
        return SetNull(declared);
    const Member target = Emplace(declared);
    switch (target.type->Kind()) {
    case TypeKind::Record:
    case TypeKind::Shared:
        return ReadRecord(element, target, depth);
    case TypeKind::Map:
        // Done here and not in ReadEntries, which ReadItems also calls, to add to the entries a
        // map has.
        SetNull(target);
        return ReadEntries(element, target, depth);
    case TypeKind::List: {
        const auto& list = target.type->As<ListType>();
        const std::string name = ElementName(list.Element());
        list.Clear(target.address);
        // Each element is filled before the next Append, so its address need not outlast that
        // call. Children of other names are skipped.
        for (const pugi::xml_node child : element.children(name.c_str()))
            ReadContent(child, {&list.Element(), list.Append(target.address)}, depth + 1);
        return;
    }
    default:
        target.type->Parse(target.address, element.text().get());
    }
}

/// Line ends and texts of nothing but spaces are kept as they were written.
pugi::xml_document Parse(std::string_view text) {
    // Without parse_eol a CR LF stays as it is. Blank text is kept only as the sole child of its
    // element, so the indentation that Write puts between elements makes no nodes.
    constexpr unsigned kOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8); !result)
        throw SerializationError(fmt::format("{} (at byte {})", result.description(), result.offset));
    return document;
}

std::string Print(const pugi::xml_document& document, unsigned format) {
    std::ostringstream text;
    document.save(text, "  ", format, pugi::encoding_utf8);
    return text.str();
}

} // namespace

std::string Write(Member root) {
    pugi::xml_document document;
    WriteChild(document, root, 0);
    return Print(document, pugi::format_indent);
}

void Read(std::string_view text, Member root) {
    // The parsed document is a temporary that owns its nodes. It lives until ReadChild has
    // returned, so no node may be kept beyond that.
    ReadChild(Parse(text), root, 0);
}

std::string WriteItems(Member map) {
    pugi::xml_document document;
    WriteEntries(document, map, 0);
    return Print(document, pugi::format_raw | pugi::format_no_declaration);
}

void ReadItems(std::string_view text, Member map) {
    ReadEntries(Parse(text).document_element(), map, 0);
}

} // namespace paddock::XmlForm
