/*
 * Checks that one Trackside with many props draws the same triangles, in the same order, as one
 * Trackside for each prop. ScatteredProps writes the props as markup, Draw copies what the active
 * scene gives, and AreSame compares the vertices. Since Draw takes in the whole scene, the two
 * arrangements must never be active together.
 */
#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/scene/Node.h"
#include "scenes/race/Trackside.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

// A name that begins with f marks a spectator, which also gets a roused picture, so a sprite added
// here must keep to that.
constexpr const char* kSprites[] = {"barn", "fan0", "bush", "fan3"};

/// Props scattered far beyond the view, some mirrored, some spectators, listed in no order of place.
std::vector<std::string> ScatteredProps() {
    std::vector<std::string> props;
    // A fixed seed gives the same props on each run, so a failure can be repeated.
    std::uint32_t seed = 7;
    const auto next = [&seed](int range) {
        // Unsigned overflow wraps by definition. The low eight bits of such a generator repeat
        // quickly and are dropped; what is left fits an int, so the result runs from 0 to range -
        // 1.
        seed = seed * 1103515245U + 12345U;
        return static_cast<int>(seed >> 8U) % range;
    };
    for (int i = 0; i < 1500; ++i) {
        const char* sprite = kSprites[next(4)];
        const bool isSpectator = sprite[0] == 'f';
        // Coordinates run from -60 to 59.99 in steps of a hundredth, and a negative scale mirrors
        // the prop.
        props.push_back(fmt::format(R"(<prop sprite="Scene/RaceScene/{0}" at="{1:.2f} {2:.2f}" scale="{3}"{4}/>)",
                                    sprite, next(12000) / 100.0 - 60, next(12000) / 100.0 - 60,
                                    next(2) == 0 ? 1.2 : -0.8,
                                    isSpectator ? fmt::format(R"( roused="Scene/RaceScene/{}_roused")", sprite) : ""));
    }
    return props;
}

struct Drawn {
    std::vector<std::vector<PixelVertex>> vertices;
    std::vector<std::vector<int>> indices;
};

// Copies the batches out, because the list ends with this function.
Drawn Draw() {
    DrawList list;
    BuildDrawList(list, 540, 960);
    Drawn drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        drawn.vertices.emplace_back(batch.vertices.begin(), batch.vertices.end());
        drawn.indices.emplace_back(batch.indices.begin(), batch.indices.end());
    }
    return drawn;
}

bool AreSame(const std::vector<std::vector<PixelVertex>>& a, const std::vector<std::vector<PixelVertex>>& b) {
    const auto same = [](const PixelVertex& one, const PixelVertex& other) {
        return one.position == other.position && one.color == other.color && one.uv == other.uv;
    };
    // Lengths are compared too, both of the batches and of the vertices in them, so a missing prop
    // cannot pass.
    return std::ranges::equal(a, b,
                              [&](const auto& one, const auto& other) { return std::ranges::equal(one, other, same); });
}

class TracksideTest : public EngineTest {};

// Props are found by where they stand, which must leave out none that shows and keep the list's order: the very
// triangles that each prop drawn on its own would give.
TEST_F(TracksideTest, DrawsJustWhatEachPropAloneWouldDrawInTheListsOrder) {
    const std::vector<std::string> props = ScatteredProps();
    std::string all;
    for (const std::string& prop : props)
        all += prop;
    // A straight view, one rolled by 33 degrees and a tilted one in perspective see differently
    // shaped parts of the ground, which tries the search by place in different ways.
    const char* cameras[] = {
        R"(<Camera pos="3 -7 -135"/>)",
        R"(<Camera pos="-41.5 22 -135" rotation="0 0 33"/>)",
        R"(<Camera pos="45 -45 -40" rotation="-38 0 -20" perspective="true"/>)",
    };
    for (const char* camera : cameras) {
        Node& eye = Spawn(camera);
        for (const bool isRoused : {false, true}) {
            Node& whole = Spawn("<Trackside>" + all + "</Trackside>");
            whole.Get<Trackside>()->SetRoused(isRoused);
            const Drawn drawn = Draw();
            // Hidden before the single props are spawned, or the second drawing would hold both.
            whole.SetActive(false);

            Node& apart = Spawn("<Node/>");
            for (const std::string& prop : props)
                Spawn("<Trackside>" + prop + "</Trackside>", &apart).Get<Trackside>()->SetRoused(isRoused);
            const Drawn expected = Draw();
            apart.SetActive(false);

            // Two empty drawings would also be equal.
            EXPECT_GT(expected.indices.size(), 0U);
            EXPECT_TRUE(AreSame(drawn.vertices, expected.vertices)) << camera;
            EXPECT_EQ(drawn.indices, expected.indices) << camera;
        }
        // Put aside so that the next camera is the one that draws.
        eye.SetActive(false);
    }
}

} // namespace
} // namespace paddock
