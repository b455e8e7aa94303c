/*
 * Furnishes the surroundings of a track with sprites, by trial against what already stands there.
 * The landscaper marks the ground of the gate and finish as taken, then lays posts, stands,
 * markers, flags, onlookers and countryside. Most props must keep clear of the lanes and of the
 * plots taken so far, so whatever is laid earlier has the first choice of room. Everything ends up
 * in one map sorted by depth, which gives the order of drawing. All chance comes from one
 * generator seeded with the track's name, so an extra draw anywhere changes whatever is laid after
 * it.
 */
#include "bake/tracks/Scenery.h"

#include <fmt/format.h>

#include <map>
#include <random>

namespace paddock::bake {
namespace {

constexpr float kPostGap = 1.7f;
constexpr float kFlagGap = 15;
constexpr int kMarkerGap = 50;
/// How far from the middle line the camera can see.
constexpr float kSight = 18;
constexpr int kSpectatorLooks = 8;

/// A section of a stand, as it is drawn.
constexpr float kSectionLength = 4;
constexpr float kStandSetBack = Course::kHalfWidth + 0.9f;
constexpr int kTiers = 3;
constexpr float kTierDepth = 0.9f;
constexpr float kTierHeight = 0.35f;
constexpr int kSeatsPerSection = 4;

struct Kind {
    const char* sprite;
    /// Width and height at scale 1.
    Vec2 size;
    float scale;
    /// Tries at placing one, for each hundred units of track.
    int tries;
};

/// The large come first, while there is still room.
constexpr Kind kCountryside[] = {
    {"barn", {3.6f, 2.4f}, 1.35f, 4},       {"pond", {4.2f, 2.2f}, 1.15f, 5},      {"windmill", {2.6f, 3.8f}, 1.25f, 3},
    {"tent_red", {2.6f, 2.5f}, 1.15f, 4},   {"tent_blue", {2.6f, 2.5f}, 1.15f, 4}, {"tree", {1.9f, 2}, 1.5f, 42},
    {"tree_apple", {1.9f, 2}, 1.45f, 14},   {"tree_gold", {1.9f, 2}, 1.4f, 9},     {"pine", {1.3f, 2.2f}, 1.5f, 26},
    {"sheep", {1.1f, 0.9f}, 1, 14},         {"hay", {1.2f, 0.8f}, 0.95f, 10},      {"bush", {1.3f, 0.8f}, 1.1f, 22},
    {"bush_bloom", {1.3f, 0.8f}, 1.1f, 20}, {"rock", {0.9f, 0.6f}, 1, 10},         {"blooms", {1.2f, 0.6f}, 1, 36},
};

class Landscaper {
public:
    explicit Landscaper(const Course& course) : mCourse(course) {
        // The standard fixes the output of both seed_seq and mt19937, so a name gives the same
        // numbers with every library.
        std::seed_seq seed(course.Name().begin(), course.Name().end());
        mRandom.seed(seed);
    }

    std::vector<Prop> Lay() {
        // The gate and the finish bring their own furniture.
        for (const float distance : {0.0f, mCourse.Length()})
            mTaken.push_back({mCourse.At(distance).position, Course::kHalfWidth + 1.2f});
        mTaken.push_back({mCourse.At(-1.5f).Beside(Course::kHalfWidth + 2), 2});
        LayPosts();
        LayStands();
        LayMarkers();
        LayFlags();
        LayOnlookers();
        for (const Kind& kind : kCountryside)
            Scatter(kind);

        std::vector<Prop> props;
        // The props are moved out, so Lay is good for one call.
        for (auto& [depth, prop] : mProps)
            props.push_back(std::move(prop));
        return props;
    }

private:
    // A circle of ground that is taken. Later props may not overlap it, though stands add theirs
    // without asking.
    struct Plot {
        Vec2 centre;
        float radius;
    };

    // The standard distributions differ from one library to the next.
    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(mRandom() % 10000) / 10000); }
    float Side() { return mRandom() % 2 == 0 ? 1.0f : -1.0f; }
    float End() const { return mCourse.Length() + Course::kApron; }

