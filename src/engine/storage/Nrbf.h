#pragma once

#include "engine/storage/StoredForm.h"

#include <string>
#include <string_view>

/// Described values as MS-NRBF streams. A list is written as that platform's generic list and a map as its generic
/// dictionary, in order; records that are shared come back shared and as their real classes; an empty optional or
/// pointer is null, which is not the same as empty. Both functions throw SerializationError.
namespace paddock::nrbf {

/// `rootMapClass` names a class of our own, derived from the dictionary, for a map that is the root.
std::string Write(Member root, std::string_view rootMapClass = {});
/// The same into a buffer of the caller's, replacing what it held, whose room is kept from one save to the next.
void WriteTo(std::string& bytes, Member root, std::string_view rootMapClass = {});

/// Fills `root` from bytes that are not trusted. Members that the stream lacks keep the values they have, and members
/// that the class lacks are passed over, so a save outlives changes to its classes.
void Read(std::string_view bytes, Member root);

} // namespace paddock::nrbf
