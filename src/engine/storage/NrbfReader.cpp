/*
 * Fills a described value from a stream in two steps: Document parses all the bytes, then Reader
 * walks the target's type and fetches the matching entries. A stream that does not parse therefore
 * leaves the root untouched, while a mismatch found during the walk can leave it partly filled.
 * Read picks a method by the target's kind, and those for records, lists and maps call it again
 * one level deeper. The copying allowance and the table of shared objects span the whole walk.
 */
#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfDocument.h"

#include <fmt/format.h>

#include <utility>

namespace paddock::nrbf {
namespace {

/// A stream may refer to one list or text from many places, and each place gets a copy. This bounds the values and
/// letters copied, as a multiple of the stream's own size, so that a small stream cannot fill the memory.
constexpr size_t kCopiesPerByte = 16;
// Keeps short streams from being refused: 1,000 bytes may unfold to 16,000 + 65,536 = 81,536
// values and letters.
constexpr size_t kSpareCopies = 1 << 16;

[[noreturn]] void ThrowExpected(std::string_view what) {
    throw SerializationError(fmt::format("something else stands where {} belongs", what));
}

/// Builds described values from a document, led by the types asked for and never by those the stream names.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : mDocument(bytes), mAllowance(bytes.size() * kCopiesPerByte + kSpareCopies) {}

    void ReadRoot(Member root) { Read(mDocument.Root(), root, 0); }

private:
    // A shared object with its real class, which may be derived from the one a pointer declares.
    struct Built {
        std::shared_ptr<void> object;
        const ClassInfo* info = nullptr;
    };

    // Tested before subtracting, since the unsigned allowance would otherwise wrap round to a huge
    // one.
    void Spend(size_t amount) {
        if (amount > mAllowance)
            throw SerializationError("the stream unfolds to more than its size allows");
        mAllowance -= amount;
    }

    // The way to any entry: the value must be a link, and to the kind wanted. The charge falls on
    // each visit, not on each entry, so an array of 100 items reached from 10 places costs 1,000.
    const Entry& EntryOf(const Value& value, Entry::Kind kind, std::string_view what) {
        const Link* link = std::get_if<Link>(&value);
        const Entry* entry = link ? &mDocument.Follow(*link) : nullptr;
        if (!entry || entry->kind != kind)
            ThrowExpected(what);
        Spend(entry->text.size() + entry->values.size());
        return *entry;
    }

    // For members that a value cannot be built without, such as a list's size. A record's fields
    // are looked up directly instead, since they may be absent.
    static const Value& MemberOf(const Entry& entry, std::string_view name, std::string_view what) {
        const Value* value = entry.Member(name);
        if (!value)
            ThrowExpected(what);
        return *value;
    }

    /// A number that is the root, and any enumerator, is an object with that one member.
    const Value& Unboxed(const Value& value) {
        if (!std::holds_alternative<Link>(value))
            return value;
        const Entry& box = EntryOf(value, Entry::Kind::Instance, "a number");
        // A boxed number keeps its value in "m_value" and an enumerator in "value__". Only one
        // layer is opened, so a link found inside is refused by Number.
        return MemberOf(box, box.Member("m_value") ? "m_value" : "value__", "a number");
    }

    // Converts only where the value fits the type asked for. An int64_t of 3,000,000,000 is
    // refused for an int32_t, a real number is refused for any whole type, and a whole number is
    // accepted for a real one.
    template <class T>
    T Number(const Value& stored) {
        const Value& value = Unboxed(stored);
        const auto* whole = std::get_if<int64_t>(&value);
        if constexpr (std::is_same_v<T, bool>) {
            if (const auto* flag = std::get_if<bool>(&value))
                return *flag;
        } else if constexpr (std::is_integral_v<T>) {
            if (whole && std::in_range<T>(*whole))
                return static_cast<T>(*whole);
        } else if (const auto* real = std::get_if<double>(&value); real || whole) {
            return real ? static_cast<T>(*real) : static_cast<T>(*whole);
        }
        ThrowExpected("a number");
    }

    template <class T>
    void ReadNumber(const Value& value, Member target) {
        *static_cast<T*>(target.address) = Number<T>(value);
    }

