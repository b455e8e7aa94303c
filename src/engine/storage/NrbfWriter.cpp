#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfTypeNames.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

namespace paddock::nrbf {
namespace {

constexpr int32_t kRootId = 1;

/// Which of the objects that stand for one value is meant: a list, for one, is a class and an array of items.
enum class Role { Value, Items, EmptyMap, Comparer, Pairs };

/// Numbers by an address and a role, for the lookups made for every record a large farm writes. Open addressing in
/// one array, because a node-based map spent more on allocating and hashing than the writer spent on writing.
class IdTable {
public:
    /// The number already held for the key, or a place to put one: zero if there was none.
    int32_t& operator()(const void* address, Role role = Role::Value) {
        if (2 * (mUsed + 1) > mSlots.size())
            Grow();
        Slot& slot = Find(mSlots, address, role);
        if (slot.address == nullptr) {
            slot = {address, role, 0};
            ++mUsed;
        }
        return slot.id;
    }

private:
    struct Slot {
        const void* address = nullptr;
        Role role = Role::Value;
        int32_t id = 0;
    };

    static Slot& Find(std::vector<Slot>& slots, const void* address, Role role) {
        const size_t mask = slots.size() - 1;
        const auto bits = reinterpret_cast<uintptr_t>(address) >> 3 ^ static_cast<uintptr_t>(role);
        for (size_t at = bits * 0x9E3779B97F4A7C15ULL >> 20 & mask;; at = (at + 1) & mask) {
            Slot& slot = slots[at];
            if (slot.address == nullptr || (slot.address == address && slot.role == role))
                return slot;
        }
    }

    void Grow() {
        std::vector<Slot> larger(std::max<size_t>(64, 2 * mSlots.size()));
        for (const Slot& slot : mSlots) {
            if (slot.address != nullptr)
                Find(larger, slot.address, slot.role) = slot;
        }
        mSlots.swap(larger);
    }

    std::vector<Slot> mSlots;
    size_t mUsed = 0;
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
    Writer(std::string_view rootMapClass, std::string& bytes) : mRootMapClass(rootMapClass), mBytes(bytes) {}

    void WriteStream(Member root) {
        const Member value = Present(root);
        Put(Record::Header, value ? kRootId : 0, int32_t{-1}, int32_t{1}, int32_t{0});
        if (value)
            IdOf(value);
        for (size_t next = 0; next < mQueue.size(); ++next)
            WriteObject(mQueue[next]);
        Put(Record::End);
        mBytes.resize(mUsed);
    }

private:
    struct Queued {
        int32_t id;
        Role role;
        Member value;
        /// The object that a shared pointer pointed at when it was first met, so as not to ask again.
        Instance record{};
    };

    /// Where the next `size` bytes go. The buffer is written through, not appended to, and cut to length at the end:
    /// a save is hundreds of thousands of small values, so the common case is kept apart from growing.
    [[gnu::always_inline]] char* Room(size_t size) {
        if (mUsed + size > mBytes.size()) [[unlikely]]
            Grow(size);
        char* const room = mBytes.data() + mUsed;
        mUsed += size;
        return room;
    }

    [[gnu::noinline]] void Grow(size_t size) {
        mBytes.resize(std::max({2 * mBytes.size(), mUsed + size, size_t{1} << 16}));
    }

    void Put(auto... values) {
        char* out = Room((sizeof(values) + ...));
        ((std::memcpy(out, &values, sizeof(values)), out += sizeof(values)), ...);
    }

    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        std::memcpy(Room(text.size()), text.data(), text.size());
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
        int32_t& first = mFirstInstances(classKey, role);
        if (first == 0) {
            first = id;
            PutLayout(id, describe());
        } else {
            Put(Record::ClassWithId, id, first);
        }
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

    /// What a list's items or a map's pairs are declared as. Spelling a generic name out takes longer than writing a
    /// whole record, and a farm has thousands of the same few collections.
    const Declared& ItemsOf(const ListType& list) {
        const auto [known, isNew] = mDeclared.try_emplace(&list);
        if (isNew)
            known->second = Declare(list.Element());
        return known->second;
    }

    const Declared& PairOf(const MapType& map) {
        const auto [known, isNew] = mDeclared.try_emplace(&map);
        if (isNew)
            known->second = DeclarePairOf(map);
        return known->second;
    }

    int32_t Enqueue(Role role, Member value, Instance record = {}) {
        mQueue.push_back({++mLastId, role, value, record});
        return mLastId;
    }

    /// For an object that is written once however often it is referred to.
    int32_t EnqueueOnce(const void* identity, Role role, Member value) {
        int32_t& id = mSharedIds(identity);
        return id != 0 ? id : id = Enqueue(role, value);
    }

    int32_t IdOf(Member value) {
        return value.type->Kind() == TypeKind::Shared ? IdOfShared(value, RecordOf(value))
                                                      : Enqueue(Role::Value, value);
    }

    /// A shared object is written once however often it is referred to.
    int32_t IdOfShared(Member pointer, Instance record) {
        int32_t& id = mSharedIds(record.address);
        return id != 0 ? id : id = Enqueue(Role::Value, pointer, record);
    }

