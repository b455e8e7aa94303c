#pragma once

#include "framework/saving/StoredObject.h"

#include <filesystem>
#include <string>
#include <string_view>

/// Described records, lists, maps and numbers to and from their binary (MS-NRBF), XML and JSON forms. Unless it says
/// otherwise, an operation that fails logs why and answers false, null or the empty text.
namespace paddock::SerializeHelper {

using Path = std::filesystem::path;

/// The bytes of a binary form, as opposed to the path of a file that holds one.
struct Bytes {
    std::string_view data;
};

namespace detail {

bool ReadBase64(std::string_view text, Member target);
bool ReadBinary(const Path& path, Member target);
bool ReadBinary(Bytes bytes, Member target);
bool ReadXmlFile(const Path& path, Member target);
bool ReadXmlFileOrThrow(const Path& path, Member target);
bool ReadXmlText(std::string_view text, Member target);
bool ReadJsonFile(const Path& path, Member target);

} // namespace detail

/// The Base64 text of the binary form.
std::string BinarySerilizeToString(const ObjectToStore& obj);
bool BinarySerilize(const Path& path, const ObjectToStore& obj);
bool XmlSerialize(const Path& path, const ObjectToStore& obj);
std::string SerializeToXmlString(const ObjectToStore& obj);
bool JsonSerilize(const Path& path, const ObjectToStore& obj);
/// Writes an XML file, and throws when it cannot.
void SerializerObject(const Path& filePath, const ObjectToStore& mapData);

template <class T>
std::shared_ptr<T> BinaryDeSerilalizeByString(std::string_view str) {
    return BuildStoredObject<T>(std::bind_front(detail::ReadBase64, str));
}

/// From a `Path` or from `Bytes`.
template <class T>
std::shared_ptr<T> BinaryDeSerilalize(const auto& source) {
    return BuildStoredObject<T>([&](Member target) { return detail::ReadBinary(source, target); });
}

template <class T>
std::shared_ptr<T> XmlDeserialize(const Path& path) {
    return BuildStoredObject<T>(std::bind_front(detail::ReadXmlFile, path));
}

template <class T>
std::shared_ptr<T> XmlDeserializeFromXmlString(std::string_view xmlString) {
    return BuildStoredObject<T>(std::bind_front(detail::ReadXmlText, xmlString));
}

template <class T>
std::shared_ptr<T> JsonDeSerilize(const Path& path) {
    return BuildStoredObject<T>(std::bind_front(detail::ReadJsonFile, path));
}

/// Reads an XML file, and throws when it cannot.
template <class T>
std::shared_ptr<T> DeSerializerObject(const Path& filePath) {
    return BuildStoredObject<T>(std::bind_front(detail::ReadXmlFileOrThrow, filePath));
}

} // namespace paddock::SerializeHelper
