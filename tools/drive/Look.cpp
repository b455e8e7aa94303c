/*
 * Goes once through the shown nodes and writes a line for each that can be touched or read,
 * marking faults with an exclamation mark. What is visible but cannot be got at is gathered by
 * obstacle and summed up after the other lines. Each text written is remembered, and later ones
 * are compared with it, so an overlapping pair is reported once, on the later text.
 */
#include "drive/Look.h"

#include "drive/Sight.h"
#include "engine/core/Clock.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Screen.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Hits.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"

namespace paddock::drive {
namespace {

constexpr size_t kMostCoveredShown = 16;
// Measured against the shorter side, so a 200x80 target is marked small.
constexpr float kSmallestTarget = 95;

/// The shortest target that stands for this node alone.
std::string TargetFor(Node& node) {
    // Tries the bare name, then the nearest ancestor whose name tells this node from its
    // namesakes, then a number. Two nodes "Close", one under "Shop" and one under "Bag", become
    // "Shop/Close" and "Bag/Close".
    const std::vector<Node*> namesakes = FindVisible(node.Name());
    if (namesakes.size() <= 1)
        return node.Name();
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        // Looks for the ancestor's name at any height above the namesake, not just in its parent.
        // This node always matches, so a count of 1 means that no other does.
        const auto isThere = [&](const Node* other) {
            Ref<Node> step = other->Parent();
            while (step && step->Name() != above->Name())
                step = step->Parent();
            return static_cast<bool>(step);
        };
        if (std::ranges::count_if(namesakes, isThere) == 1)
            return above->Name() + '/' + node.Name();
    }
    // Numbers start at 1 in the order FindVisible gives, so the third namesake is "Name#3".
    return fmt::format("{}#{}", node.Name(), std::ranges::find(namesakes, &node) - namesakes.begin() + 1);
}

std::string StateOf(const Node& node) {
    std::string state;
    if (const auto* control = node.TryGet<Control>(); control && !control->IsInteractable())
        state += " [disabled]";
    if (const auto* toggle = node.TryGet<Switch>())
        state += toggle->IsOn() ? " [on]" : " [off]";
    if (const auto* field = node.TryGet<InputField>())
        state += field->IsEditing() ? " [typing]" : " [field]";
    if (const auto* view = node.TryGet<ScrollView>()) {
        const Vec2 content = view->Content().Size();
        // Vertical positions are turned round so that the percentage grows as y falls: a y of 1
        // reads 0%, and 0.25 reads 75%.
        const float along = view->IsVertical() ? 1 - view->Position().y : view->Position().x;
        state += fmt::format(" [scrolls {:.0f}x{:.0f}, at {:.0f}%]", content.x, content.y, along * 100);
    }
    if (glm::min(ScreenRectOf(node).Size().x, ScreenRectOf(node).Size().y) < kSmallestTarget)
        state += " !small";
    return state;
}

/// The bounds of a text's characters on the screen, without the space above and below its lines.
Rect InkOf(const Text& text) {
    // Half of what a line's height adds to the font size. Were kLineHeight 1.2, a size of 40 would
    // lose 4 at the top and 4 at the bottom.
    const Vec2 leading(0, (Font::kLineHeight - 1) * text.FontSize() / 2);
    const Vec2 first = LocalToScreen(text.GetNode(), text.TextRect().min + leading);
    // Grown from one corner to take in the other, rather than trusting that they are still min and
    // max once on the screen.
    return Rect{first, first}.Including(LocalToScreen(text.GetNode(), text.TextRect().max - leading));
}

// Both corners must lie within the outer bounds widened by kLeeway, so 2 units over passes and 5
// does not.
bool Spills(const Rect& inner, const Rect& outer) {
    constexpr float kLeeway = 3;
    return !Rect{outer.min - kLeeway, outer.max + kLeeway}.Contains(inner.min) ||
           !Rect{outer.min - kLeeway, outer.max + kLeeway}.Contains(inner.max);
}

// Good for one Write, since the texts and obstacles it gathers are not cleared.
class ScreenDescription {
public:
    std::string Write() {
        mOut = fmt::format("scene {}, {:.2f} s\n", World::Get().SceneName(), Clock::Get().UnscaledTime());
        for (Node* node : ShownNodes()) {
            if (IsTouchable(*node))
                AddTouchable(*node);
            if (!WordsOn(*node).empty())
                AddText(*node);
        }
        // The number counts every label, though only the first kMostCoveredShown are named: 20
        // give "20", 16 names and "...".
        for (const auto& [obstacle, labels] : mOutOfReach) {
            mOut += fmt::format("{} {}: {}{}\n", labels.size(), obstacle,
                                fmt::join(std::span(labels).first(std::min(labels.size(), kMostCoveredShown)), " "),
                                labels.size() > kMostCoveredShown ? " ..." : "");
        }
        return mOut;
    }

private:
    void AddLine(std::string_view kind, Vec2 point, Vec2 size, std::string_view rest) {
        const std::string extent = fmt::format("{:.0f}x{:.0f}", size.x, size.y);
        // The y is flipped so that a printed point can be given to the driver as a position.
        mOut += fmt::format("{:<4} {:>4.0f} {:>4.0f} {:>9}  {}\n", kind, point.x, FlipY(point).y, extent, rest);
    }

