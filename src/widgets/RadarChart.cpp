/*
 * Builds and draws a polygon whose corners are pulled in or out by a list of ratios. SetRadarChart
 * sizes the node and fills the list, after which SetRatioList can overwrite its entries. Draw has
 * BuildMesh lay out the centre and the corners afresh, and AddOutline then appends the band's
 * vertices from the corners left in m_TempVertexList. The fill and the outline index the same
 * vertex array, so the order in which vertices are added matters to both.
 */
#include "widgets/RadarChart.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace paddock {

namespace {

constexpr int kFewestSides = 3;
constexpr int kMostSides = 65000;
constexpr float kFlat = 0.001f;
constexpr float kShortest = 1e-5f;

Vec2 UnitOf(Vec2 vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec2(0);
}

// A quarter turn clockwise: (0, 1) gives (1, 0). Along an anticlockwise polygon this points
// outwards.
Vec2 GetNormal(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// Lines that are parallel, as at a straight corner, give nothing.
std::optional<Vec2> GetCrossPoint(Vec2 pos1, Vec2 dir1, Vec2 pos2, Vec2 dir2) {
    const auto isVertical = [](Vec2 dir) { return std::abs(dir.x) <= kFlat; };
    // A vertical line gets slope 0 just as a level one does, so the code below has to ask
    // isVertical as well before it compares slopes. A level line at y = 2 and a vertical one at x
    // = 5 both have slope 0, yet cross at (5, 2).
    const auto slopeOf = [&](Vec2 dir) { return isVertical(dir) || std::abs(dir.y) <= kFlat ? 0 : dir.y / dir.x; };
    const float k1 = slopeOf(dir1);
    const float k2 = slopeOf(dir2);
    const float b1 = pos1.y - pos1.x * k1;
    const float b2 = pos2.y - pos2.x * k2;
    if (isVertical(dir1) == isVertical(dir2) && std::abs(k1 - k2) <= kFlat)
        return std::nullopt;
    if (isVertical(dir1))
        return Vec2(pos1.x, pos1.x * k2 + b2);
    const float x = isVertical(dir2) ? pos2.x : (b2 - b1) / (k1 - k2);
    return Vec2(x, b1 + k1 * x);
}

} // namespace

int RadarChart::SideCount() {
    // Writes the clamped count back to the field, so a value out of range is corrected at the
    // first call.
    return m_SideCount = std::clamp(m_SideCount, kFewestSides, kMostSides);
}

void RadarChart::SetRadarChart() {
    GetNode().SetSize(Vec2(2 * m_Radius));
    InitRatioList();
}

void RadarChart::InitRatioList() {
    // The list only grows: ratios already there are kept, and new corners start at the full
    // radius.
    if (std::ssize(m_RatioList) < SideCount())
        m_RatioList.resize(SideCount(), 1);
}

void RadarChart::SetRatioList(const std::vector<float>& ratioList) {
    // Stops at the shorter list, so surplus ratios are dropped and an empty m_RatioList takes
    // none. InitRatioList has to run before this.
    for (size_t i = 0; i < std::min(ratioList.size(), m_RatioList.size()); ++i)
        m_RatioList[i] = ratioList[i];
    if (const auto changed = OnRatioValueChanged)
        changed();
}

RadarChart::Mesh RadarChart::BuildMesh() {
    const int sides = SideCount();
    // The middle of the node relative to its pivot, given a node 2 * m_Radius wide: with radius
    // 100, a pivot of (0, 0) gives (100, 100) and one of (0.5, 0.5) gives (0, 0).
    const Vec2 centre = 2 * m_Radius * (0.5f - GetNode().Pivot());
    const float halfUv = m_Sprite ? 0.5f : 0;
    Mesh mesh;
    mesh.vertices.push_back({centre, GetColor(), Vec2(halfUv)});

    m_TempVertexList.clear();
    float angle = 0;
    for (int i = 0; i < sides; ++i) {
        const float ratio = i < std::ssize(m_RatioList) && m_RatioList[i] != 0 ? m_RatioList[i] : 1;
        const Vec2 reach = Vec2(std::cos(angle), std::sin(angle)) * ratio;
        m_TempVertexList.push_back(centre + reach * m_Radius);
        mesh.vertices.push_back({m_TempVertexList.back(), GetColor(), (1.0f + reach) * halfUv});
        // Vertex 0 is the centre, so corner i is vertex i + 1. The remainder closes the ring: with
        // six sides the last triangle is {0, 6, 1}.
        if (m_ShowInner)
            mesh.fill.insert(mesh.fill.end(), {0, i + 1, (i + 1) % sides + 1});
        angle += 2 * kPi / static_cast<float>(sides);
    }
    if (m_ShowOutline)
        AddOutline(mesh);
    return mesh;
}

void RadarChart::AddOutline(Mesh& mesh) const {
    const int sides = static_cast<int>(m_TempVertexList.size());
    // The outline's pairs start after the centre and the corners. With six sides, corner 0 has
    // inner vertex 7 and outer vertex 8, and corner 6 wraps round to 7 again.
    const auto inner = [sides](int corner) { return sides + 1 + 2 * (corner % sides); };
    for (int i = 0; i < sides; ++i) {
        const Vec2 corner = m_TempVertexList[i];
        const Vec2 previous = m_TempVertexList[(i + sides - 1) % sides];
        const Vec2 next = m_TempVertexList[(i + 1) % sides];
        const Vec2 fromPrevious = UnitOf(corner - previous);
        const Vec2 fromNext = UnitOf(corner - next);
        const Vec2 outwards = GetNormal(fromPrevious) * m_OutlineData.width;
        // Both edges are moved outwards by the width and meet at the outer corner. fromNext runs
        // against the anticlockwise order, so its normal points inwards and is subtracted. Where
        // the edges are parallel there is no crossing, and the corner itself is moved outwards
        // instead.
        const std::optional<Vec2> outer = GetCrossPoint(previous + outwards, fromPrevious,
                                                        next - GetNormal(fromNext) * m_OutlineData.width, fromNext);
        mesh.vertices.push_back({corner, m_OutlineData.color});
        mesh.vertices.push_back({outer.value_or(corner + outwards), m_OutlineData.color});
        mesh.outline.insert(mesh.outline.end(),
                            {inner(i), inner(i) + 1, inner(i + 1) + 1, inner(i), inner(i + 1), inner(i + 1) + 1});
    }
}

void RadarChart::Draw(Painter& painter) {
    const Mesh mesh = BuildMesh();
    if (m_ShowInner)
        painter.Triangles(mesh.vertices, mesh.fill, m_Sprite.get());
    // Drawn after the fill, so the band lies on top of it.
    if (m_ShowOutline)
        painter.Triangles(mesh.vertices, mesh.outline);
}

void RadarChartCtrl::Start() {
    // Comes first because it gives the list its entries; the six ratios below would otherwise have
    // no places to go to in an empty list.
    radarChart->SetRadarChart();
    radarChart->SetRatioList({0.5f, 0.4f, 0.3f, 0.5f, 0.7f, 1.0f});
}

REGISTER_CLASS(OutlineData)
REGISTER_CLASS(RadarChart)
REGISTER_CLASS(RadarChartCtrl)

} // namespace paddock
