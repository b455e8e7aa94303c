/*
 * Converts type-erased objects to and from binary, XML and JSON, in text or files. Writers encode
 * the Member held by an ObjectToStore; readers fill a Member that BuildStoredObject supplies. Most
 * run their work inside Attempt, which turns an exception into a log line and false, while
 * SerializerObject and ReadXmlFileOrThrow let it through to the caller.
 */
#include "framework/saving/SerializeHelper.h"

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonForm.h"
#include "engine/storage/Nrbf.h"
#include "engine/storage/XmlForm.h"

namespace paddock::SerializeHelper {
namespace {

/// Runs `work`; if it throws, logs `heading` followed by the failure.
bool Attempt(const std::string& heading, const std::function<void()>& work, Log::Level level = Log::Level::Error) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Write(level, heading + error.what());
        return false;
    }
}

std::string CannotConvert(std::string_view form, const ObjectToStore& obj) {
    return fmt::format("此类无法转换成{} {},", form, TypeName(obj.type));
}

} // namespace

std::string BinarySerilizeToString(const ObjectToStore& obj) {
    std::string text;
    // The result can be ignored because `text` is assigned last: if encoding throws, it stays
    // empty. PlayerPrefsEx::SetObject takes that empty text as failure and leaves the stored value
    // alone.
    Attempt("无法序列化成二级制字符串：", [&] {
        // A late farm's save runs to megabytes; growing a fresh buffer for each would cost more than writing it.
        thread_local std::string bytes;
        nrbf::WriteTo(bytes, obj.value, obj.mapClass);
        text = ToBase64(bytes);
    });
    return text;
}

bool BinarySerilize(const Path& path, const ObjectToStore& obj) {
    // Encoding finishes before WriteFile is entered, so an object that cannot be encoded leaves an
    // existing file untouched.
    return Attempt(CannotConvert("二进制", obj), [&] { WriteFile(path, nrbf::Write(obj.value, obj.mapClass)); });
}

bool XmlSerialize(const Path& path, const ObjectToStore& obj) {
    return Attempt(CannotConvert("xml", obj), [&] { SerializerObject(path, obj); });
}

std::string SerializeToXmlString(const ObjectToStore& obj) {
    std::string text;
    Attempt(CannotConvert("xml", obj), [&] { text = XmlForm::Write(obj.value); });
    return text;
}

bool JsonSerilize(const Path& path, const ObjectToStore& obj) {
    return Attempt(
        CannotConvert("json", obj), [&] { WriteFile(path, JsonForm::Write(obj.value)); }, Log::Level::Warning);
}

void SerializerObject(const Path& filePath, const ObjectToStore& mapData) {
    WriteFile(filePath, XmlForm::Write(mapData.value));
}

namespace detail {

bool ReadBase64(std::string_view text, Member target) {
    // Decoding the Base64 happens inside the attempt as well, so malformed text gives false, not
    // an exception. A target left half filled does no harm: BuildStoredObject drops it on false.
    return Attempt("无法反序列化二级制字符串：", [&] { nrbf::Read(FromBase64(text), target); });
}

bool ReadBinary(const Path& path, Member target) {
    return Attempt(fmt::format("无法反序列化:{},", path.string()), [&] { nrbf::Read(ReadFile(path), target); });
}

bool ReadBinary(Bytes bytes, Member target) {
    return Attempt("无法反序列化", [&] { nrbf::Read(bytes.data, target); });
}

bool ReadXmlFile(const Path& path, Member target) {
    if (!std::filesystem::is_regular_file(path)) {
        Log::Warning("Xml文件不存在:{}", path.string());
        return false;
    }
    try {
        return ReadXmlFileOrThrow(path, target);
    } catch (const std::exception& error) {
        Log::Error("此xml无法转成对象: {}, {}\n content:{}", path.string(), error.what(), ReadFile(path));
        return false;
    }
}

bool ReadXmlFileOrThrow(const Path& path, Member target) {
    // Failure leaves only as an exception; the constant true gives this the bool signature that
    // BuildStoredObject expects of a reader.
    XmlForm::Read(ReadFile(path), target);
    return true;
}

bool ReadXmlText(std::string_view text, Member target) {
    return Attempt("此xmlString无法转成对象:", [&] { XmlForm::Read(text, target); });
}

bool ReadJsonFile(const Path& path, Member target) {
    return Attempt("json解析失败，", [&] { JsonForm::Read(ReadFile(path), target); }, Log::Level::Warning);
}

} // namespace detail
} // namespace paddock::SerializeHelper
