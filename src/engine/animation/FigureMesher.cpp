#include "engine/animation/FigureMesher.h"

#include "engine/render/Sprite.h"

namespace paddock {

void FigureMesher::Begin(Painter& painter, const Color& tint) {
    mPainter = &painter;
    mTint = tint;
    mPixel = 1 / painter.PixelsPerUnit();
    mVertices.clear();
    mIndices.clear();
}

void FigureMesher::Flush() {
    mPainter->Triangles(mVertices, mIndices);
    mVertices.clear();
    mIndices.clear();
}

void FigureMesher::Fill(const Contour& contour, const Brush& brush) {
    const Color solid = Tinted(brush.color);
    const float feather = std::max(brush.blur, mPixel) / 2;
    const int first = static_cast<int>(mVertices.size());
    const int count = static_cast<int>(contour.Points().size());
    for (const Contour::Point& point : contour.Points()) {
        mVertices.push_back({point.at + point.normal * (brush.grow - feather), solid});
        mVertices.push_back({point.at + point.normal * (brush.grow + feather), solid.WithAlpha(0)});
    }
    for (int i = 0; i < count; ++i) {
        const int here = first + 2 * i;
        const int next = first + 2 * ((i + 1) % count);
        mIndices.insert(mIndices.end(), {here, here + 1, next + 1, here, next + 1, next});
        if (i > 0 && i + 1 < count)
            mIndices.insert(mIndices.end(), {first, here, next});
    }
}

void FigureMesher::Picture(const std::string& address, Vec2 at, Vec2 across, Vec2 up, glm::vec4 color) {
    static constexpr std::array kQuad{0, 1, 2, 0, 2, 3};
    Flush();
    const SpritePtr sprite = Sprite::Load(address);
    const auto corner = [&](float u, float v) {
        const Vec2 offset = (Vec2(u, v) - sprite->Pivot()) * sprite->Size();
        return Vertex{at + across * offset.x + up * offset.y, Tinted(color), {u, v}};
    };
    mPainter->Triangles(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, kQuad, sprite.get());
}

} // namespace paddock
