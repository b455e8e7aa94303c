/*
 * Turns reflected types into the slots, primitives and .NET class names that a stream declares
 * them with. Declare handles any storable type and calls itself, through Argument, for the types
 * inside a generic one, so nested collections get fully spelled names. The remaining functions
 * declare things no reflected type stands for by itself, such as a list's array or a map's pairs
 * and comparer.
 */
#include "engine/storage/NrbfTypeNames.h"

#include "engine/storage/StoredForm.h"

#include <fmt/format.h>

namespace paddock::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Inside a generic name each type carries its library, which Declare leaves out: an int32_t gives
// "[System.Int32, mscorlib, ...]".
std::string Argument(const Type& type) {
    const Declared declared = Declare(type);
    return fmt::format("[{}, {}]", declared.name, declared.slot == Slot::Class ? kOwnLibrary : kSystemLibrary);
}

std::string Arguments(const MapType& map) {
    return fmt::format("`2[{},{}]", Argument(map.Key()), Argument(map.Value()));
}

// The arguments must bring their own backtick and count, as in "`1[...]".
Declared Collection(std::string_view name, std::string_view arguments) {
    return {.slot = Slot::SystemClass, .name = fmt::format("System.Collections.Generic.{}{}", name, arguments)};
}

Declared DeclareOptional(const Type& element) {
    const Declared held = Declare(element);
    // Strings, records and collections can be null as they are, so they keep their own
    // declaration. Numbers and enumerators cannot; an enumerator needs the second test because its
    // slot is Class.
    if (held.slot != Slot::Primitive && element.Kind() != TypeKind::Enum)
        return held;
    return {.slot = Slot::SystemClass, .name = fmt::format("System.Nullable`1[{}]", Argument(element))};
}

} // namespace

Declared Declare(const Type& type) {
    switch (type.Kind()) {
    case TypeKind::Bool:
        return {.primitive = Primitive::Boolean, .name = "System.Boolean"};
    case TypeKind::Int32:
        return DeclareInt32();
    case TypeKind::Int64:
        return {.primitive = Primitive::Int64, .name = "System.Int64"};
    case TypeKind::Float:
        return {.primitive = Primitive::Single, .name = "System.Single"};
    case TypeKind::Double:
        return {.primitive = Primitive::Double, .name = "System.Double"};
    case TypeKind::String:
    case TypeKind::Text:
        return {.slot = Slot::String, .name = "System.String"};
    case TypeKind::Enum:
        return {.slot = Slot::Class, .name = std::string(type.As<EnumType>().Name())};
    case TypeKind::Record:
    case TypeKind::Shared:
        return {.slot = Slot::Class, .name = std::string(DeclaredClass(type).name)};
    case TypeKind::Optional:
        return DeclareOptional(type.As<OptionalType>().Element());
    case TypeKind::List:
        return Collection("List", fmt::format("`1[{}]", Argument(type.As<ListType>().Element())));
    case TypeKind::Map:
        return Collection("Dictionary", Arguments(type.As<MapType>()));
    default:
        ThrowNotStorable();
    }
}

Declared DeclareInt32() {
    return {.primitive = Primitive::Int32, .name = "System.Int32"};
}

// An int32_t element gives PrimitiveArray and "System.Int32[]", keeping the primitive, which must
// follow the slot in the stream. An array of classes stays in its element's slot and differs only
// by name.
Declared DeclareArrayOf(const Declared& element) {
    const Slot slot = element.slot == Slot::Primitive ? Slot::PrimitiveArray
                      : element.slot == Slot::String  ? Slot::StringArray
                                                      : element.slot;
    return {slot, element.primitive, element.name + "[]"};
}

Declared DeclareComparerOf(const MapType& map) {
    return Collection(map.Key().Kind() == TypeKind::Enum ? "EnumEqualityComparer" : "GenericEqualityComparer",
                      fmt::format("`1[{}]", Argument(map.Key())));
}

// Shares Arguments with the map's own declaration, so both spell the key and value types alike.
Declared DeclarePairOf(const MapType& map) {
    return Collection("KeyValuePair", Arguments(map));
}

// The Class slot is what places it in our library rather than the system's.
Declared DeclareOwnMap(const MapType& map, std::string_view className) {
    return {.slot = Slot::Class, .name = std::string(className) + Arguments(map)};
}

} // namespace paddock::nrbf