    void Read(const Value& value, Member declared, int depth) {
        CheckDepth(depth);
        // Null is settled on the declared type, before Emplace has a part in it. The switch below
        // has no case for an optional, so it relies on Emplace to answer the type that is held.
        if (std::holds_alternative<std::monostate>(value))
            return SetNull(declared);
        const Member target = Emplace(declared);
        switch (target.type->Kind()) {
        case TypeKind::Bool:
            return ReadNumber<bool>(value, target);
        case TypeKind::Int32:
            return ReadNumber<int32_t>(value, target);
        case TypeKind::Int64:
            return ReadNumber<int64_t>(value, target);
        case TypeKind::Float:
            return ReadNumber<float>(value, target);
        case TypeKind::Double:
            return ReadNumber<double>(value, target);
        case TypeKind::Enum:
            return target.type->As<EnumType>().Set(target.address, Number<int32_t>(value));
        case TypeKind::String:
        case TypeKind::Text:
            return ReadText(value, target);
        case TypeKind::Record:
        case TypeKind::Shared:
            return ReadRecord(value, target, depth);
        case TypeKind::List:
            return ReadList(value, target, depth);
        case TypeKind::Map:
            return ReadMap(value, target, depth);
        default:
            ThrowNotStorable();
        }
    }

    // Parse reports a malformed text with its own exception, which is turned into the one that
    // callers of Read are promised.
    void ReadText(const Value& value, Member target) {
        try {
            target.type->Parse(target.address, EntryOf(value, Entry::Kind::String, "a text").text);
        } catch (const std::invalid_argument& error) {
            throw SerializationError(error.what());
        }
    }

    void ReadRecord(const Value& value, Member target, int depth) {
        const Entry& entry = EntryOf(value, Entry::Kind::Instance, "a record");
        const bool isShared = target.type->Kind() == TypeKind::Shared;
        // Only shared targets reuse an object; a plain record that several places link to is read
        // anew for each.
        if (const auto built = mShared.find(&entry); isShared && built != mShared.end()) {
            const auto& [object, info] = built->second;
            // The same object may be met through pointers of different declared types, so its real
            // class is checked against each of them.
            if (!info->IsA(DeclaredClass(*target.type)))
                ThrowExpected(fmt::format("a {}", DeclaredClass(*target.type).name));
            return target.type->As<SharedType>().Set(target.address, object, *info);
        }

        std::shared_ptr<void> object;
        const Instance record = PrepareRecord(target, entry.layout->name, &object);
        // Must come before the fields are read: an object that leads back to itself then finds
        // itself here instead of being built again without end.
        if (isShared)
            mShared.emplace(&entry, Built{object, record.info});
        record.info->ForEachField(record.address, [&](const Field& field, void* address) {
            if (const Value* member = entry.Member(field.name))
                Read(*member, {&field.type(), address}, depth + 1);
        });
    }

    void ReadList(const Value& value, Member target, int depth) {
        const Entry& entry = EntryOf(value, Entry::Kind::Instance, "a list");
        const Entry& items = EntryOf(MemberOf(entry, "_items", "a list"), Entry::Kind::Array, "a list's items");
        const auto size = Number<int32_t>(MemberOf(entry, "_size", "a list"));
        // Items may outnumber the size, as a list keeps spare capacity: 4 items with a size of 3
        // give 3 elements. The test also guards the span below and comes before Clear, so a bad
        // size leaves the old list in place.
        if (size < 0 || size > std::ssize(items.values))
            throw SerializationError("a list is longer than its items");

        const auto& list = target.type->As<ListType>();
        list.Clear(target.address);
        // An item is read in full before the next Append, so no address is held while this list
        // grows.
        for (const Value& item : std::span(items.values).first(static_cast<size_t>(size)))
            Read(item, {&list.Element(), list.Append(target.address)}, depth + 1);
    }

    void ReadMap(const Value& value, Member target, int depth) {
        const Entry& entry = EntryOf(value, Entry::Kind::Instance, "a map");
        const auto& map = target.type->As<MapType>();
        map.Clear(target.address);
        // An empty dictionary has no "KeyValuePairs" member, so this must return before asking for
        // it.
        if (Number<int32_t>(MemberOf(entry, "HashSize", "a map")) == 0)
            return;
        const Entry& pairs = EntryOf(MemberOf(entry, "KeyValuePairs", "a map"), Entry::Kind::Array, "a map's pairs");
        for (const Value& element : pairs.values) {
            const Entry& pair = EntryOf(element, Entry::Kind::Instance, "a pair");
            // The key is read first, whatever the order of the pair's members, because the place
            // for the value comes from adding the key.
            void* place =
                AddKey(target, [&](void* key) { Read(MemberOf(pair, "key", "a pair"), {&map.Key(), key}, depth + 1); });
            Read(MemberOf(pair, "value", "a pair"), {&map.Value(), place}, depth + 1);
        }
    }

    Document mDocument;
    size_t mAllowance;
    // Keyed by the entry's address, which is steady because the document above is not changed
    // after parsing.
    std::unordered_map<const Entry*, Built> mShared;
};

} // namespace

// Each call starts with an empty table of shared objects, so sharing holds within one stream and
// not between two.
void Read(std::string_view bytes, Member root) {
    Reader(bytes).ReadRoot(root);
}

} // namespace paddock::nrbf
