/*
 * Turns a track's list of straights and turns into a middle line that can be asked for the
 * position and heading at any distance. The constructor chains the stretches, each entered where
 * the one before ends, then samples the line and checks that it can be raced. Later queries rest
 * on those checks: they rely on at least one stretch, and on a straight at both ends to carry the
 * line on over the aprons.
 */
#include "bake/tracks/Course.h"

#include <fmt/format.h>

namespace paddock::bake {
namespace {

constexpr float kStartHeading = 315;
constexpr float kLeastRadius = 12;

/// A runner drifts outwards along a curve, and is put back in its lane at each joint.
constexpr float kLongestArcDegrees = 45;
constexpr float kLongestStraight = 30;
/// The camera leaves for the finish when the last piece begins, and must not lose the horse on the way.
constexpr float kLastPiece = 13;
constexpr float kOutlineStep = 1.6f;

Stretch ReadStretch(Element element) {
    const std::string_view kind = element.node.name();
    const auto number = [&](const char* name, float least) {
        const float value = element.node.attribute(name).as_float();
        // Written this way round so that NaN fails too. An attribute left out reads as 0, which is
        // below each least value used here.
        if (!(value >= least))
            element.Fail(fmt::format("<{}> needs a {} of {} or more", kind, name, least));
        return value;
    };
    if (kind == "straight")
        return {.entry = {}, .length = number("length", 2 * Course::kHalfWidth)};
    if (kind != "left" && kind != "right")
        element.Fail(fmt::format("a track is made of <straight>, <left> and <right>, not <{}>", kind));

    const float radius = number("radius", kLeastRadius);
    return {
        .entry = {}, .length = radius * Radians(number("degrees", 20)), .radius = kind == "left" ? radius : -radius};
}

} // namespace

int Station::Lean() const {
    // Twice the heading has a sine of 1 or -1 on the diagonals alone: 315 gives sin 630 = -1,
    // hence a lean of 1. The tolerance lets the heading be about 0.4 degrees off.
    const float slope = std::sin(Radians(2 * heading));
    return std::abs(slope) < 0.9999f ? 0 : slope < 0 ? 1 : -1;
}

Station Stretch::After(float distance) const {
    if (radius == 0)
        return {entry.position + entry.Forward() * distance, entry.heading};
    // The sign of the radius puts the centre on the inner side and also turns the heading the
    // right way. From the origin at heading 0, a quarter turn with radius 12 has its centre at (0,
    // 12) and ends at (12, 12), heading 90.
    const Station centre{entry.Beside(radius), entry.heading + Degrees(distance / radius)};
    return {centre.Beside(-radius), centre.heading};
}

Course::Course(Element track) : mName(track.node.attribute("name").value()) {
    Station station{{0, 0}, kStartHeading};
    for (const pugi::xml_node node : track.node.children()) {
        Stretch stretch = ReadStretch({track.file, node});
        stretch.entry = station;
        stretch.start = mStretches.empty() ? 0 : Length();
        station = stretch.After(stretch.length);
        mStretches.push_back(stretch);
    }
    if (mName.empty() || mStretches.empty())
        track.Fail("a track needs a name and at least one straight");

    // Sample i lies at distance i - kApron, which Check uses to say where a track goes wrong.
    for (float distance = -kApron; distance <= Length() + kApron; ++distance)
        mSamples.push_back(At(distance).position);
    Check(track);
}

void Course::Check(Element track) const {
    // Pieces cuts kLastPiece off the last straight, and twice that length leaves it something to
    // cut up.
    if (mStretches.front().radius != 0 || mStretches.back().radius != 0 || mStretches.back().length < 2 * kLastPiece)
        track.Fail(fmt::format("a track begins with a straight, and ends with one of {} or more", 2 * kLastPiece));
    if (At(Length()).Lean() == 0)
        track.Fail("a track finishes on a diagonal, so its turns must add up to a multiple of 90 degrees");

    constexpr float kLeastGap = 3 * kHalfWidth;
    for (size_t a = 0; a < mSamples.size(); ++a) {
        // Samples near each other along the track are close in any case, so they are skipped. On
        // the tightest curve, radius 12, those 23 units apart along it are still some 19.6 apart
        // across, well over the gap of 11.85.
        for (size_t b = a + static_cast<size_t>(2 * kLeastGap); b < mSamples.size(); ++b) {
            if (glm::distance(mSamples[a], mSamples[b]) < kLeastGap)
                track.Fail(fmt::format("the track runs into itself after {} units", static_cast<float>(b) - kApron));
        }
    }
}

std::vector<Stretch> Course::Pieces() const {
    std::vector<Stretch> pieces;
    for (const Stretch& stretch : mStretches) {
        const float whole = stretch.length - (&stretch == &mStretches.back() ? kLastPiece : 0);
        const float longest =
            stretch.radius == 0 ? kLongestStraight : std::abs(stretch.radius) * Radians(kLongestArcDegrees);
        // The small allowance keeps rounding from adding a piece: a turn of 90 degrees comes to 2
        // and not to 3. A straight of 50 becomes two pieces of 25.
        const int count = CeilToInt(whole / longest - 0.001f);
        const float length = whole / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float into = length * static_cast<float>(i);
            pieces.push_back({stretch.After(into), stretch.start + into, length, stretch.radius});
        }
    }
    pieces.push_back({At(Length() - kLastPiece), Length() - kLastPiece, kLastPiece, 0});
    return pieces;
}

Station Course::At(float distance) const {
    // The search leaves out the last stretch, so a distance past the finish falls to it. A
    // negative one falls to the first.
    const auto stretch = std::find_if(mStretches.begin(), mStretches.end() - 1,
                                      [=](const Stretch& each) { return distance < each.start + each.length; });
    return stretch->After(distance - stretch->start);
}

std::vector<Station> Course::Outline() const {
    std::vector<Station> stations{At(-kApron)};
    for (const Stretch& stretch : mStretches) {
        const int steps = stretch.radius == 0 ? 1 : CeilToInt(stretch.length / kOutlineStep);
        for (int i = 0; i < steps; ++i)
            stations.push_back(stretch.After(stretch.length * static_cast<float>(i) / static_cast<float>(steps)));
    }
    stations.push_back(At(Length() + kApron));
    return stations;
}

// Measured to the samples, so it can come out slightly too large: beside a straight, 3.95 may read
// as 3.98.
float Course::DistanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2 sample : mSamples)
        nearest = std::min(nearest, glm::distance(sample, point));
    return nearest;
}

} // namespace paddock::bake
