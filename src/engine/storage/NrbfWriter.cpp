#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfTypeNames.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

namespace paddock::nrbf {
namespace {

constexpr int32_t kRootId = 1;

/// Which of the objects that stand for one value is meant: a list, for one, is a class and an array of items.
enum class Role { Value, Items, EmptyMap, Comparer, Pairs };

/// Which class, in which role, an instance belongs to; looked up for every record a large farm writes.
struct InstanceKind {
    const void* classKey;
    Role role;
    bool operator==(const InstanceKind&) const = default;
};

struct InstanceKindHash {
    size_t operator()(const InstanceKind& kind) const {
        return std::hash<const void*>{}(kind.classKey) ^ static_cast<size_t>(kind.role);
    }
};

struct ClassLayout {
    Declared type;
    std::vector<std::pair<std::string_view, Declared>> members;
};

/// A dictionary's table size: a prime that holds all its entries.
int32_t HashSizeFor(size_t entries) {
    size_t size = std::max<size_t>(entries, 3);
    for (size_t divisor = 2; divisor * divisor <= size; ++divisor) {
        if (size % divisor == 0) {
            ++size;
            divisor = 1;
        }
    }
    return static_cast<int32_t>(size);
}

/// Visits a record's fields in the format's order, its own before those it inherits.
void ForEachMember(Instance record, const auto& visit) {
    for (const Field& field : record.info->fields)
        visit(field.name, Member{&field.type(), field.address(record.address)});
    if (record.info->base)
        ForEachMember({record.info->toBase(record.address), record.info->base}, visit);
}

/// Writes one stream. Objects are numbered when first referred to and written in that order; strings, enumerators
/// and map entries are written where they stand.
class Writer {
public:
    explicit Writer(std::string_view rootMapClass) : mRootMapClass(rootMapClass) {}

    std::string WriteStream(Member root) {
        const Member value = Present(root);
        Put(Record::Header, value ? kRootId : 0, int32_t{-1}, int32_t{1}, int32_t{0});
        if (value)
            IdOf(value);
        for (size_t next = 0; next < mQueue.size(); ++next)
            WriteObject(mQueue[next]);
        Put(Record::End);
        return std::move(mBytes);
    }

private:
    struct Queued {
        int32_t id;
        Role role;
        Member value;
    };

    void Put(auto... values) { (mBytes.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...); }

    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        mBytes += text;
    }

    void PutSlotDetails(const Declared& type) {
        if (type.primitive != Primitive::None)
            Put(type.primitive);
        if (type.slot == Slot::SystemClass || type.slot == Slot::Class)
            PutText(type.name);
        if (type.slot == Slot::Class)
            Put(mLibraryId);
    }

    /// Our library's record must come before the first record that names it.
    void IntroduceLibraryOf(const Declared& type) {
        if (type.slot == Slot::Class && mLibraryId == 0) {
            mLibraryId = ++mLastId;
            Put(Record::Library, mLibraryId);
            PutText(kOwnLibrary);
        }
    }

    /// Opens an instance. A class is spelled out, by `describe`, only for its first instance.
    void BeginInstance(int32_t id, const void* classKey, Role role, const auto& describe) {
        const auto [first, isNew] = mFirstInstances.try_emplace({classKey, role}, id);
        if (isNew)
            PutLayout(id, describe());
        else
            Put(Record::ClassWithId, id, first->second);
    }

    void PutLayout(int32_t id, const ClassLayout& layout) {
        IntroduceLibraryOf(layout.type);
        for (const auto& [name, type] : layout.members)
            IntroduceLibraryOf(type);
        const bool isOurs = layout.type.slot == Slot::Class;
        Put(isOurs ? Record::Class : Record::SystemClass, id);
        PutText(layout.type.name);
        Put(static_cast<int32_t>(layout.members.size()));
        for (const auto& [name, type] : layout.members)
            PutText(name);
        for (const auto& [name, type] : layout.members)
            Put(type.slot);
        for (const auto& [name, type] : layout.members)
            PutSlotDetails(type);
        if (isOurs)
            Put(mLibraryId);
    }

    void BeginArray(int32_t id, const Declared& element, size_t size) {
        const auto length = static_cast<int32_t>(size);
        if (element.slot == Slot::Primitive) {
            Put(Record::PrimitiveArray, id, length, element.primitive);
        } else if (element.slot == Slot::String) {
            Put(Record::StringArray, id, length);
        } else {
            IntroduceLibraryOf(element);
            Put(Record::Array, id, uint8_t{0}, int32_t{1}, length, element.slot);
            PutSlotDetails(element);
        }
    }

    int32_t Enqueue(Role role, Member value) {
        mQueue.push_back({++mLastId, role, value});
        return mLastId;
    }

    /// For an object that is written once however often it is referred to.
    int32_t EnqueueOnce(const void* identity, Role role, Member value) {
        int32_t& id = mSharedIds[identity];
        return id != 0 ? id : id = Enqueue(role, value);
    }

    int32_t IdOf(Member value) {
        return value.type->Kind() == TypeKind::Shared ? EnqueueOnce(RecordOf(value).address, Role::Value, value)
                                                      : Enqueue(Role::Value, value);
    }

    /// False when the value is no primitive.
    bool PutPrimitive(Member value) {
        const auto put = [&]<class T>(T) {
            Put(*static_cast<const T*>(value.address));
            return true;
        };
        switch (value.type->Kind()) {
        case TypeKind::Bool:
            return put(bool{});
        case TypeKind::Int32:
            return put(int32_t{});
        case TypeKind::Int64:
            return put(int64_t{});
        case TypeKind::Float:
            return put(float{});
        case TypeKind::Double:
            return put(double{});
        default:
            return false;
        }
    }