    /// Things of one depth keep the order in which they are added.
    void Add(Prop prop, float depth) { mProps.emplace(depth, std::move(prop)); }

    // The place may be filled in later, as AddByRail does. Each spectator costs two draws, one for
    // the look and one for the mirroring.
    Prop Spectator(Vec2 at) {
        const auto look = mRandom() % kSpectatorLooks;
        return {fmt::format("fan{}", look), at, Side(), true};
    }

    // Takes the middle of the prop's foot as its position, and its size as drawn. Five points of
    // its outline must be clear of the track, not just the foot, because a tall prop below the
    // track could reach up over the lanes. Its plot is smaller than the sprite: a tree of 2.85 by
    // 3 takes a circle of radius 1.28, centred 1.05 above its foot.
    bool TryAdd(Prop prop, Vec2 size) {
        const Vec2 half(size.x / 2, 0);
        for (const Vec2 corner :
             {-half, half, Vec2(-half.x, size.y * 0.7f), Vec2(half.x, size.y * 0.7f), Vec2(0, size.y)}) {
            if (mCourse.DistanceTo(prop.at + corner) < Course::kHalfWidth + 0.1f)
                return false;
        }
        const Plot plot{prop.at + Vec2(0, size.y * 0.35f), size.x * 0.45f};
        const auto overlaps = [&](const Plot& o) {
            return glm::distance(o.centre, plot.centre) < o.radius + plot.radius;
        };
        if (std::ranges::any_of(mTaken, overlaps))
            return false;

        mTaken.push_back(plot);
        // Read before the prop is moved away.
        const float depth = prop.at.y;
        Add(std::move(prop), depth);
        return true;
    }

    /// As near to the rail as it will go.
    void AddByRail(const Prop& prop, Vec2 size, float distance, float side) {
        // Moves outwards from the rail in steps of 0.3. If no place is free, the prop is left out.
        for (float out = 0.6f; out < 3; out += 0.3f) {
            Prop moved = prop;
            moved.at = mCourse.At(distance).Beside(side * (Course::kHalfWidth + out));
            if (TryAdd(moved, size))
                return;
        }
    }

