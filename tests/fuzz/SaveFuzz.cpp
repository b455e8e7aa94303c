#include "engine/core/Log.h"
#include "framework/saving/SerializableDictionary.h"
#include "framework/saving/SerializeHelper.h"
#include "model/UserModel.h"

#include <cstdlib>

namespace paddock {
namespace {

using DailyFlags = Serialization::SerializableDictionary<std::string, std::string>;

/// Any bytes are either refused or give a record that is written and read again unchanged, as the save does with it.
template <class T>
void ReadAs(std::string_view bytes) {
    const std::shared_ptr<T> first = SerializeHelper::BinaryDeSerilalize<T>(SerializeHelper::Bytes{bytes});
    if (!first)
        return;
    const std::string saved = SerializeHelper::BinarySerilizeToString(*first);
    const std::shared_ptr<T> second = SerializeHelper::BinaryDeSerilalizeByString<T>(saved);
    if (saved.empty() || !second || SerializeHelper::BinarySerilizeToString(*second) != saved)
        std::abort();
}

} // namespace
} // namespace paddock

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // A refused stream is logged, which would drown the fuzzer's own report.
    paddock::Log::SetLevel(paddock::Log::Level::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace paddock;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs<UserModel>(bytes);
    ReadAs<DailyFlags>(bytes);
    return 0;
}
