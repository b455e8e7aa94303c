/*
 * Tells, from the scene tree and the hit test, which nodes a player could see and where a finger
 * would reach them. A target is matched against names and words over nodes listed in tree order,
 * and VisiblePart then sorts out those that are hidden, faded or clipped to nothing. TouchPoint
 * tries points in the visible part until ObstacleAt names nothing in the way. Nothing is kept
 * between calls, so answers hold only for the scene as it stands.
 */
#include "drive/Sight.h"

#include "engine/core/Strings.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Text.h"

namespace paddock::drive {
namespace {

constexpr float kFaintestAlpha = 0.01f;

void Collect(Node& node, bool hiddenToo, std::vector<Node*>& nodes) {
    if (!hiddenToo && !node.IsShown())
        return;
    nodes.push_back(&node);
    for (const auto& child : node.Children())
        Collect(*child, hiddenToo, nodes);
}

std::vector<Node*> Nodes(bool hiddenToo) {
    std::vector<Node*> nodes;
    for (const auto& root : World::Get().Roots())
        Collect(*root, hiddenToo, nodes);
    return nodes;
}

bool Spells(std::string_view pattern, std::string_view text) {
    // A '*' alone is an ordinary character, as the length must exceed 1; "**" leaves an empty
    // pattern that fits any text but an empty one.
    const bool openStart = pattern.size() > 1 && pattern.starts_with('*');
    const bool openEnd = pattern.size() > 1 && pattern.ends_with('*');
    pattern = pattern.substr(openStart, pattern.size() - openStart - openEnd);
    if (text.empty() || (!openStart && !openEnd))
        return !text.empty() && text == pattern;
    if (openStart && openEnd)
        return text.find(pattern) != text.npos;
    return openStart ? text.ends_with(pattern) : text.starts_with(pattern);
}

bool LiesUnder(const Node& node, std::string_view path) {
    std::vector<std::string_view> names = Split(path, '/');
    // Walks up once, taking the path from its end: for "Dialog/Panel" and a node in
    // Dialog/Body/Panel/Row, Row is skipped, Panel taken, Body skipped, Dialog taken. Taking each
    // name at the lowest node that fits leaves the most nodes for the others.
    for (Ref<Node> above = node.Parent(); above && !names.empty(); above = above->Parent()) {
        if (Spells(names.back(), above->Name()))
            names.pop_back();
    }
    return names.empty();
}

/// A text may have slashes of its own, so each one is tried as the path's end.
bool Matches(const Node& node, std::string_view label, std::string_view target) {
    // "Dialog/1/2" is tried as "1/2" under Dialog, then as "2" under Dialog/1, and at last as a
    // whole label.
    for (size_t slash = target.find('/'); slash != target.npos; slash = target.find('/', slash + 1)) {
        if (Spells(target.substr(slash + 1), label) && LiesUnder(node, target.substr(0, slash)))
            return true;
    }
    return Spells(target, label);
}

std::vector<Node*> Matching(std::string_view target, const std::vector<Node*>& nodes) {
    std::vector<Node*> named;
    std::vector<Node*> worded;
    for (Node* node : nodes) {
        if (Matches(*node, node->Name(), target))
            named.push_back(node);
        else if (Matches(*node, WordsOn(*node), target))
            worded.push_back(node);
    }
    named.insert(named.end(), worded.begin(), worded.end());
    return named;
}

/// A rectangle that was only a point or a line to begin with is not lost by being one.
bool IsCutAway(const Rect& part, const Rect& whole) {
    return whole.IsEmpty() ? part.max.x < part.min.x || part.max.y < part.min.y : part.IsEmpty();
}

bool IsLayer(const Node& node) {
    const Canvas* canvas = node.TryGet<Canvas>();
    return canvas && canvas->IsLayer();
}

/// A label is where its words are, however large its box.
Rect ExtentOf(const Node& node) {
    if (WordsOn(node).empty() || IsTouchable(node))
        return ScreenRectOf(node);
    const Rect lines = node.Get<Text>()->TextRect();
    const Vec2 first = LocalToScreen(node, lines.min);
    return Rect{first, first}.Including(LocalToScreen(node, lines.max));
}

Finding<Rect> OwnVisiblePart(const Node& node) {
    // Has to come first: a node scaled to 0 shrinks to a point, which IsCutAway would not count as
    // lost, so it could pass for visible.
    if (!ScreenToLocal(node, LocalToScreen(node, {})))
        return {.obstacle = "scaled to nothing"};
    const Rect whole = ExtentOf(node);
    Rect part = whole;
    bool clipsHold = true;
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        for (const Ref<Component>& component : RunningOfKind<DrawScope>(*above)) {
            const Ref<DrawScope> scope = component.As<DrawScope>();
            if (scope->ScopeAlpha() < kFaintestAlpha)
                return {.obstacle = "faded out by " + above->Path()};
            if (clipsHold && scope->ScopeClip() && IsCutAway(part = part.Intersection(ScreenRectOf(*above)), whole))
                return {.obstacle = "clipped by " + above->Path()};
        }
        // A layer is free of the clips above it but not of the fades, so the walk goes on to the
        // root. The layer's own clip has been applied by now.
        clipsHold = clipsHold && !IsLayer(*above);
    }
    part = part.Intersection(kScreenRect);
    return IsCutAway(part, whole) ? Finding<Rect>{.obstacle = "off the screen"} : Finding<Rect>{part};
}

/// Sorts as nodes are drawn. Whatever is under no canvas comes first.
std::vector<int> DrawingRank(const Node& node) {
    // Sibling indexes are gathered upward and then turned round, behind the layer's place: index 3
    // under index 1 in layer 2 gives {2, 1, 3}. Vectors compare item by item, so a parent's {2, 1}
    // sorts before its children, and {-1} before every layer.
    std::vector<int> rank;
    const Node* above = &node;
    for (; above && !IsLayer(*above); above = above->Parent().Get())
        rank.push_back(above->SiblingIndex());
    if (!above)
        return {-1};
    const std::vector<Ref<Canvas>> layers = Canvas::Layers();
    rank.push_back(static_cast<int>(std::ranges::find(layers, above->Get<Canvas>()) - layers.begin()));
    std::ranges::reverse(rank);
    return rank;
}

std::string ObstacleAt(const Node& node, Vec2 point) {
    // An empty answer means that a touch gets through. The cover is asked for first, as it can be
    // named; a node with nothing touchable above it skips the second test.
    if (const Ref<Node> cover = CoverAt(node, point))
        return "covered by " + cover->Path();
    const Node* owner = TouchableAbove(node);
    const Ref<Node> hit = FrontHitAt(point);
    if (owner && !(hit && hit->IsWithin(*owner)))
        return "not taking input";
    return AdmitsPress(hit.Get()) ? "" : "still settling, as it has just come to the top";
}

} // namespace

