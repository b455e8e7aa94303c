#pragma once

#include "engine/core/Describe.h"

// The classes of the streams in fixtures/nrbf, under the names that those streams use.

namespace paddock::sample {

enum class Gait { Walk = 1, Trot = 2, Gallop = 301 };
DESCRIBE_ENUM(Gait, Walk, Trot, Gallop)

struct Animal {
    virtual ~Animal() = default;

    int64_t uid = 0;
    std::optional<std::string> name;

    DESCRIBE(Animal, void, uid, name)
};

struct Pony final : Animal {
    bool isNew = false;
    OrderedMap<Gait, float> speeds;
    Gait gait = Gait::Walk;

    DESCRIBE(Pony, Animal, isNew, speeds, gait)
};

struct Farm {
    int level = 0;
    std::optional<std::string> note;
    OrderedMap<int64_t, std::shared_ptr<Pony>> ponies;
    std::vector<std::shared_ptr<Animal>> line;
    std::vector<int> days;
    std::optional<std::vector<int64_t>> none;
    std::optional<OrderedMap<std::string, int64_t>> empty;

    DESCRIBE(Farm, void, level, note, ponies, line, days, none, empty)
};

/// What object-graph.b64 holds.
Farm SampleFarm();

} // namespace paddock::sample