    /// A member's or an element's value, in its place.
    void WriteValue(Member declared) {
        if (PutPrimitive(declared))
            return;
        const Member value = Present(declared);
        if (!value)
            return Put(Record::Null);
        switch (value.type->Kind()) {
        case TypeKind::String:
        case TypeKind::Text:
            return WriteString(++mLastId, value);
        case TypeKind::Enum:
            return WriteEnum(-++mLastId, value);
        case TypeKind::Record:
        case TypeKind::Shared:
        case TypeKind::List:
        case TypeKind::Map:
            return Put(Record::Reference, IdOf(value));
        default:
            Put(Record::TypedPrimitive, Declare(*value.type).primitive);
            PutPrimitive(value);
        }
    }

    void WriteObject(Queued object) {
        const auto [id, role, value] = object;
        switch (role) {
        case Role::Items:
            return WriteItems(id, value);
        case Role::Pairs:
            return WritePairs(id, value);
        case Role::Comparer:
            return PutLayout(id, {DeclareComparerOf(value.type->As<MapType>())});
        default:
            return WriteWhole(id, value);
        }
    }

    void WriteWhole(int32_t id, Member value) {
        switch (value.type->Kind()) {
        case TypeKind::String:
        case TypeKind::Text:
            return WriteString(id, value);
        case TypeKind::Enum:
            return WriteEnum(id, value);
        case TypeKind::Record:
        case TypeKind::Shared:
            return WriteRecord(id, RecordOf(value));
        case TypeKind::List:
            return WriteList(id, value);
        case TypeKind::Map:
            return WriteMap(id, value);
        default:
            const Declared number = Declare(*value.type);
            PutLayout(id, {{.slot = Slot::SystemClass, .name = number.name}, {{"m_value", number}}});
            PutPrimitive(value);
        }
    }

    void WriteString(int32_t id, Member value) {
        Put(Record::String, id);
        PutText(value.type->Print(value.address));
    }

    void WriteEnum(int32_t id, Member value) {
        BeginInstance(id, value.type, Role::Value,
                      [&] { return ClassLayout{Declare(*value.type), {{"value__", DeclareInt32()}}}; });
        Put(value.type->As<EnumType>().Get(value.address));
    }

    void WriteRecord(int32_t id, Instance record) {
        BeginInstance(id, record.info, Role::Value, [&] {
            ClassLayout layout{{.slot = Slot::Class, .name = std::string(record.info->name)}};
            ForEachMember(record, [&](std::string_view name, Member member) {
                layout.members.emplace_back(name, Declare(*member.type));
            });
            return layout;
        });
        ForEachMember(record, [this](std::string_view, Member member) { WriteValue(member); });
    }

    void WriteList(int32_t id, Member value) {
        const auto& list = value.type->As<ListType>();
        BeginInstance(id, &list, Role::Value, [&] {
            return ClassLayout{Declare(list),
                               {{"_items", DeclareArrayOf(Declare(list.Element()))},
                                {"_size", DeclareInt32()},
                                {"_version", DeclareInt32()}}};
        });
        const auto size = static_cast<int32_t>(list.Size(value.address));
        Put(Record::Reference, Enqueue(Role::Items, value), size, size);
    }

    void WriteItems(int32_t id, Member value) {
        const auto& list = value.type->As<ListType>();
        const size_t size = list.Size(value.address);
        BeginArray(id, Declare(list.Element()), size);
        for (size_t index = 0; index < size; ++index)
            WriteValue({&list.Element(), list.At(value.address, index)});
    }

    void WriteMap(int32_t id, Member value) {
        const auto& map = value.type->As<MapType>();
        const size_t size = map.Size(value.address);
        BeginInstance(id, &map, size == 0 ? Role::EmptyMap : Role::Value, [&] {
            ClassLayout layout{
                id == kRootId && !mRootMapClass.empty() ? DeclareOwnMap(map, mRootMapClass) : Declare(map),
                {{"Version", DeclareInt32()}, {"Comparer", DeclareComparerOf(map)}, {"HashSize", DeclareInt32()}}};
            if (size > 0)
                layout.members.emplace_back("KeyValuePairs", DeclareArrayOf(DeclarePairOf(map)));
            return layout;
        });
        Put(static_cast<int32_t>(size), Record::Reference, EnqueueOnce(&map.Key(), Role::Comparer, value));
        if (size == 0)
            Put(int32_t{0});
        else
            Put(HashSizeFor(size), Record::Reference, Enqueue(Role::Pairs, value));
    }

    void WritePairs(int32_t id, Member value) {
        const auto& map = value.type->As<MapType>();
        const size_t size = map.Size(value.address);
        const Declared pair = DeclarePairOf(map);
        BeginArray(id, pair, size);
        for (size_t index = 0; index < size; ++index) {
            BeginInstance(-++mLastId, &map, Role::Pairs, [&] {
                return ClassLayout{pair, {{"key", Declare(map.Key())}, {"value", Declare(map.Value())}}};
            });
            WriteValue({&map.Key(), const_cast<void*>(map.KeyAt(value.address, index))});
            WriteValue({&map.Value(), map.ValueAt(value.address, index)});
        }
    }

    std::string_view mRootMapClass;
    std::string mBytes;
    int32_t mLastId = 0;
    int32_t mLibraryId = 0;
    std::vector<Queued> mQueue;
    // Looked up, never walked, so their order cannot reach the stream.
    std::unordered_map<const void*, int32_t> mSharedIds;
    std::unordered_map<InstanceKind, int32_t, InstanceKindHash> mFirstInstances;
};

} // namespace

std::string Write(Member root, std::string_view rootMapClass) {
    return Writer(rootMapClass).WriteStream(root);
}

} // namespace paddock::nrbf