    /// False when the value is no primitive.
    [[gnu::always_inline]] bool PutPrimitive(Member value) {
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

    /// A member's or an element's value, in its place. What a save is mostly made of is told apart at once.
    void WriteValue(Member declared) {
        switch (declared.type->Kind()) {
        case TypeKind::Bool:
        case TypeKind::Int32:
        case TypeKind::Int64:
        case TypeKind::Float:
        case TypeKind::Double:
            PutPrimitive(declared);
            return;
        case TypeKind::Shared:
            return WriteShared(declared);
        case TypeKind::Optional:
            if (const Member value = Present(declared))
                return value.type->Kind() == TypeKind::Shared ? WriteShared(value) : WriteHeld(value);
            return Put(Record::Null);
        default:
            return WriteHeld(declared);
        }
    }

    // A farm holds tens of thousands of shared objects: each one's class is looked up only once.
    void WriteShared(Member pointer) {
        const Instance record = pointer.type->As<SharedType>().Get(pointer.address);
        if (!record.info)
            return Put(Record::Null);
        if (record.info->createObject)
            ThrowNotStorable();
        Put(Record::Reference, IdOfShared(pointer, record));
    }

    /// A value that is there, neither shared nor optional.
    void WriteHeld(Member value) {
        switch (value.type->Kind()) {
        case TypeKind::String:
        case TypeKind::Text:
            return WriteString(++mLastId, value);
        case TypeKind::Enum:
            return WriteEnum(-++mLastId, value);
        case TypeKind::Record:
        case TypeKind::List:
        case TypeKind::Map:
            return Put(Record::Reference, Enqueue(Role::Value, value));
        default:
            Put(Record::TypedPrimitive, Declare(*value.type).primitive);
            PutPrimitive(value);
        }
    }

    void WriteObject(Queued object) {
        const auto [id, role, value, record] = object;
        switch (role) {
        case Role::Items:
            return WriteItems(id, value);
        case Role::Pairs:
            return WritePairs(id, value);
        case Role::Comparer:
            return PutLayout(id, {DeclareComparerOf(value.type->As<MapType>())});
        default:
            return WriteWhole(object);
        }
    }

    void WriteWhole(const Queued& object) {
        const auto& [id, role, value, record] = object;
        switch (value.type->Kind()) {
        case TypeKind::String:
        case TypeKind::Text:
            return WriteString(id, value);
        case TypeKind::Enum:
            return WriteEnum(id, value);
        case TypeKind::Record:
        case TypeKind::Shared:
            return WriteRecord(id, record.info ? record : RecordOf(value));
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
        if (value.type->Kind() == TypeKind::String)
            PutText(*static_cast<const std::string*>(value.address));
        else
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
        void* address = record.address;
        for (const FieldsOfClass& fields : FieldsOf(*record.info)) {
            if (fields.toBase)
                address = fields.toBase(address);
            for (const auto& [type, addressOf] : fields.typed)
                WriteValue({type, addressOf(address)});
        }
    }

    /// The fields of one class in a line of inheritance, their types looked up.
    struct FieldsOfClass {
        /// From the class before it in the line to this one; null for the first.
        void* (*toBase)(void*) = nullptr;
        std::vector<std::pair<const Type*, void* (*)(void*)>> typed;
    };

    /// A class's fields in the format's order, its own before those it inherits, looked up once for the stream: a
    /// farm has tens of thousands of records of a few dozen classes.
    const std::vector<FieldsOfClass>& FieldsOf(const ClassInfo& info) {
        const auto [known, isNew] = mFields.try_emplace(&info);
        if (isNew) {
            void* (*toBase)(void*) = nullptr;
            for (const ClassInfo* line = &info; line; toBase = line->toBase, line = line->base) {
                FieldsOfClass& fields = known->second.emplace_back(FieldsOfClass{.toBase = toBase});
                for (const Field& field : line->fields)
                    fields.typed.emplace_back(&field.type(), field.address);
            }
        }
        return known->second;
    }

    void WriteList(int32_t id, Member value) {
        const auto& list = value.type->As<ListType>();
        BeginInstance(id, &list, Role::Value, [&] {
            return ClassLayout{
                Declare(list),
                {{"_items", DeclareArrayOf(ItemsOf(list))}, {"_size", DeclareInt32()}, {"_version", DeclareInt32()}}};
        });
        const auto size = static_cast<int32_t>(list.Size(value.address));
        Put(Record::Reference, Enqueue(Role::Items, value), size, size);
    }

    void WriteItems(int32_t id, Member value) {
        const auto& list = value.type->As<ListType>();
        const size_t size = list.Size(value.address);
        BeginArray(id, ItemsOf(list), size);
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
                layout.members.emplace_back("KeyValuePairs", DeclareArrayOf(PairOf(map)));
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
        const Declared& pair = PairOf(map);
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
    std::string& mBytes;
    size_t mUsed = 0;
    int32_t mLastId = 0;
    int32_t mLibraryId = 0;
    std::vector<Queued> mQueue;
    // Looked up, never walked, so their order cannot reach the stream.
    IdTable mSharedIds;
    IdTable mFirstInstances;
    std::unordered_map<const Type*, Declared> mDeclared;
    std::unordered_map<const ClassInfo*, std::vector<FieldsOfClass>> mFields;
};

} // namespace

std::string Write(Member root, std::string_view rootMapClass) {
    std::string bytes;
    WriteTo(bytes, root, rootMapClass);
    return bytes;
}

void WriteTo(std::string& bytes, Member root, std::string_view rootMapClass) {
    Writer(rootMapClass, bytes).WriteStream(root);
}

} // namespace paddock::nrbf