Finding<Rect> VisiblePart(const Node& node) {
    for (const Node* above = &node; !node.IsShown() && above; above = above->Parent().Get()) {
        if (!above->IsActive())
            return {.obstacle = "hidden with " + above->Path()};
    }
    Finding<Rect> own = OwnVisiblePart(node);
    // A node with no rectangle only gathers others, and shows where they do.
    if (!own.value && node.LocalRect().IsEmpty()) {
        for (const auto& child : node.Children()) {
            if (Finding<Rect> inner = VisiblePart(*child); inner.value)
                return inner;
        }
    }
    return own;
}

std::string WordsOn(const Node& node) {
    const Text* text = node.TryGet<Text>();
    if (!text || !text->IsEnabled() || text->Alpha() < kFaintestAlpha)
        return {};
    // Line breaks and runs of spaces become single spaces, so a script can give a wrapped text on
    // one line.
    return fmt::to_string(fmt::join(Words(text->PlainText()), " "));
}

std::vector<Node*> ShownNodes() {
    return Nodes(false);
}

std::vector<Node*> FindVisible(std::string_view target) {
    std::vector<Node*> found = Matching(target, ShownNodes());
    std::erase_if(found, [](const Node* node) { return !VisiblePart(*node).value; });

    const size_t hash = target.rfind('#');
    const std::optional<size_t> place = ParseNumber<size_t>(target.substr(hash + 1));
    // The number counts only when the target as written finds nothing, so a visible text such as
    // "Stable #2" is found as it reads.
    if (!found.empty() || hash == target.npos || !place)
        return found;
    found = FindVisible(target.substr(0, hash));
    return *place >= 1 && *place <= found.size() ? std::vector{found[*place - 1]} : std::vector<Node*>();
}

