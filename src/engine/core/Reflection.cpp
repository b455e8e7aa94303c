/*
 * Looks up class descriptions and uses them to reach members through untyped addresses. Classes
 * enter one registry under both their name and their C++ type. Searches for methods and members
 * try the class itself and then its chain of bases, with toBase converting the address at each
 * step for members. Enum values are also turned to and from text here.
 */
#include "engine/core/Reflection.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Facility.h"
#include "engine/core/Strings.h"

namespace paddock {
namespace {

struct Registry {
    // The keys view the descriptions' own names and the values point at them, so a registered
    // description must stay in place.
    std::unordered_map<std::string_view, const ClassInfo*> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};

Registry& TheRegistry() {
    // Built on first use, so classes can register during static initialisation in whatever order
    // their files run.
    static Registry registry;
    return registry;
}

std::string LettersOf(std::string_view name) {
    std::string letters = ToLower(name);
    std::erase_if(letters, [](char c) { return c == '-' || c == '_'; });
    return letters;
}

bool IsNamed(std::string_view field, std::string_view name) {
    if (field == name)
        return true;
    // Given fontSize, mFontSize loses its m here, and the last test then matches F with f and the
    // rest exactly.
    if (field.size() == name.size() + 1 && field.front() == 'm')
        field.remove_prefix(1);
    return !name.empty() && field.size() == name.size() && field.front() - 'A' + 'a' == name.front() &&
           field.substr(1) == name.substr(1);
}

} // namespace

void Type::Parse(void*, std::string_view) const {
    throw std::invalid_argument("this member cannot be given as text");
}

std::string Type::Print(const void*) const {
    throw std::invalid_argument("this member has no text form");
}

void EnumType::Parse(void* value, std::string_view text) const {
    // A set of flags is written as its members between bars.
    if (const size_t bar = text.find('|'); bar != text.npos) {
        // The value serves as scratch space: with members worth 1 and 4, A|B stores 1, then 4,
        // then 5. Further bars are left to the second call.
        Parse(value, Trim(text.substr(0, bar)));
        const std::int32_t first = Get(value);
        Parse(value, Trim(text.substr(bar + 1)));
        return Set(value, first | Get(value));
    }
    // Numbers skip the entries, which lets a value without a name, printed as its number, be read
    // back.
    if (const auto number = ParseNumber<std::int32_t>(text))
        return Set(value, *number);
    const std::string letters = LettersOf(text);
    for (const EnumEntry& entry : Entries()) {
        if (LettersOf(entry.name) == letters)
            return Set(value, entry.value);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a {}", text, Name()));
}

std::string EnumType::Print(const void* value) const {
    for (const EnumEntry& entry : Entries()) {
        if (entry.value == Get(value))
            return std::string(entry.name);
    }
    return std::to_string(Get(value));
}

void SharedType::Set(void* pointer, const std::shared_ptr<void>& object, const ClassInfo& info) const {
    if (!info.IsA(Class()))
        throw std::invalid_argument(fmt::format("a {} is not a {}", info.name, Class().name));
    // The new pointer shares ownership with the object but holds the address of its declared base
    // part, which may differ from the start of the object.
    Reset(pointer, std::shared_ptr<void>(object, Instance{object.get(), &info}.As(Class())));
}

void* Instance::As(const ClassInfo& base) const {
    if (info == &base)
        return address;
    return info->base ? Instance{info->toBase(address), info->base}.As(base) : nullptr;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ClassInfo& ClassInfo::Of(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    if (found == TheRegistry().byType.end())
        throw std::logic_error(TypeName(type) + " needs DESCRIBE and REGISTER_CLASS");
    return *found->second;
}

bool ClassInfo::Register(const ClassInfo& info) {
    // An existing entry is left alone and reported, so a repeated name throws before byType is
    // touched.
    if (!TheRegistry().byName.emplace(info.name, &info).second)
        throw std::logic_error(fmt::format("two described classes are named {}", info.name));
    TheRegistry().byType.emplace(*info.type, &info);
    return true;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

const Method* ClassInfo::FindMethod(std::string_view methodName) const {
    for (const Method& method : methods) {
        if (method.name == methodName)
            return &method;
    }
    return base ? base->FindMethod(methodName) : nullptr;
}

std::shared_ptr<void> ClassInfo::Create() const {
    if (createObject) {
        const std::shared_ptr<Object> object = createObject();
        // The Object base need not sit at the start, so the cast finds the address of the whole
        // object while the result still shares ownership.
        return {object, dynamic_cast<void*>(object.get())};
    }
    if (!create)
        throw std::invalid_argument(fmt::format("a {} cannot be made", name));
    return create();
}

Member FindMember(Instance object, std::string_view name) {
    for (const Field& field : object.info->fields) {
        if (IsNamed(field.name, name))
            return {&field.type(), field.address(object.address)};
    }
    return object.info->base ? FindMember({object.info->toBase(object.address), object.info->base}, name) : Member{};
}

} // namespace paddock
