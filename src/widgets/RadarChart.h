#pragma once

#include <functional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace paddock {

/// The band round a radar chart.
struct OutlineData {
    float width = 5;
    Color color{1, 0, 0, 1};

    DESCRIBE(OutlineData, void, width, color)
};

/// A regular polygon whose corners each lie at their own share of its radius, anticlockwise from the right.
class RadarChart final : public Graphic {
public:
    /// The centre, the corners, and then an inner and an outer vertex a corner for the outline.
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> fill;
        std::vector<int> outline;
    };

    int SideCount();

    /// Sizes the node to the radius, and gives every corner a ratio.
    void SetRadarChart();
    void InitRatioList();

    /// Changes the leading ratios; the list keeps its length. A ratio of 0 stands for the full radius.
    void SetRatioList(const std::vector<float>& ratioList);
    std::vector<float>& GetRatioList() { return m_RatioList; }

    Mesh BuildMesh();
    void Draw(Painter& painter) override;

    std::function<void()> OnRatioValueChanged;

private:
    void AddOutline(Mesh& mesh) const;

    SpritePtr m_Sprite;
    float m_Radius = 100;
    int m_SideCount = 6;
    bool m_ShowInner = true;
    bool m_ShowOutline = false;
    OutlineData m_OutlineData;
    std::vector<float> m_RatioList;
    std::vector<Vec2> m_TempVertexList;

    DESCRIBE(RadarChart, Graphic, m_Sprite, m_Radius, m_SideCount, m_ShowInner, m_ShowOutline, m_OutlineData,
             m_RatioList)
};

/// Gives a radar chart its size and six sample ratios.
class RadarChartCtrl final : public Component {
    void Start() override;

    Ref<RadarChart> radarChart;

    DESCRIBE(RadarChartCtrl, Component, radarChart)
};

} // namespace paddock
