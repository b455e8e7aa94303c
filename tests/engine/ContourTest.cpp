#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/animation/rig/Contour.h"

namespace paddock {
namespace {

/// Whether every point of `shape` lies on the inner side of every edge of `bounds`, give or take `slack`.
bool LiesWithin(const Contour& shape, const Contour& bounds, float slack) {
    const auto edges = bounds.Points();
    glm::vec2 start = edges.back().at;
    for (const Contour::Point& end : edges) {
        const glm::vec2 along = end.at - start;
        const glm::vec2 outwards = glm::vec2(along.y, -along.x) / glm::length(along);
        for (const Contour::Point& point : shape.Points()) {
            if (glm::dot(point.at - start, outwards) > slack)
                return false;
        }
        start = end.at;
    }
    return true;
}

// A round shape wrapped in 64 directions round three balls has more than 64 edges, so a cut must find the ones past
// the 64th as well; and whatever the bounds became since they last bounded something, a cut follows what they are now.
TEST(Contour, ACutShapeLiesWithinEveryEdgeOfItsBoundsAsTheyAreNow) {
    const std::array<Contour::Ball, 3> balls{{{{0, 0, 0}, 50}, {{30, 5, 0}, 45}, {{-20, 25, 0}, 40}}};
    Contour bounds;
    bounds.Wrap(balls, 64);
    ASSERT_GT(bounds.Points().size(), 64U);
    Contour whole;
    whole.Ellipse({10, 10}, {400, 0}, {0, 400}, 32);

    Contour cut;
    EXPECT_TRUE(cut.Intersect(whole, bounds));
    // The whole covers the bounds, so what is left of it is just the bounds.
    EXPECT_TRUE(LiesWithin(cut, bounds, 1e-3f));
    EXPECT_TRUE(LiesWithin(bounds, cut, 1e-3f));

    const Contour other = bounds;
    const std::array<std::pair<const char*, std::function<void(Contour&)>>, 4> changes{{
        {"wrapped elsewhere", [&](Contour& c) { c.Wrap(std::array{Contour::Ball{{200, 0, 0}, 30}}, 32); }},
        {"made a disc", [](Contour& c) { c.Ellipse({-150, 40}, {60, 0}, {0, 25}, 20); }},
        {"lit", [&](Contour& c) { c.Light(other, 0.5f); }},
        {"cut",
         [&](Contour& c) {
             Contour disc;
             disc.Ellipse({40, 0}, {60, 0}, {0, 60}, 24);
             c.Intersect(other, disc);
         }},
    }};
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        Contour reused = bounds;
        cut.Intersect(whole, reused);
        make(reused);
        ASSERT_FALSE(reused.IsEmpty());
        EXPECT_TRUE(cut.Intersect(whole, reused));
        EXPECT_FALSE(cut.IsEmpty());
        EXPECT_TRUE(LiesWithin(cut, reused, 1e-3f));
    }
}

// Where two balls reach equally far, the first of them is taken: straight ahead here, on shapes too small for tangents.
TEST(Contour, WhereTwoBallsReachAsFarTheFirstIsTaken) {
    const Contour::Ball above{{0, 5, 0}, 10};
    const Contour::Ball below{{0, -5, 0}, 10};
    for (const int count : {6, 10, 12}) {
        for (const auto& [balls, first] :
             {std::pair{std::array{above, below}, above}, {std::array{below, above}, below}}) {
            SCOPED_TRACE(testing::Message() << count << " points, first at " << first.at.y);
            Contour wrapped;
            wrapped.Wrap(balls, count);
            ASSERT_EQ(wrapped.Points().size(), static_cast<size_t>(count));
            EXPECT_EQ(wrapped.Points()[0].normal, glm::vec2(1, 0));
            EXPECT_EQ(wrapped.Points()[0].at, glm::vec2(10, first.at.y));
        }
    }
}

// Counts that leave some points over after groups of four: a disc's points lie on it with unit normals pointing out,
// and light moves in only the points that face away from it.
TEST(Contour, EveryPointOfADiscIsPlacedAndLitWhateverItsCount) {
    const glm::vec2 centre(5, -3);
    const glm::vec2 towardsLight(0.5f, 0.866f);
    for (const int count : {6, 10, 16, 18}) {
        SCOPED_TRACE(count);
        Contour disc;
        disc.Ellipse(centre, {40, 0}, {0, 20}, count);
        ASSERT_EQ(disc.Points().size(), static_cast<size_t>(count));
        Contour lit;
        lit.Light(disc, 0.5f);
        ASSERT_EQ(lit.Points().size(), disc.Points().size());
        for (size_t i = 0; i < disc.Points().size(); ++i) {
            const Contour::Point& point = disc.Points()[i];
            const glm::vec2 offset = point.at - centre;
            EXPECT_NEAR(offset.x * offset.x / 1600 + offset.y * offset.y / 400, 1, 1e-4f);
            EXPECT_NEAR(glm::length(point.normal), 1, 1e-5f);
            EXPECT_GT(glm::dot(point.normal, offset), 0);
            EXPECT_EQ(lit.Points()[i].normal, point.normal);
        }
    }
    // A round shape's points carry their balls' radii, which is how far the shade reaches in.
    Contour round;
    round.Wrap(std::array{Contour::Ball{{centre, 0}, 30}}, 18);
    Contour lit;
    lit.Light(round, 0.5f);
    for (size_t i = 0; i < round.Points().size(); ++i) {
        const Contour::Point& point = round.Points()[i];
        const bool facesAway = glm::dot(point.normal, towardsLight) < 0.3f;
        EXPECT_EQ(lit.Points()[i].at == point.at, !facesAway) << i;
        if (facesAway)
            EXPECT_LT(glm::distance(lit.Points()[i].at, centre), glm::distance(point.at, centre)) << i;
    }
}

} // namespace
} // namespace paddock
