/*
 * Takes an MS-NRBF stream apart in one forward pass, filing each string, array and class instance
 * as an Entry under its id. The nested Parser reads record by record into the document's layouts
 * and entries, and lives only while the constructor runs. References stay as Links, so an object
 * may be named before it has been read; Follow resolves them afterwards. Texts and names are views
 * into the stream's bytes. A failed check throws SerializationError out of the constructor, so no
 * half-read document is left.
 */
#include "engine/storage/NrbfDocument.h"

#include "engine/storage/StoredForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace paddock::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied from the stream as they stand");

/// A value takes a byte or more, except in a run of nulls (a list's spare capacity): this many more are allowed.
constexpr size_t kSpareValues = 1 << 16;

} // namespace

/// Reads the records of one stream into a document.
class Document::Parser {
public:
    // The budget is one for the whole stream: 1,000 bytes allow 1,000 + 65,536 = 66,536 values,
    // shared by member lists, instances and arrays.
    Parser(std::string_view bytes, Document& document)
        : mBytes(bytes), mDocument(document), mValuesLeft(bytes.size() + kSpareValues) {}

    // Reads the header, then the outermost records until End; a nested record is read by the one
    // that holds it. The root's id is only noted, since its object comes later.
    void ReadStream() {
        Require(Read<Record>() == Record::Header, "the stream has no header");
        mDocument.mRootId = Read<int32_t>();
        // This number goes unused but must be taken, or the version would be read from the wrong
        // place.
        Read<int32_t>();
        const auto major = Read<int32_t>();
        const auto minor = Read<int32_t>();
        Require(major == 1 && minor == 0, "unknown format version");
        for (Record record = NextRecord(); record != Record::End; record = NextRecord())
            ReadRecord(record, 0);
    }

private:
    // The position is just past the last bytes taken, so for a value that was read and then
    // refused it points behind that value.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw SerializationError(fmt::format("{} (at byte {})", problem, mPosition));
    }

    void Require(bool condition, std::string_view problem) const {
        if (!condition)
            Fail(problem);
    }

    // Comparing with what is left cannot overflow, as adding to the position could, because
    // mPosition never passes the end. With 3 bytes left, asking for 4 throws and moves nothing.
    std::string_view Take(size_t count) {
        Require(count <= mBytes.size() - mPosition, "the stream is cut short");
        mPosition += count;
        return mBytes.substr(mPosition - count, count);
    }

    // Copied bytewise because a value may start at any address, whatever T's alignment. An enum
    // read this way can hold a number without a name, which is why the switches on it have a
    // default.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    // The length comes first, seven bits to a byte with the lowest first, and a set top bit means
    // that more follow. Bytes AC 02 give 0x2C + (2 << 7) = 300. Five bytes are the most that are
    // accepted.
    std::string_view ReadText() {
        uint64_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto part = Read<uint8_t>();
            length |= uint64_t{part & 0x7Fu} << shift;
            if (part < 0x80)
                return Take(length);
        }
        Fail("a text's length does not end");
    }

    /// Accounts for values before any memory is set aside for them.
    size_t Allow(int64_t count) {
        // The sign is tested first, because a negative count would turn into a huge one when cast.
        Require(count >= 0 && static_cast<size_t>(count) <= mValuesLeft, "a length is beyond what the stream can hold");
        mValuesLeft -= static_cast<size_t>(count);
        return static_cast<size_t>(count);
    }

    /// Library records may precede any other. Types are told by name alone, so they are passed over.
    Record NextRecord() {
        auto record = Read<Record>();
        for (; record == Record::Library; record = Read<Record>()) {
            Read<int32_t>();
            ReadText();
        }
        return record;
    }

    // Answers the value to store where the record stands. Strings, arrays and instances are filed
    // as entries and only a Link comes back, so an object defined in place looks the same to its
    // holder as one referred to.
    Value ReadRecord(Record record, int depth) {
        CheckDepth(depth);
        switch (record) {
        case Record::Null:
            return {};
        case Record::Reference:
            return Link{Read<int32_t>()};
        case Record::TypedPrimitive:
            return ReadPrimitive(Read<Primitive>());
        case Record::String: {
            const Link link{Read<int32_t>()};
            Add(link, Entry::Kind::String).text = ReadText();
            return link;
        }
        case Record::ClassWithId:
        case Record::SystemClass:
        case Record::Class:
            return ReadInstance(record, depth);
        case Record::Array:
        case Record::PrimitiveArray:
        case Record::ObjectArray:
        case Record::StringArray:
            return ReadArray(record, depth);
        default:
            Fail("unexpected kind of record");
        }
    }

    // Whole numbers widen to int64_t and real ones to double, so a reader need not know the width
    // that was stored.
    Value ReadPrimitive(Primitive primitive) {
        switch (primitive) {
        case Primitive::Boolean:
            return Read<uint8_t>() != 0;
        case Primitive::Byte:
            return int64_t{Read<uint8_t>()};
        case Primitive::SByte:
            return int64_t{Read<int8_t>()};
        case Primitive::Int16:
            return int64_t{Read<int16_t>()};
        case Primitive::UInt16:
            return int64_t{Read<uint16_t>()};
        case Primitive::Int32:
            return int64_t{Read<int32_t>()};
        case Primitive::UInt32:
            return int64_t{Read<uint32_t>()};
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::TimeSpan:
        // These four take eight bytes each and are kept as the signed number that the bits form,
        // with no meaning given to a time or a date.
        case Primitive::DateTime:
            return Read<int64_t>();
        case Primitive::Single:
            return double{Read<float>()};
        case Primitive::Double:
            return Read<double>();
        default:
            Fail("unexpected kind of primitive");
        }
    }

    /// Reads the details that follow a slot's kind; answers the primitive that is written in place, if any.
    Primitive ReadSlotDetails(Slot slot) {
        switch (slot) {
        case Slot::Primitive: {
            const auto primitive = Read<Primitive>();
            // None is this parser's own sign that a record follows, so it must not come out of the
            // stream as a primitive.
            Require(primitive != Primitive::None, "unexpected kind of primitive");
            return primitive;
        }
        case Slot::PrimitiveArray:
            // The element kind is dropped here, since the member itself is a record and the array
            // states its kind again.
            Read<Primitive>();
            break;
        case Slot::Class:
            ReadText();
            Read<int32_t>();
            break;
        case Slot::SystemClass:
            ReadText();
            break;
        default:
            // The kinds below PrimitiveArray that reach this point have no details to read; a
            // number above it is unknown.
            Require(slot < Slot::PrimitiveArray, "unexpected kind of member");
        }
        return Primitive::None;
    }

    // Layouts sit in a deque, so the references handed out here and kept in entries stay valid
    // when more are added.
    const Layout& ReadLayout(Record record) {
        if (record == Record::ClassWithId) {
            // The id is that of an earlier instance, not of a class. A string or an array has an
            // entry too, but its layout is null.
            const Layout* earlier = mDocument.Follow({Read<int32_t>()}).layout;
            Require(earlier != nullptr, "an instance takes its class from something that has none");
            return *earlier;
        }
        Layout& layout = mDocument.mLayouts.emplace_back();
        layout.name = ReadText();
        for (size_t left = Allow(Read<int32_t>()); left > 0; --left)
            layout.memberNames.push_back(ReadText());
        // The kinds of all members come first and their details after them, so the kinds are taken
        // in one piece before the loop reads any details.
        for (const char slot : Take(layout.memberNames.size()))
            layout.memberPrimitives.push_back(ReadSlotDetails(static_cast<Slot>(slot)));
        if (record == Record::Class)
            Read<int32_t>();
        return layout;
    }

    // The layout is read before the entry is added, so an instance cannot name itself as the
    // source of its class. The entry gets its layout before its values are read, so a nested
    // instance can name the one around it.
    Link ReadInstance(Record record, int depth) {
        const Link link{Read<int32_t>()};
        const Layout& layout = ReadLayout(record);
        Entry& entry = Add(link, Entry::Kind::Instance);
        entry.layout = &layout;
        // Charged for each instance, because a record that merely names an earlier class is a few
        // bytes long however many members it stands for.
        entry.values.resize(Allow(std::ssize(layout.memberPrimitives)));
        ReadValues(entry.values, depth, [&](size_t index) { return layout.memberPrimitives[index]; });
        return link;
    }

    Link ReadArray(Record record, int depth) {
        const Link link{Read<int32_t>()};
        if (record == Record::Array) {
            const auto shape = Read<uint8_t>();
            // The number of dimensions must be taken before the length, which the same line of
            // reading expects next.
            Require(shape <= 1 && Read<int32_t>() == 1, "only plain arrays of one dimension are read");
        }
        Entry& entry = Add(link, Entry::Kind::Array);
        entry.values.resize(Allow(Read<int32_t>()));
        Primitive primitive = Primitive::None;
        if (record == Record::Array)
            primitive = ReadSlotDetails(Read<Slot>());
        else if (record == Record::PrimitiveArray)
            primitive = ReadSlotDetails(Slot::Primitive);
        // One kind holds for the whole array, whereas an instance looks it up member by member.
        ReadValues(entry.values, depth, [primitive](size_t) { return primitive; });
        return link;
    }

    // Fills slots that are already there and null. The entry may be referred to by reference
    // throughout, since an unordered_map does not move its elements when nested records add more.
    void ReadValues(std::vector<Value>& values, int depth, const auto& primitiveAt) {
        for (size_t index = 0; index < values.size();) {
            if (const Primitive primitive = primitiveAt(index); primitive != Primitive::None) {
                values[index++] = ReadPrimitive(primitive);
                continue;
            }
            const Record record = NextRecord();
            if (record == Record::ShortNullRun || record == Record::NullRun) {
                const size_t run = record == Record::NullRun ? Read<uint32_t>() : Read<uint8_t>();
                Require(run <= values.size() - index, "a run of nulls is too long");
                // The slots are null from the start, so a run only moves the index. In an array of
                // 5 with one value read, a run of 4 ends it and a run of 5 is refused.
                index += run;
            } else {
                values[index++] = ReadRecord(record, depth + 1);
            }
        }
    }

    // An id can be filed once. Replacing an entry would change an object that earlier links
    // already name.
    Entry& Add(Link link, Entry::Kind kind) {
        const auto [place, isNew] = mDocument.mEntries.try_emplace(link.id);
        Require(isNew, "two objects have the same id");
        place->second.kind = kind;
        return place->second;
    }

    std::string_view mBytes;
    Document& mDocument;
    size_t mValuesLeft;
    size_t mPosition = 0;
};

// Names and values run in parallel, so a name's position is its value's index. The pointer is into
// the entry and lasts as long as it does.
const Value* Entry::Member(std::string_view name) const {
    if (!layout)
        return nullptr;
    const auto found = std::ranges::find(layout->memberNames, name);
    return found == layout->memberNames.end() ? nullptr
                                              : &values[static_cast<size_t>(found - layout->memberNames.begin())];
}

Document::Document(std::string_view bytes) {
    Parser(bytes, *this).ReadStream();
}

Value Document::Root() const {
    // Id 0 in the header stands for a null root. Any other id is looked up only when it is
    // followed.
    return mRootId == 0 ? Value{} : Link{mRootId};
}

const Entry& Document::Follow(Link link) const {
    const auto found = mEntries.find(link.id);
    if (found == mEntries.end())
        throw SerializationError(fmt::format("the stream has no object {}", link.id));
    return found->second;
}

} // namespace paddock::nrbf
