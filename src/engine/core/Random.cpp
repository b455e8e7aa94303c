/*
 * Turns one 64-bit state into a repeatable sequence, with the other draws built on Next.
 */
#include "engine/core/Random.h"

namespace paddock {

// SplitMix64: any seed is as good as another, neighbouring ones included.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest draw is 16777215 / 16777216, still below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomSource::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because max - min can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are drawn again, so the number of draws varies.
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace paddock