    void LayPosts() {
        for (float distance = -Course::kApron; distance < End(); distance += kPostGap) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 at = mCourse.At(distance).Beside(side * Course::kHalfWidth);
                // Posts stand on the edge of the track itself, where TryAdd would refuse them.
                // They take no plot either, so other things may stand right behind them.
                Add({"post", at}, at.y);
            }
        }
    }

    /// Stands are drawn along the diagonals only, on the far side of the track.
    void LayStands() {
        for (const Stretch& stretch : mCourse.Stretches()) {
            if (stretch.radius != 0 || stretch.entry.Lean() == 0)
                continue;
            const bool isFirst = stretch.start == 0;
            const bool isLast = &stretch == &mCourse.Stretches().back();
            if (isFirst)
                LayStand(5, 5);
            if (isLast)
                LayStand(mCourse.Length() - 30, 11);
            // The first 30 units of the first straight and the last 36 of the last one are kept
            // for the stands above. A stand of 16 units goes in the middle of what remains: a
            // first straight of 80 has 50 to spare, and its second stand runs from 47 to 63.
            if (const float spare = stretch.length - (isFirst ? 30 : 0) - (isLast ? 36 : 0); spare > 30)
                LayStand(stretch.start + (isFirst ? 30 : 0) + spare / 2 - 2 * kSectionLength, 4);
        }
    }

    void LayStand(float from, int sections) {
        const Station middle = mCourse.At(from + kSectionLength * static_cast<float>(sections) / 2);
        // Points up the picture, whichever way the track runs. At heading 315, back is about
        // (0.71, 0.71) and down is (0.71, -0.71).
        const Vec2 back = middle.Left() * (middle.Left().y > 0 ? 1.0f : -1.0f);
        const Vec2 down = middle.Forward() * (middle.Forward().y < 0 ? 1.0f : -1.0f);
        const Vec2 top =
            middle.position + back * kStandSetBack - down * (kSectionLength * static_cast<float>(sections) / 2);
        // Behind all that is near it, which the plots keep from standing behind it.
        const float depth = top.y + 2;

        for (int i = 0; i < sections; ++i) {
            const Vec2 at = top + down * (kSectionLength * static_cast<float>(i));
            Add({fmt::format("stand{}", i % 3), at, static_cast<float>(middle.Lean())}, depth);
            // These circles are 4 apart with a radius of 3.6, so they overlap and leave no gap
            // along the stand.
            mTaken.push_back({at + down * (kSectionLength / 2) + back * 2.2f + Vec2(0, 0.8f), 3.6f});
        }
        // Sections and spectators share one depth, so the order of adding decides what covers
        // what: the sections first, then the rows from the back one to the front one.
        for (int tier = kTiers - 1; tier >= 0; --tier) {
            const auto up = static_cast<float>(tier);
            const Vec2 row = top + back * (kTierDepth * (up + 0.55f)) + Vec2(0, kTierHeight * (up + 1));
            for (int seat = 0; seat < sections * kSeatsPerSection; ++seat) {
                const float along =
                    (static_cast<float>(seat) + Between(0.35f, 0.65f)) * kSectionLength / kSeatsPerSection;
                // About one seat in five stays empty.
                if (Between(0, 1) < 0.82f)
                    Add(Spectator(row + down * along), depth);
            }
        }
    }

    void LayMarkers() {
        for (int left = kMarkerGap; left <= 4 * kMarkerGap; left += kMarkerGap) {
            // A track of 120 gets the markers for 50 and 100 only, at distances 70 and 20.
            if (const float distance = mCourse.Length() - static_cast<float>(left); distance > 0)
                AddByRail({fmt::format("marker{}", left)}, {1.3f, 1.9f}, distance, 1);
        }
    }

    void LayFlags() {
        int count = 0;
        // Sides alternate every 7.5 units, so each side has a flag every 15. Halving the count
        // gives a left flag and the right one after it the same look.
        for (float distance = -kFlagGap; distance < End(); distance += kFlagGap / 2, ++count)
            AddByRail({fmt::format("flag{}", count / 2 % 4)}, {1.8f, 2.6f}, distance, count % 2 == 0 ? 1 : -1);
    }

    /// Knots of people at the rail, so that some are in sight wherever the player cheers.
    void LayOnlookers() {
        for (float distance = -10; distance < End(); distance += Between(3, 7)) {
            const float side = Between(0, 1) < 0.65f ? 1 : -1;
            // The inner loop moves the distance on as well, so the next knot is measured from the
            // end of this one.
            for (auto count = 2 + mRandom() % 4; count > 0; --count, distance += Between(0.8f, 1.2f))
                AddByRail(Spectator({}), {0.8f, 1.2f}, distance, side);
        }
    }

    void Scatter(const Kind& kind) {
        // The length includes both aprons: a track of 252 counts as 300, which gives trees 126
        // tries. A try that finds no room is not repeated, so crowded ground simply gets fewer
        // props.
        for (int tries = kind.tries * ToInt(End() + Course::kApron) / 100; tries > 0; --tries) {
            const Station station = mCourse.At(Between(-Course::kApron, End()));
            const float side = Side();
            const Vec2 at = station.Beside(side * Between(Course::kHalfWidth + 1, kSight));
            const float scale = kind.scale * Between(0.88f, 1.12f);
            // The sign only mirrors the sprite. The size is taken from the unsigned scale, as
            // TryAdd needs it positive.
            TryAdd({kind.sprite, at, scale * Side()}, kind.size * scale);
        }
    }

    const Course& mCourse;
    std::mt19937 mRandom;
    std::vector<Plot> mTaken;
    /// By the height at which they stand, from the top.
    std::multimap<float, Prop, std::greater<>> mProps;
};

} // namespace

std::vector<Prop> LayScenery(const Course& course) {
    return Landscaper(course).Lay();
}

} // namespace paddock::bake