    void AddTouchable(Node& node) {
        // A node with no visible part is left out altogether; one that is visible but has no point
        // to touch goes into the summary.
        if (!VisiblePart(node).value)
            return;
        const Finding<Vec2> touch = TouchPoint(node);
        if (!touch.value)
            return mOutOfReach.Ensure(touch.obstacle).push_back(node.Name());
        const bool onlyDrags = RunningOfKind<ClickHandler>(node).empty() && RunningOfKind<PressHandler>(node).empty();
        AddLine(onlyDrags ? "drag" : "tap", *touch.value, ScreenRectOf(node).Size(), TargetFor(node) + StateOf(node));
    }

    void AddText(const Node& node) {
        const std::optional<Rect> part = VisiblePart(node).value;
        if (!part)
            return;
        const std::string quoted = '"' + WordsOn(node) + '"';
        // Only the centre of the visible part is tested, so a text covered just at its edges still
        // gets a line of its own.
        if (const Ref<Node> cover = CoverAt(node, part->Centre()))
            return mOutOfReach.Ensure("covered by " + cover->Path()).push_back(quoted);

        const Text& text = *node.Get<Text>();
        const Rect ink = InkOf(text);
        // Under a Clip only what shows is judged against the screen's edge and other texts.
        // Otherwise the whole ink is kept, so that words running off the screen are noticed.
        const Rect seen = node.GetAbove<Clip>() ? ink.Intersection(*part) : ink;
        const bool isLabel = static_cast<bool>(HandlerNode<ClickHandler>(&text.GetNode()));
        AddLine("text", ink.Centre(), ink.Size(), (isLabel ? "  " : "") + quoted + FaultsOf(node, ink, seen));
        // Added only after FaultsOf has run, or the text would be found to overlap itself.
        mTexts.emplace_back(seen, quoted);
    }

    std::string FaultsOf(const Node& node, const Rect& ink, const Rect& seen) const {
        std::string faults;
        // The node's own box is compared with the whole ink, clipped or not.
        if (Spills(ink, ScreenRectOf(node)))
            faults += fmt::format(" !spills out of its {:.0f}x{:.0f}", node.Size().x, node.Size().y);
        if (Spills(seen, kScreenRect))
            faults += " !cut by the screen's edge";
        for (const auto& [other, words] : mTexts) {
            constexpr float kSlightOverlap = 4;
            const Vec2 shared = other.Intersection(seen).Size();
            // The shared area must exceed the limit both ways, so texts that share a strip 30 wide
            // and 3 high are not reported.
            if (shared.x > kSlightOverlap && shared.y > kSlightOverlap)
                faults += " !overlaps " + words;
        }
        return faults;
    }

    std::string mOut;
    std::vector<std::pair<Rect, std::string>> mTexts;
    OrderedMap<std::string, std::vector<std::string>> mOutOfReach;
};

} // namespace

std::string DescribeScreen() {
    return ScreenDescription().Write();
}

} // namespace paddock::drive
