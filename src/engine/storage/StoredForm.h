#pragma once

#include "engine/core/Reflection.h"

#include <stdexcept>

// What the binary, XML and JSON forms of described values have in common.

namespace paddock {

/// An object that cannot be written in some stored form, or stored data that does not give the object asked for.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How deep stored values may nest.
inline constexpr int kMaxStoredDepth = 64;

/// Throws beyond kMaxStoredDepth, which is also where a cycle ends in the forms that cannot hold one.
void CheckDepth(int depth);

/// Throws for a member that only means something in a running scene: a link or a handler.
[[noreturn]] void ThrowNotStorable();

/// The value inside any optionals; false when it is null, as an empty optional or pointer is.
Member Present(Member value);

/// The declared class of a record, whether held by value or shared.
const ClassInfo& DeclaredClass(const Type& type);

/// A record that is present, as its real class. Throws for a part of a scene.
Instance RecordOf(Member value);

/// Makes `target` ready to take a record that the data says is of the named class, and answers the object to fill.
/// Throws unless that is a described class which fits there. `owner` receives the object when it is a shared one.
Instance PrepareRecord(Member target, std::string_view className, std::shared_ptr<void>* owner = nullptr);

/// Stores null: empties whatever can be empty, leaves a record held by value as it is, and throws for a number.
void SetNull(Member target);

/// The place for a value that is not null, inside any optionals.
Member Emplace(Member target);

/// Adds the key that `fillKey` writes to a map and answers the place for its value. Throws if the key is there.
void* AddKey(Member map, const std::function<void(void* key)>& fillKey);

} // namespace paddock
