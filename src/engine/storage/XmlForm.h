#pragma once

#include "engine/storage/StoredForm.h"

#include <string>
#include <string_view>

/// Described values as XML: an element for each member, list item and map entry, `nil="true"` for null and `type` for
/// a derived class. Records that were shared come back as copies. Every function throws when it fails.
namespace paddock::XmlForm {

std::string Write(Member root);

/// Members that the text lacks keep the values they have.
void Read(std::string_view text, Member root);

/// A map's entries, each an <item> holding <key> and <value>, with no element around them.
std::string WriteItems(Member map);

/// Adds the entries inside the text's root element to a map, as far as the first key that it holds already.
void ReadItems(std::string_view text, Member map);

} // namespace paddock::XmlForm
