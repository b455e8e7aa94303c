#pragma once

#include "engine/core/Reflection.h"
#include "engine/storage/NrbfFormat.h"

#include <string>

namespace paddock::nrbf {

/// The library that our own classes belong to in a stream.
inline constexpr std::string_view kOwnLibrary = "Paddock, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A type as a stream declares it.
struct Declared {
    Slot slot = Slot::Primitive;
    Primitive primitive = Primitive::None;
    std::string name;
};

Declared Declare(const Type& type);
Declared DeclareInt32();
Declared DeclareArrayOf(const Declared& element);
Declared DeclareComparerOf(const MapType& map);
Declared DeclarePairOf(const MapType& map);
/// A dictionary class of our own with the map's key and value types.
Declared DeclareOwnMap(const MapType& map, std::string_view className);

} // namespace paddock::nrbf
