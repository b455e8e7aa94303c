#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Describe.h"

namespace paddock {

struct XmlElement;

/// Sets a described record's members from an element's attributes and children, by the rules of docs/templates.md.
void ReadRecord(const XmlElement& element, Instance record);

/// Reads the .xml file at an address into `pointer`; the root's tag names the class.
void ReadDataAsset(std::string_view address, Member pointer);

/// A new record read from the file at an address, such as `<GameSettings NetEnable="true"/>`. Throws `ContentError`.
template <class T>
std::shared_ptr<T> LoadData(std::string_view address) {
    std::shared_ptr<T> record;
    ReadDataAsset(address, {&TypeOf<std::shared_ptr<T>>(), &record});
    return record;
}

} // namespace paddock
