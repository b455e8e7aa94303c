/*
 * Builds a small farm by hand, with shared, derived, absent and empty values in it.
 */
#include "support/SampleFarm.h"

namespace paddock::sample {

REGISTER_CLASS(Animal)
REGISTER_CLASS(Pony)
REGISTER_CLASS(Farm)

Farm SampleFarm() {
    const auto fast = std::make_shared<Pony>();
    fast->uid = -7687710534618841088;
    fast->name = "追风";
    fast->isNew = true;
    fast->speeds = {{Gait::Gallop, 12.5f}, {Gait::Walk, 0.1f}};
    fast->gait = Gait::Gallop;
    const auto nameless = std::make_shared<Pony>();
    nameless->uid = 2;
    const auto donkey = std::make_shared<Animal>();
    donkey->uid = 3;
    donkey->name = "驴";
    // The pony fast is one object reached from both ponies and line. The fields note and none stay
    // unset, whereas empty holds a map without entries.
    return {.level = 6,
            .ponies = {{2, nameless}, {fast->uid, fast}},
            .line = {fast, donkey},
            .days = {1, 2, 3, 5, 8},
            .empty = OrderedMap<std::string, int64_t>()};
}

} // namespace paddock::sample
