/*
 * Fills described objects from XML by following the type of each member. ReadRecord hands
 * attributes to ReadAttribute and child elements to ReadChild, which find the member by name. From
 * there ReadElement and ReadText switch on the member's kind and call themselves for items,
 * optionals and nested records until a plain value is parsed from text. A Member pairs a type with
 * an address, so values are written in place. Links and handlers go to virtual methods, which
 * refuse them here.
 */
#include "engine/assets/MemberReader.h"

#include <fmt/format.h>

#include "engine/assets/DataAsset.h"

namespace paddock {
namespace {

// The order of the objects decides: the first one with such a member gets it. An empty Member,
// which tests as false, means that none has it.
Member FindIn(std::span<const Instance> objects, std::string_view name) {
    for (const Instance object : objects) {
        if (const Member member = FindMember(object, name))
            return member;
    }
    return {};
}

[[noreturn]] void FailUnknown(const XmlElement& element, std::string_view name, std::span<const Instance> objects) {
    std::vector<std::string_view> classes;
    for (const Instance object : objects)
        classes.push_back(object.info->name);
    element.Fail(fmt::format("\"{}\" is not a member of {}", name,
                             classes.empty() ? "a plain node" : fmt::to_string(fmt::join(classes, " or "))));
}

// Adds the item first and returns where it lies, so the caller fills it in place. Each caller does
// so before it appends another.
Member Appended(Member list) {
    const auto& type = list.type->As<ListType>();
    return {&type.Element(), type.Append(list.address)};
}

Member Emplaced(Member optional) {
    const auto& type = optional.type->As<OptionalType>();
    return {&type.Element(), type.Emplace(optional.address)};
}

} // namespace

void MemberReader::ReadRecord(const XmlElement& element, Instance record) {
    for (const auto& [name, value] : element.attributes) {
        // ReadShared has already used this attribute to choose the class, so it is no member.
        if (name != "class")
            ReadAttribute(element, name, value, {&record, 1});
    }
    if (!element.text.empty())
        ReadAttribute(element, "text", element.text, {&record, 1});
    for (const XmlElement& child : element.children)
        ReadChild(child, {&record, 1});
}

void MemberReader::ReadAttribute(const XmlElement& element, std::string_view name, std::string_view value,
                                 std::span<const Instance> objects) {
    const Member member = FindIn(objects, name);
    // Outside the try block, so that this message does not get the name put before it a second
    // time.
    if (!member)
        FailUnknown(element, name, objects);
    try {
        ReadText(value, member);
    } catch (const std::exception& error) {
        element.Fail(fmt::format("{}: {}", name, error.what()));
    }
}

void MemberReader::ReadChild(const XmlElement& child, std::span<const Instance> objects) {
    if (const Member member = FindIn(objects, child.tag))
        return ReadElement(child, member);

    // Only if no member has the tag itself is a plural tried, so an item element goes to a list or
    // map called items. The list is not cleared, so repeated children add up and existing items
    // stay.
    const Member plural = FindIn(objects, child.tag + 's');
    if (plural && plural.type->Kind() == TypeKind::List)
        ReadElement(child, Appended(plural));
    else if (plural && plural.type->Kind() == TypeKind::Map)
        ReadEntry(child, plural);
    else
        FailUnknown(child, child.tag, objects);
}

void MemberReader::ReadElement(const XmlElement& element, Member member) {
    switch (member.type->Kind()) {
    case TypeKind::Record:
        return ReadRecord(element, {member.address, &member.type->As<RecordType>().Class()});
    case TypeKind::Shared:
        return ReadShared(element, member);
    case TypeKind::Optional:
        return ReadElement(element, Emplaced(member));
    case TypeKind::Map:
        // Entries are added to what the map already holds; unlike a list, it is not cleared.
        for (const XmlElement& entry : element.children)
            ReadEntry(entry, member);
        return;
    case TypeKind::List:
        // Attributes without children describe a single item, which is appended to the list. A
        // "value" attribute is left for ReadText below, which replaces the whole list.
        if (element.children.empty() && !element.attributes.empty() && !element.attributes.Contains("value"))
            return ReadElement(element, Appended(member));
        if (element.children.empty())
            break;
        member.type->As<ListType>().Clear(member.address);
        for (const XmlElement& item : element.children)
            ReadElement(item, Appended(member));
        return;
    default:
        break;
    }
    element.Blame([&] { ReadText(element.attributes.Get("value", element.text), member); });
}

void MemberReader::ReadText(std::string_view text, Member member) {
    switch (member.type->Kind()) {
    case TypeKind::Link:
        return ReadLink(text, member);
    case TypeKind::Handler:
        return ReadHandler(text, *static_cast<Handler*>(member.address));
    case TypeKind::Optional:
        return ReadText(text, Emplaced(member));
    case TypeKind::Shared:
        // An empty text leaves the pointer as it is; any other is the address of a file to read
        // into it.
        return text.empty() ? void() : ReadDataAsset(text, member);
    case TypeKind::List:
        member.type->As<ListType>().Clear(member.address);
        // A semicolon anywhere makes it the only separator, so items may hold spaces: "a b; c"
        // gives two items, "a b c" three. Blank items are dropped, so "1;2;" gives two.
        for (const std::string_view item : text.find(';') == text.npos ? Words(text) : Split(text, ';')) {
            if (!Trim(item).empty())
                ReadText(Trim(item), Appended(member));
        }
        return;
    default:
        return member.type->Parse(member.address, text);
    }
}

// Makes a new object and then fills it. The class comes from the "class" attribute, else from the
// tag if that names a class, else from the pointer's own type. An unknown tag is no error, since
// it may just be the member's name.
void MemberReader::ReadShared(const XmlElement& element, Member pointer) {
    const auto& type = pointer.type->As<SharedType>();
    const std::string* className = element.attributes.Find("class");
    const ClassInfo* named = ClassInfo::Find(className ? *className : element.tag);
    if (className && !named)
        element.Fail("there is no class " + *className);

    const ClassInfo& info = named ? *named : type.Class();
    element.Blame([&] { type.Set(pointer.address, info.Create(), info); });
    ReadRecord(element, type.Get(pointer.address));
}

void MemberReader::ReadEntry(const XmlElement& element, Member map) {
    const auto& type = map.type->As<MapType>();
    const std::string& keyText = element.Require("key");
    void* value = type.Ensure(map.address, [&](void* key) { element.Blame([&] { type.Key().Parse(key, keyText); }); });
    // A copy without the key, so that the value's type does not meet an attribute it lacks. With
    // key="a" value="3", the rest is read as the plain value 3.
    XmlElement rest = element;
    rest.attributes.Remove("key");
    ReadElement(rest, {&type.Value(), value});
}

void MemberReader::ReadLink(std::string_view, Member) {
    throw std::invalid_argument("only a template can link to a node");
}

void MemberReader::ReadHandler(std::string_view, Handler&) {
    throw std::invalid_argument("only a template can name a handler");
}

void ReadRecord(const XmlElement& element, Instance record) {
    MemberReader().ReadRecord(element, record);
}

// The pointer's kind is Shared, so this leads to ReadShared, where the root's tag can choose the
// class.
void ReadDataAsset(std::string_view address, Member pointer) {
    MemberReader().ReadElement(*XmlElement::Load(address), pointer);
}

} // namespace paddock
