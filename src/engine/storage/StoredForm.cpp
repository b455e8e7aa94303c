/*
 * Handles values as pairs of a type and an address, so that null, nesting and class names mean the
 * same in every stored form. Present strips the optionals and filters out nulls before RecordOf
 * looks up an object's real class. In the other direction, SetNull takes a null, while Emplace
 * opens the optionals around a value that PrepareRecord can then make ready. No state is kept
 * between calls.
 */
#include "engine/storage/StoredForm.h"

#include <fmt/format.h>

namespace paddock {

void CheckDepth(int depth) {
    // The limit itself is allowed: depth 64 passes, 65 throws.
    if (depth > kMaxStoredDepth)
        throw SerializationError("values are nested too deeply");
}

void ThrowNotStorable() {
    throw SerializationError("a part of a scene cannot be stored");
}

Member Present(Member value) {
    if (value.type->Kind() == TypeKind::Optional) {
        const auto& optional = value.type->As<OptionalType>();
        void* held = optional.Get(value.address);
        return held ? Present({&optional.Element(), held}) : Member{};
    }
    // A shared pointer is null when its instance carries no class info. Empty strings, lists and
    // maps still count as present.
    const bool isNull = value.type->Kind() == TypeKind::Shared && !value.type->As<SharedType>().Get(value.address).info;
    return isNull ? Member{} : value;
}

const ClassInfo& DeclaredClass(const Type& type) {
    return type.Kind() == TypeKind::Shared ? type.As<SharedType>().Class() : type.As<RecordType>().Class();
}

Instance RecordOf(Member value) {
    const Instance record = value.type->Kind() == TypeKind::Shared
                                ? value.type->As<SharedType>().Get(value.address)
                                : Instance{value.address, &DeclaredClass(*value.type)};
    // A null shared pointer has no info to read here, so nulls must be filtered out first.
    if (record.info->createObject)
        ThrowNotStorable();
    return record;
}

Instance PrepareRecord(Member target, std::string_view className, std::shared_ptr<void>* owner) {
    const ClassInfo& declared = DeclaredClass(*target.type);
    const ClassInfo* named = ClassInfo::Find(className);
    if (!named || !named->create || !named->IsA(declared))
        throw SerializationError(fmt::format("another class stands where a {} belongs", declared.name));
    // A record held by value is filled in its existing storage, so nothing is created and `owner`
    // stays untouched.
    if (target.type->Kind() == TypeKind::Record)
        return {target.address, &declared};

    const std::shared_ptr<void> object = named->Create();
    target.type->As<SharedType>().Set(target.address, object, *named);
    if (owner)
        *owner = object;
    return {object.get(), named};
}

void SetNull(Member target) {
    const Type& type = *target.type;
    switch (type.Kind()) {
    case TypeKind::Optional:
        return type.As<OptionalType>().Reset(target.address);
    case TypeKind::Shared:
        return type.As<SharedType>().Reset(target.address);
    case TypeKind::List:
        return type.As<ListType>().Clear(target.address);
    case TypeKind::Map:
        return type.As<MapType>().Clear(target.address);
    case TypeKind::String:
        return static_cast<std::string*>(target.address)->clear();
    case TypeKind::Record:
        return;
    default:
        throw SerializationError("null stands where a value belongs");
    }
}

Member Emplace(Member target) {
    if (target.type->Kind() != TypeKind::Optional)
        return target;
    const auto& optional = target.type->As<OptionalType>();
    // Recursion engages each level: an optional of an optional integer ends at the integer's
    // place.
    return Emplace({&optional.Element(), optional.Emplace(target.address)});
}

void* AddKey(Member map, const std::function<void(void*)>& fillKey) {
    const auto& type = map.type->As<MapType>();
    const size_t sizeBefore = type.Size(map.address);
    void* place = type.Ensure(map.address, fillKey);
    // An unchanged size reveals a duplicate: two entries become three for a new key but stay two
    // for a repeated one.
    if (type.Size(map.address) == sizeBefore)
        throw SerializationError("a map holds the same key twice");
    return place;
}

} // namespace paddock
