/*
 * Converts objects to JSON text and back by walking their type descriptions. Write() builds a tree
 * with ToJson(), whose helpers for records, lists and maps call it again one level deeper, and
 * prints that tree. Read() parses the text and lets FromJson() fill the given member in place,
 * taking the same kinds apart in the same way.
 */
#include "engine/storage/JsonForm.h"

#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace paddock::JsonForm {
namespace {

constexpr char kClassKey[] = "$type";

Json ToJson(Member declared, int depth);

Json RecordToJson(Member value, int depth) {
    const Instance record = RecordOf(value);
    Json object = Json::object();
    // The class is named only where it differs from the declared one; FromJson() falls back to the
    // declared name when the key is absent.
    if (record.info != &DeclaredClass(*value.type))
        object[kClassKey] = record.info->name;
    record.info->ForEachField(record.address, [&](const Field& field, void* address) {
        object[std::string(field.name)] = ToJson({&field.type(), address}, depth + 1);
    });
    return object;
}

Json ListToJson(const ListType& list, void* address, int depth) {
    Json array = Json::array();
    for (size_t index = 0; index < list.Size(address); ++index)
        array.push_back(ToJson({&list.Element(), list.At(address, index)}, depth + 1));
    return array;
}

Json MapToJson(const MapType& map, void* address, int depth) {
    Json object = Json::object();
    // JSON names are strings, so a key of 7 is printed as "7" and parsed again on reading.
    for (size_t index = 0; index < map.Size(address); ++index)
        object[map.Key().Print(map.KeyAt(address, index))] =
            ToJson({&map.Value(), map.ValueAt(address, index)}, depth + 1);
    return object;
}

Json ToJson(Member declared, int depth) {
    // Checked before going deeper, so that objects which refer back to themselves end in an error,
    // not in endless recursion.
    CheckDepth(depth);
    const Member value = Present(declared);
    if (!value)
        return nullptr;
    switch (value.type->Kind()) {
    case TypeKind::Bool:
    case TypeKind::Int32:
    case TypeKind::Int64:
    case TypeKind::Float:
    case TypeKind::Double:
        // By way of the text, so that a float keeps its short form.
        return ParseJson(value.type->Print(value.address));
    case TypeKind::Record:
    case TypeKind::Shared:
        return RecordToJson(value, depth);
    case TypeKind::List:
        return ListToJson(value.type->As<ListType>(), value.address, depth);
    case TypeKind::Map:
        return MapToJson(value.type->As<MapType>(), value.address, depth);
    default:
        return value.type->Print(value.address);
    }
}

void FromJson(const Json& json, Member declared) {
    if (json.is_null())
        return SetNull(declared);
    // Null has been dealt with above, so from here on there must be a value to fill.
    const Member target = Emplace(declared);
    switch (target.type->Kind()) {
    case TypeKind::Record:
    case TypeKind::Shared: {
        const Instance record =
            PrepareRecord(target, json.value(kClassKey, std::string(DeclaredClass(*target.type).name)));
        // Goes by the fields of the class, not by the members of the JSON: unknown members are
        // ignored, and a field without a member is left as PrepareRecord() gave it.
        return record.info->ForEachField(record.address, [&](const Field& field, void* address) {
            if (const auto member = json.find(std::string(field.name)); member != json.end())
                FromJson(*member, {&field.type(), address});
        });
    }
    case TypeKind::List: {
        const auto& list = target.type->As<ListType>();
        list.Clear(target.address);
        // Each element is filled completely before the next Append(), so its address need not
        // outlast a growing list. get_ref throws if the JSON is not an array.
        for (const Json& element : json.get_ref<const Json::array_t&>())
            FromJson(element, {&list.Element(), list.Append(target.address)});
        return;
    }
    case TypeKind::Map: {
        const auto& map = target.type->As<MapType>();
        map.Clear(target.address);
        for (const auto& [name, element] : json.get_ref<const Json::object_t&>())
            FromJson(element, {&map.Value(), AddKey(target, [&](void* key) { map.Key().Parse(key, name); })});
        return;
    }
    default:
        // Numbers and booleans go through their JSON text, so 5 and "5" reach Parse() alike.
        target.type->Parse(target.address, json.is_string() ? json.get<std::string>() : CompactText(json));
    }
}

} // namespace

std::string Write(Member root) {
    return CompactText(ToJson(root, 0));
}

void Read(std::string_view text, Member root) {
    // The whole text is parsed first, so text that is not JSON throws before the root is touched.
    FromJson(ParseJson(text), root);
}

} // namespace paddock::JsonForm
