#pragma once

#include "engine/storage/NrbfFormat.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace paddock::nrbf {

/// Names another object of the same stream.
struct Link {
    int32_t id = 0;
};

/// A member's or an element's value; std::monostate is null.
using Value = std::variant<std::monostate, bool, int64_t, double, Link>;

/// The name and members of a class, which a stream states once for all its instances.
struct Layout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    /// For each member, the primitive written in place, or None where a record follows.
    std::vector<Primitive> memberPrimitives;
};

/// A string, an array or a class instance.
struct Entry {
    enum class Kind : uint8_t { String, Array, Instance };

    Kind kind = Kind::String;
    std::string_view text;
    const Layout* layout = nullptr;
    std::vector<Value> values;

    /// Null when this is no instance or its class has no such member.
    const Value* Member(std::string_view name) const;
};

/// A stream taken apart into plain values, with no object of the game built yet. The bytes are not trusted: every
/// length and depth is checked, and a stream that fails a check throws SerializationError.
class Document {
public:
    /// The bytes must outlive the document.
    explicit Document(std::string_view bytes);

    Value Root() const;
    const Entry& Follow(Link link) const;

private:
    class Parser;

    int32_t mRootId = 0;
    std::deque<Layout> mLayouts;
    std::unordered_map<int32_t, Entry> mEntries;
};

} // namespace paddock::nrbf
