/*
 * Gathers messages about unreadable stored values in one shared list: Report adds to it, Take
 * empties it, and Notice joins the messages into one text.
 */
#include "framework/saving/DamagedKeys.h"

#include "engine/core/Facility.h"
#include "engine/core/Log.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace paddock::DamagedKeys {
namespace {

struct Reported {
    std::vector<std::string> told;
};

} // namespace

void Report(std::string_view key, std::string told) {
    Log::Error("存档中 {} 的记录无法读取：{}", key, told);
    // Keys that share an owner say the same, once.
    if (std::vector<std::string>& all = Single<Reported>().told; std::ranges::count(all, told) == 0)
        all.push_back(std::move(told));
}

std::vector<std::string> Take() {
    // Leaves an empty list behind, so a message already taken can be reported and kept again.
    return std::exchange(Single<Reported>().told, {});
}

std::string Notice(const std::vector<std::string>& told) {
    return fmt::format("存档中有记录无法读取，马场本身完好：\n{}", fmt::join(told, "\n"));
}

} // namespace paddock::DamagedKeys
