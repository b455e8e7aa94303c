/*
 * Keeps a shared list of enabled canvases and sorts those that are layers into drawing order.
 * Nested canvases defer to the outermost one for their space and scale. A screen canvas is
 * refitted whenever it is enabled or its space or scale changes.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Facility.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

constexpr size_t kUsualDepth = 12;

struct RunningCanvases {
    std::vector<Canvas*> all;
};

/// The sibling indices from the root down, which sort as the tree does.
std::vector<int> TreePosition(const Node& node) {
    std::vector<int> position;
    position.reserve(kUsualDepth);
    for (const Node* above = &node; above; above = above->Parent().Get())
        position.push_back(above->SiblingIndex());
    std::ranges::reverse(position);
    return position;
}

} // namespace

REGISTER_CLASS(Canvas)

Ref<Canvas> Canvas::Of(const Node& node) {
    return node.GetAbove<Canvas>();
}

std::vector<Ref<Canvas>> Canvas::Layers(std::optional<CanvasSpace> space) {
    const View view = View::Main();
    // Compared from left to right: world before screen, then order, then far before near, then
    // tree position. Depths of 10 and 5 become -10 and -5, so the farther is drawn first.
    std::vector<std::tuple<bool, int, float, std::vector<int>, Canvas*>> ranked;
    for (Canvas* canvas : Single<RunningCanvases>().all) {
        const bool isOnScreen = canvas->IsOnScreen();
        if ((space && isOnScreen != (space == CanvasSpace::Screen)) || !canvas->IsLayer())
            continue;
        const float nearness = isOnScreen ? 0 : -view.Depth(canvas->GetNode().Position());
        ranked.emplace_back(isOnScreen, canvas->Order(), nearness, TreePosition(canvas->GetNode()), canvas);
    }
    std::ranges::sort(ranked);

    std::vector<Ref<Canvas>> layers;
    for (const auto& entry : ranked)
        layers.emplace_back(std::get<Canvas*>(entry));
    return layers;
}

bool Canvas::IsLayer() const {
    // Overriding the order frees a nested canvas only on screen; in the world it stays part of the
    // outer one.
    return !Outer() || (mOverrideOrder && IsOnScreen());
}

bool Canvas::IsOnScreen() const {
    const Ref<Canvas> outer = Outer();
    return outer ? outer->IsOnScreen() : mSpace == CanvasSpace::Screen;
}

void Canvas::SetSpace(CanvasSpace space) {
    mSpace = space;
    CoverScreen();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    if (const Ref<Canvas> outer = Outer())
        return outer->SetReferenceResolution(resolution);
    if (mSpace != CanvasSpace::Screen)
        return;
    // The smaller ratio makes both sides fit. On a screen of 1600 by 900, asking for 800 by 600
    // gives min(2, 1.5) = 1.5, so the canvas is about 1067 by 600 units. Both sides asked for must
    // be above zero.
    mUnit = std::min(kScreenSize.x / resolution.x, kScreenSize.y / resolution.y);
    GetNode().SetScale(mUnit);
    CoverScreen();
}

void Canvas::OnEnable() {
    Single<RunningCanvases>().all.push_back(this);
    CoverScreen();
}

void Canvas::OnDisable() {
    std::erase(Single<RunningCanvases>().all, this);
}

Ref<Canvas> Canvas::Outer() const {
    // The search starts at the parent, as from its own node it would find this canvas.
    const Ref<Node> parent = GetNode().Parent();
    return parent ? Of(*parent) : nullptr;
}

void Canvas::CoverScreen() {
    if (Outer() || mSpace != CanvasSpace::Screen)
        return;
    GetNode().SetSize(kScreenSize / mUnit);
    // The position is that of the pivot, so it moves with the pivot to keep the canvas on the
    // screen: a pivot of one half puts it at the centre.
    GetNode().SetPosition({kScreenSize * GetNode().Pivot(), 0});
}

} // namespace paddock