std::string WhyNotVisible(std::string_view target) {
    // Shown nodes go first, so that a clipped match is explained before a hidden one. Meant for
    // when nothing was found: a visible first match has an empty obstacle.
    for (const bool hiddenToo : {false, true}) {
        if (const std::vector<Node*> nodes = Matching(target, Nodes(hiddenToo)); !nodes.empty())
            return fmt::format("{} is {}", nodes.front()->Path(), VisiblePart(*nodes.front()).obstacle);
    }
    return fmt::format("nothing is named or reads \"{}\"", target);
}

bool IsTouchable(const Node& node) {
    return !RunningOfKind<ClickHandler>(node).empty() || !RunningOfKind<PressHandler>(node).empty() ||
           !RunningOfKind<DragHandler>(node).empty();
}

const Node* TouchableAbove(const Node& node) {
    const Node* above = &node;
    while (above && !IsTouchable(*above))
        above = above->Parent().Get();
    return above;
}

Ref<Node> CoverAt(const Node& node, Vec2 point) {
    return CoverAt(node, point, [](const Node&) { return false; });
}

Ref<Node> CoverAt(const Node& node, Vec2 point, const std::function<bool(const Node&)>& seeThrough) {
    const std::vector<Ref<Node>> hits = HitsAt(point);
    const auto front = std::ranges::find_if(hits, [&](const Ref<Node>& hit) { return !seeThrough(*hit); });
    const Ref<Node> hit = front == hits.end() ? nullptr : *front;
    if (!hit || hit->IsWithin(node))
        return nullptr;
    const Node* owner = TouchableAbove(node);
    // Within one button, a hit on its picture is as good as one on its label. Nor does what is
    // drawn behind the node cover it, even as the front hit, since a label need not take touches
    // itself.
    const bool sharesOwner = owner && owner == TouchableAbove(*hit);
    return !sharesOwner && DrawingRank(*hit) > DrawingRank(node) ? hit : nullptr;
}

Finding<Vec2> TouchPoint(const Node& node) {
    const Finding<Rect> part = VisiblePart(node);
    if (!part.value)
        return {.obstacle = part.obstacle};

    // The middle, the sides, then two opposite corners: in a part from 0 to 200 by 0 to 100 the
    // first tries are (100, 50), (30, 50) and (170, 50).
    constexpr Vec2 kShares[] = {{0.5f, 0.5f},  {0.15f, 0.5f},  {0.85f, 0.5f}, {0.5f, 0.15f},
                                {0.5f, 0.85f}, {0.03f, 0.03f}, {0.97f, 0.97f}};
    const auto pointAt = [&](Vec2 share) { return part.value->min + part.value->Size() * share; };
    // Only what takes touches itself is worth feeling round; a label is either reached or covered.
    const std::span shares = std::span(kShares).first(IsTouchable(node) ? std::size(kShares) : 1);
    for (const Vec2 share : shares) {
        if (ObstacleAt(node, pointAt(share)).empty())
            return {pointAt(share)};
    }
    // Whatever was tried, the reason given is the one at the middle.
    return {.obstacle = ObstacleAt(node, part.value->Centre())};
}

Vec2 FlipY(Vec2 point) {
    // On a screen 1920 high, 200 becomes 1720, and 1720 becomes 200 again.
    return {point.x, kScreenSize.y - point.y};
}

} // namespace paddock::drive
