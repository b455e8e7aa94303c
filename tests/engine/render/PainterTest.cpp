/*
 * Draws thousands of random rectangles under several transforms and checks that three answers
 * agree: whether plain triangles reach the draw list, whether a filled rectangle does, and what
 * IsVisible says. The seed is fixed, so a failure comes back at each run.
 */
#include <gmock/gmock.h>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

#include <glm/ext/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <random>

namespace paddock {
namespace {

TEST(Painter, SaysARectangleIsVisibleJustWhenItsTrianglesWouldBeDrawn) {
    DrawList list;
    list.Reset(540, 960, {});
    Painter painter(list);
    // The clip lies inside the 540 by 960 picture, so a rectangle can be in the picture and still
    // have to be left out.
    const PaintSetting setting{ScreenToPixels(list.Bounds()), {37, 52, 411, 803}};
    const Mat4 turned = glm::rotate(glm::translate(Mat4(1), {540, 960, 0}), 0.5f, {0, 0, 1});
    const struct {
        const char* name;
        Mat4 world;
    } placings[]{
        {"upright", Mat4(1)},
        {"turned", turned},
        {"mirrored and stretched", glm::scale(turned, {-1.7f, 0.3f, 1})},
        {"far off", glm::translate(Mat4(1), {3e5f, -2e5f, 0})},
        {"flattened", glm::scale(Mat4(1), {1, 0, 1})},
        {"tipped", glm::rotate(Mat4(1), 1.2f, {1, 0, 0})},
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-400, 2300);
    // Small ones near the clip's edges, and large ones across it.
    std::uniform_real_distribution<float> size(0, 2);
    // Spreads the lengths over many scales: a draw of 0 gives 0, 1 gives about 47.5 and nearly 2
    // gives about 2350, longer than the screen.
    const auto length = [&] { return std::exp2(size(random) * 5.6f) - 1; };
    for (const auto& [name, world] : placings) {
        int seen = 0;
        for (int i = 0; i < 3000; ++i) {
            const Vec2 corner(place(random), place(random));
            const Rect rect{corner, corner + Vec2(length(), length())};
            painter.Place(setting, world);
            // As plain triangles, which are placed before they are left out, and as a rectangle, which is not.
            int before = list.TriangleCount();
            const Color white{1, 1, 1, 1};
            const std::array corners{Vertex{rect.min, white}, Vertex{{rect.max.x, rect.min.y}, white},
                                     Vertex{rect.max, white}, Vertex{{rect.min.x, rect.max.y}, white}};
            painter.Triangles(corners, std::array{0, 1, 2, 0, 2, 3});
            const bool isDrawn = list.TriangleCount() > before;
            // Counted afresh, so that the triangles just added are not taken for those of the
            // fill.
            before = list.TriangleCount();
            painter.Fill(rect, white);
            seen += isDrawn ? 1 : 0;
            ASSERT_EQ(painter.IsVisible(rect), isDrawn)
                << name << ": " << rect.min.x << " " << rect.min.y << " " << rect.max.x << " " << rect.max.y;
            ASSERT_EQ(list.TriangleCount() > before, isDrawn) << name;
        }
        // Both answers were asked for, where anything can be seen.
        if (std::string_view(name) != "far off" && std::string_view(name) != "flattened")
            EXPECT_GT(seen, 100) << name;
    }
}

} // namespace
} // namespace paddock
