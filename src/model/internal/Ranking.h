#pragma once

#include "engine/core/StableSort.h"
#include "model/UserModel.h"
#include "model/horses/Stable.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace paddock::rules {

/// The horses that are neither for sale nor breeding, by rising key; equals keep the stable's order.
template <class KeyOf>
HorseUIDs RankAvailableHorses(KeyOf keyOf) {
    using Entry = std::pair<std::invoke_result_t<KeyOf, const MyHorsePtr&>, std::int64_t>;
    std::vector<Entry> entries;
    for (const auto& [uid, horse] : UserModel::Instance().mMyHorseInfos)
        if (GameFunction::HorseIsAvailable(uid))
            entries.emplace_back(keyOf(horse), uid);
    StableSort(entries, {}, &Entry::first);
    HorseUIDs ranked;
    for (const Entry& entry : entries)
        ranked.push_back(entry.second);
    return ranked;
}

} // namespace paddock::rules
