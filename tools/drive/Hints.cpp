#include "drive/Hints.h"

#include "drive/Sight.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Text.h"
#include "ui/hub/guide/GuideManager.h"
#include "ui/hub/guide/GuidePlacement.h"
#include "ui/hub/guide/LeadHand.h"
#include "widgets/GuideHand.h"

namespace paddock::drive {
namespace {

struct Hint {
    std::string what;
    /// The hint itself, whose own words it may cover.
    const Node* own = nullptr;
    std::vector<Rect> parts;
    /// The screen whose words it must leave in sight.
    const Node* screen = nullptr;
    /// What it points at, whose own words a hand may rest on.
    const Node* pointedAt = nullptr;
};

std::optional<Rect> SeenRect(const Node& node) {
    if (!VisiblePart(node).value)
        return std::nullopt;
    return ScreenRectOf(node);
}

/// The glove, which is what hides anything; the ring at its fingertip is only a flash.
std::optional<Rect> GloveOf(const Node& hand) {
    for (const Node* node : ShownNodes()) {
        if (node->Name() == "Glove" && node->IsWithin(hand))
            return SeenRect(*node);
    }
    return std::nullopt;
}

/// Where the tutorial's words are: the bubble and the groom's face beside it.
std::vector<Rect> TipParts(const Node& tip) {
    std::vector<Rect> parts;
    for (const auto& part : tip.Children()) {
        if (const std::optional<Rect> seen = SeenRect(*part))
            parts.push_back(*seen);
    }
    return parts;
}

/// What of a screen's own hint can be seen: its pictures and words.
std::vector<Rect> HintParts(const Node& hint) {
    std::vector<Rect> parts;
    for (const Node* node : ShownNodes()) {
        if (node != &hint && node->IsWithin(hint) && !node->LocalRect().IsEmpty()) {
            if (const std::optional<Rect> seen = SeenRect(*node))
                parts.push_back(*seen);
        }
    }
    return parts;
}

/// The thing under a hand's fingertip that would take the tap.
const Node* PointedAt(const Node& hand, const Node& guideLayer) {
    const Vec2 tip = LocalToScreen(hand, {});
    for (const Ref<Node>& hit : HitsAt(tip)) {
        if (!hit->IsWithin(guideLayer) && !hit->IsWithin(hand))
            return TouchableAbove(*hit) ? TouchableAbove(*hit) : hit.Get();
    }
    return nullptr;
}

std::vector<Hint> ShownHints() {
    std::vector<Hint> hints;
    const Node& guideLayer = GuideManager::Instance()->GetNode();
    const GuideItem* step = GuideManager::Instance()->GetCurGuideItem();
    // A talk with the groom is meant to lie over everything; a step's words and hand point into its target's screen.
    const Node* target = step && step->mGuideType != GuideType::Dialogue ? step->mClickImage.Get() : nullptr;

    for (Node* node : ShownNodes()) {
        if (node->Name() == "GuideTip" && node->IsWithin(guideLayer) && target) {
            hints.push_back({.what = "the tutorial's words at " + step->mGuideID,
                             .own = node,
                             .parts = TipParts(*node),
                             .screen = &WholeScreenOf(*target)});
        } else if (node->TryGet<GuideHand>()) {
            // The lead's hand lies above every screen too, but points into whichever its target is on.
            const Ref<LeadHand> lead = LeadHand::Instance();
            const bool isLead = lead && node->IsWithin(lead->GetNode());
            const bool isTutorials = node->IsWithin(guideLayer) && !isLead;
            if (isTutorials && !target)
                continue;
            const Node* pointedAt = isTutorials ? target : PointedAt(*node, guideLayer);
            const std::optional<Rect> glove = GloveOf(*node);
            if (!glove || (isLead && !pointedAt))
                continue;
            hints.push_back(
                {.what = isTutorials ? "the tutorial's hand at " + step->mGuideID : "the hint hand of " + node->Path(),
                 .own = node,
                 .parts = {*glove},
                 .screen = &WholeScreenOf(isTutorials ? *target
                                          : isLead    ? *pointedAt
                                                      : *node),
                 .pointedAt = pointedAt});
        } else if (node->Name().ends_with("Hint") && !node->IsWithin(guideLayer)) {
            hints.push_back({.what = "the hint " + node->Path(),
                             .own = node,
                             .parts = HintParts(*node),
                             .screen = &WholeScreenOf(*node)});
        }
    }
    return hints;
}

} // namespace

std::vector<std::string> TextsUnderHints() {
    std::vector<std::string> faults;
    const std::vector<Hint> hints = ShownHints();
    if (hints.empty())
        return faults;
    const Node& guideLayer = GuideManager::Instance()->GetNode();
    const std::vector<Node*> shown = ShownNodes();
    for (const Hint& hint : hints) {
        const auto seeThrough = [&](const Node& node) { return node.IsWithin(guideLayer) || node.IsWithin(*hint.own); };
        for (const Node* node : shown) {
            if (WordsOn(*node).empty() || !node->IsWithin(*hint.screen) || seeThrough(*node) ||
                (hint.pointedAt && node->IsWithin(*hint.pointedAt)))
                continue;
            const std::optional<Rect> part = VisiblePart(*node).value;
            if (!part)
                continue;
            const Rect ink = InkRectOf(*node).Intersection(*part);
            // Words that another panel of the screen covers are not the hint's to hide.
            if (CoverAt(*node, ink.Centre(), seeThrough))
                continue;
            for (const Rect& over : hint.parts) {
                if (Covers(over, ink)) {
                    faults.push_back(fmt::format("{} lies over \"{}\" ({})", hint.what, WordsOn(*node), node->Path()));
                    break;
                }
            }
        }
    }
    return faults;
}

} // namespace paddock::drive
