#include "engine/core/Facility.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <vector>

namespace paddock {
namespace {

/// Never destroyed: at exit the singles may depend on statics that have already gone.
std::vector<std::shared_ptr<void>>& Singles() {
    static auto& singles = *new std::vector<std::shared_ptr<void>>;
    return singles;
}

} // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view kPrefix = "paddock::";
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

void ThrowMissing(const std::type_info& type) {
    throw std::logic_error("there is no " + TypeName(type) + " here");
}

void KeepSingle(std::shared_ptr<void> single) {
    Singles().push_back(std::move(single));
}

void ResetSingles() {
    while (!Singles().empty()) {
        // Taken out first, because its destructor may ask for another single.
        const std::shared_ptr<void> last = std::move(Singles().back());
        Singles().pop_back();
    }
}

} // namespace paddock
