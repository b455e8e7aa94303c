#include "engine/storage/Nrbf.h"
#include "support/SampleFarm.h"

#include <cstdlib>

namespace paddock {
namespace {

/// Any bytes are either refused or give a value that can be saved and loaded again unchanged.
template <class T>
void ReadAs(std::string_view bytes) {
    T first{};
    try {
        nrbf::Read(bytes, {&TypeOf<T>(), &first});
    } catch (const SerializationError&) {
        return;
    }
    const std::string saved = nrbf::Write({&TypeOf<T>(), &first});
    T second{};
    nrbf::Read(saved, {&TypeOf<T>(), &second});
    if (nrbf::Write({&TypeOf<T>(), &second}) != saved)
        std::abort();
}

} // namespace
} // namespace paddock

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace paddock;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs<std::shared_ptr<sample::Farm>>(bytes);
    ReadAs<OrderedMap<std::string, std::string>>(bytes);
    ReadAs<std::vector<std::string>>(bytes);
    ReadAs<std::optional<int32_t>>(bytes);
    return 0;
}
