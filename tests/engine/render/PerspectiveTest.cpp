#include <gmock/gmock.h>

#include "engine/render/Perspective.h"
#include "engine/render/Texture.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace paddock {
namespace {

struct Page final : Texture {
    Page() : Texture(8, 8) {}

    std::shared_ptr<const Bitmap> Pixels() const override { return nullptr; }
    bool IsDrawnReduced() const override { return false; }
};

/// A camera 2 units above flat ground, looking level along it, with the horizon at row 600 of a 1080 x 1920 picture.
struct Ground {
    static constexpr float kFocal = 1000;
    static constexpr glm::vec2 kCentre{540, 600};
    static constexpr float kHeight = 2;

    float nearest, farthest;

    /// The deep position of the point at (x, z) on the ground: pixels times depth, and depth.
    glm::vec3 Deep(float x, float z) const { return {kCentre.x * z + kFocal * x, kCentre.y * z + kFocal * kHeight, z}; }
    /// Where the ground's texture puts a texture coordinate: across from x -10 to 10, along from nearest to farthest.
    glm::vec2 Exact(glm::vec2 uv) const {
        const glm::vec3 deep = Deep(-10 + 20 * uv.x, nearest + (farthest - nearest) * uv.y);
        return glm::vec2(deep) / deep.z;
    }
    /// The ground's area in the picture, row by row.
    float Area() const {
        float area = 0;
        for (float row = kCentre.y + 0.5f; row < 1920; ++row) {
            const float z = kFocal * kHeight / (row - kCentre.y);
            if (z < std::max(nearest, kNearestDepth) || z > farthest)
                continue;
            const float left = std::max(0.0f, kCentre.x - kFocal * 10 / z);
            const float right = std::min(1080.0f, kCentre.x + kFocal * 10 / z);
            area += std::max(0.0f, right - left);
        }
        return area;
    }
};

float Area(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const glm::vec2 ab = b - a;
    const glm::vec2 ac = c - a;
    return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
}

TEST(PerspectiveTest, TexturedGroundIsCutToTheViewAndPlacedToWithinAPixel) {
    // Wider than the view, at two distances, and reaching behind the camera.
    for (const Ground ground : {Ground{5, 40}, Ground{2, 100}, Ground{-3, 60}}) {
        SCOPED_TRACE(testing::Message() << ground.nearest << " to " << ground.farthest);
        const std::array<DeepVertex, 4> corners{{
            {ground.Deep(-10, ground.nearest), glm::vec4(255), {0, 0}},
            {ground.Deep(10, ground.nearest), glm::vec4(255), {1, 0}},
            {ground.Deep(-10, ground.farthest), glm::vec4(255), {0, 1}},
            {ground.Deep(10, ground.farthest), glm::vec4(255), {1, 1}},
        }};
        const Page page;
        DrawList list;
        list.Reset(1080, 1920, {});
        AddDeepTriangles(list, corners, std::array{0, 1, 2, 2, 1, 3}, &page, list.Bounds());

        float area = 0;
        float worst = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
                const PixelVertex& a = batch.vertices[batch.indices[i]];
                const PixelVertex& b = batch.vertices[batch.indices[i + 1]];
                const PixelVertex& c = batch.vertices[batch.indices[i + 2]];
                for (const PixelVertex* corner : {&a, &b, &c}) {
                    EXPECT_THAT(corner->position.x, testing::AllOf(testing::Ge(-0.01f), testing::Le(1080.01f)));
                    EXPECT_THAT(corner->position.y, testing::AllOf(testing::Ge(-0.01f), testing::Le(1920.01f)));
                }
                area += Area(a.position, b.position, c.position);
                // Even stretching puts the middle of the piece's texture here; it belongs at the exact point.
                const glm::vec2 middle = (a.position + b.position + c.position) / 3.0f;
                worst = std::max(worst, glm::distance(middle, ground.Exact((a.uv + b.uv + c.uv) / 3.0f)));
            }
        }
        EXPECT_LT(worst, 1.0f);
        EXPECT_NEAR(area, ground.Area(), ground.Area() * 0.005f);
    }
}

} // namespace
} // namespace paddock
