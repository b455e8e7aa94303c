#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Facility.h"
#include "engine/core/Math.h"

namespace paddock {

/// A seeded generator whose draws are the same on every platform, which the standard distributions' are not.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : mState(seed) {}

    void Seed(std::uint64_t seed) { mState = seed; }
    /// What `Seed` takes to go on from here.
    std::uint64_t State() const { return mState; }
    std::uint64_t Next();

    /// From 0 up to, but not including, 1.
    float Value();

    /// From `min` up to, but not including, `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    float Range(float min, float max);

    Vec3 InsideUnitSphere();

    /// Throws for an empty list.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t mState;
};

/// The generator that the whole game draws from.
class Random final : public Facility<Random>, public RandomSource {
public:
    using RandomSource::RandomSource;
};

} // namespace paddock
