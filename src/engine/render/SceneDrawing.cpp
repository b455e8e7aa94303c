#include "engine/render/SceneDrawing.h"

#include <algorithm>
#include <array>
#include <functional>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace paddock {
namespace {

/// Whether a component's class is or derives from `T`. Each class is asked once: a cast of every component of every
/// node, every frame, would cost more than the rest of gathering them. The answers are kept in a table found by the
/// address of the class's type, with no division to pick a slot and no list to follow, as a hash map would have.
template <class T>
bool IsKind(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        bool isKind = false;
    };
    // Far more than there are classes of components, so that a class is found at its slot or soon after.
    constexpr std::size_t kSlots = 1024;
    static std::array<Known, kSlots> known;
    static std::size_t used = 0;

    const std::type_info* type = &typeid(component);
    for (std::size_t slot = std::hash<const void*>{}(type) / alignof(std::type_info) % kSlots;;
         slot = (slot + 1) % kSlots) {
        if (known[slot].type == type)
            return known[slot].isKind;
        if (known[slot].type)
            continue;
        const bool isKind = dynamic_cast<const T*>(&component) != nullptr;
        if (used < kSlots / 2) {
            known[slot] = {type, isKind};
            ++used;
        }
        return isKind;
    }
}

/// Calls `visit` with each running component of a node that is a `T`.
template <class T, class Visit>
void ForEachRunning(const Node& node, Visit visit) {
    for (const auto& component : node.Components()) {
        if (component->IsRunning() && IsKind<T>(*component))
            visit(static_cast<T&>(*component));
    }
}

/// `T` is a final class, which makes this much cheaper than a cast.
template <class T>
T* FindExactly(const Node& node) {
    for (const auto& owned : node.Components()) {
        if (Component& component = *owned; &typeid(component) == &typeid(T))
            return static_cast<T*>(&component);
    }
    return nullptr;
}

Mat4 ZoomAbout(Vec3 centre, float zoom) {
    Mat4 matrix(zoom);
    matrix[3] = glm::vec4(centre * (1 - zoom), 1);
    return matrix;
}

/// Narrows a setting by the node's scopes. False when nothing on or below the node can be seen any more.
bool EnterScopes(Painter& painter, const Node& node, PaintSetting& setting) {
    ForEachRunning<DrawScope>(node, [&](const DrawScope& scope) {
        setting.alpha *= Clamp01(scope.ScopeAlpha());
        setting.brightness *= scope.ScopeBrightness();
        if (const float zoom = scope.ScopeZoom(); zoom != 1)
            setting.projection *= ZoomAbout(node.ToWorld({node.LocalRect().Centre(), 0}), zoom);
        if (const std::optional<Rect> clip = scope.ScopeClip()) {
            painter.Place(setting, node.WorldMatrix());
            setting.clip = setting.clip.Intersection(painter.PixelBounds(*clip));
        }
    });
    return setting.alpha > 0 && !setting.clip.IsEmpty();
}

void DrawOne(Painter& painter, Drawable& drawable, const PaintSetting& setting) {
    painter.Place(setting, drawable.GetNode().WorldMatrix());
    try {
        drawable.Draw(painter);
    } catch (const std::exception& error) {
        // Whatever it was keeping is not for what comes after it.
        painter.EndKeeping();
        Log::Failure("drawing " + drawable.GetNode().Path(), error);
    }
}

void DrawInTreeOrder(Painter& painter, const Node& node, PaintSetting setting) {
    if (!EnterScopes(painter, node, setting))
        return;
    ForEachRunning<Drawable>(node, [&](Drawable& drawable) { DrawOne(painter, drawable, setting); });
    for (const auto& child : node.Children()) {
        if (!child->IsShown())
            continue;
        const Canvas* canvas = FindExactly<Canvas>(*child);
        if (!canvas || (canvas->IsRunning() && !canvas->IsLayer()))
            DrawInTreeOrder(painter, *child, setting);
    }
}

/// A layer fades with the nodes above it, but is free of their clips.
float AlphaAbove(const Node& node) {
    float alpha = 1;
    for (Ref<Node> above = node.Parent(); above; above = above->Parent())
        ForEachRunning<DrawScope>(*above, [&](const DrawScope& scope) { alpha *= Clamp01(scope.ScopeAlpha()); });
    return alpha;
}

/// The things in the world, or in one sort group, that are drawn back to front.
class SortedPass {
public:
    SortedPass(Painter& painter, const View& view) : mPainter(painter), mView(view) {}

    void Gather(const Node& node, const PaintSetting& setting) {
        if (!node.IsShown())
            return;
        if (Canvas* canvas = FindExactly<Canvas>(node)) {
            if (canvas->IsRunning() && !canvas->IsOnScreen())
                Add(Kind::Canvas, *canvas, setting);
        } else if (SortGroup* group = FindExactly<SortGroup>(node); group && group->IsRunning()) {
            Add(Kind::Group, *group, setting);
        } else {
            GatherContents(node, setting);
        }
    }

    void Draw() {
        for (const std::uint32_t index : mOrder.Sorted()) {
            const auto& [kind, sorted, setting] = mItems[index];
            if (kind == Kind::Drawable) {
                DrawOne(mPainter, static_cast<Drawable&>(*sorted), setting);
            } else if (kind == Kind::Canvas) {
                DrawInTreeOrder(mPainter, sorted->GetNode(), setting);
            } else {
                SortedPass group(mPainter, mView);
                group.GatherContents(sorted->GetNode(), setting);
                group.Draw();
            }
        }
    }

private:
    enum class Kind { Drawable, Canvas, Group };

    struct Item {
        Kind kind;
        Sorted* sorted;
        PaintSetting setting;
    };

    void GatherContents(const Node& node, PaintSetting setting) {
        if (!EnterScopes(mPainter, node, setting))
            return;
        ForEachRunning<Drawable>(node, [&](Drawable& drawable) { Add(Kind::Drawable, drawable, setting); });
        for (const auto& child : node.Children())
            Gather(*child, setting);
    }

    void Add(Kind kind, Sorted& sorted, const PaintSetting& setting) {
        // Without the view's own offset, which would round away small differences of z.
        const Mat4& axes = mView.fromWorld;
        const float depth = glm::dot(Vec3(axes[0].z, axes[1].z, axes[2].z), sorted.GetNode().Position());
        if (std::isnan(depth))
            return;
        mOrder.Add(sorted.Order(), -depth);
        mItems.push_back({kind, &sorted, setting});
    }

    Painter& mPainter;
    const View& mView;
    std::vector<Item> mItems;
    DrawOrder mOrder;
};

} // namespace

void BuildDrawList(DrawList& list, int width, int height) {
    const View view = View::Main();
    GlyphAtlas::Instance().BeginFrame();
    list.Reset(width, height, ToPixel(view.background.WithAlpha(1)));
    Painter painter(list);

    const Mat4 toPixels = ScreenToPixels(list.Bounds());
    DrawWorld(painter, view, {toPixels * view.Projection(kScreenRect), list.Bounds()});
    for (const Ref<Canvas>& layer : Canvas::Layers()) {
        if (layer->IsOnScreen())
            DrawInTreeOrder(painter, layer->GetNode(), {toPixels, list.Bounds(), AlphaAbove(layer->GetNode())});
    }
}

void DrawWorld(Painter& painter, const View& view, const PaintSetting& setting) {
    SortedPass pass(painter, view);
    for (const auto& root : World::Get().Roots())
        pass.Gather(*root, setting);
    pass.Draw();
}

} // namespace paddock
