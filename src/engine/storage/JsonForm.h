#pragma once

#include "engine/storage/StoredForm.h"

#include <string>
#include <string_view>

/// Described values as JSON: records and maps are objects, an enumerator is its name, and "$type" names a derived
/// class. Records that were shared come back as copies. Both functions throw when they fail.
namespace paddock::JsonForm {

std::string Write(Member root);

/// Members that the text lacks keep the values they have.
void Read(std::string_view text, Member root);

} // namespace paddock::JsonForm
