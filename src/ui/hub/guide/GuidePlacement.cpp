#include "ui/hub/guide/GuidePlacement.h"

#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "widgets/GuideHand.h"

namespace paddock {
namespace {

constexpr float kFaintestAlpha = 0.01f;
/// Less than this across and down is a brush, not a cover.
constexpr float kSlightOverlap = 4;
/// What hides the thing a step is about counts for as much as this many words.
constexpr int kTargetWeight = 100;
/// The ways a hand may reach in to a target, tried after its own.
constexpr float kHandAngles[] = {0, 100, 190, 280, 45, 145, 235, 325};
/// Hiding a word of something else is so much worse than hiding one of the target's own.
constexpr int kOthersWordsWeight = 10;

struct WordSearch {
    const Node* except;
    /// Seen through when deciding whether something covers a word.
    const Node* seeThrough;
    std::vector<Rect> words;

    /// Whether something of another screen lies over the point, in front of the node.
    bool IsCovered(const Node& node, Vec2 point) const {
        for (const Ref<Node>& hit : HitsAt(point)) {
            if (seeThrough && hit->IsWithin(*seeThrough))
                continue;
            const Ref<BaseDialog> front = hit->GetAbove<BaseDialog>();
            const Ref<BaseDialog> own = node.GetAbove<BaseDialog>();
            return front != own && !(own && front && own->GetNode().IsWithin(front->GetNode()));
        }
        return false;
    }

    void Collect(const Node& node, float alpha, Rect clip) {
        if (!node.IsShown() || &node == except)
            return;
        for (const Ref<Component>& component : RunningOfKind<DrawScope>(node)) {
            const Ref<DrawScope> scope = component.As<DrawScope>();
            alpha *= scope->ScopeAlpha();
            if (scope->ScopeClip())
                clip = clip.Intersection(ScreenRectOf(node));
        }
        if (alpha < kFaintestAlpha || clip.IsEmpty())
            return;
        if (const Text* text = node.TryGet<Text>();
            text && text->IsEnabled() && text->Alpha() >= kFaintestAlpha && !text->GetText().empty()) {
            const Rect ink = InkRectOf(node).Intersection(clip);
            if (!ink.IsEmpty() && !IsCovered(node, ink.Centre()))
                words.push_back(ink);
        }
        for (const auto& child : node.Children())
            Collect(*child, alpha, clip);
    }
};

} // namespace

Rect InkRectOf(const Node& textNode) {
    const Rect lines = textNode.Get<Text>()->TextRect();
    const Vec2 first = LocalToScreen(textNode, lines.min);
    return Rect{first, first}.Including(LocalToScreen(textNode, lines.max));
}

bool Covers(const Rect& over, const Rect& under) {
    const Vec2 shared = over.Intersection(under).Size();
    return shared.x > kSlightOverlap && shared.y > kSlightOverlap;
}

const Node& WholeScreenOf(const Node& node) {
    const Node* screen = nullptr;
    for (Ref<BaseDialog> dialog = node.GetAbove<BaseDialog>(); dialog;) {
        screen = &dialog->GetNode();
        const Ref<Node> above = screen->Parent();
        dialog = above ? above->GetAbove<BaseDialog>() : nullptr;
    }
    if (screen)
        return *screen;
    const Node* root = &node;
    while (root->Parent())
        root = root->Parent().Get();
    return *root;
}

std::vector<Rect> WordsShownBy(const Node& screen, const Node* seeThrough, const Node* except) {
    WordSearch search{.except = except, .seeThrough = seeThrough, .words = {}};
    search.Collect(screen, 1, kScreenRect);
    return std::move(search.words);
}

int Hides(const Rect& over, std::span<const Rect> words, const std::optional<Rect>& target) {
    int count = target && Covers(over, *target) ? kTargetWeight : 0;
    for (const Rect& word : words)
        count += Covers(over, word);
    return count;
}

// The hand may rest on the words of what it points at where it can reach in no other way, but on no others.
float TurnHandClear(GuideHand& hand, const Node& target, const Node& screen, const Node* seeThrough, float current,
                    float ownAngle) {
    const std::vector<Rect> others = WordsShownBy(screen, seeThrough, &target);
    const std::vector<Rect> own = WordsShownBy(target, seeThrough);
    const std::function<int(const float&)> hidden = [&](const float& angle) {
        hand.TurnTo(angle);
        const Rect glove = hand.GloveReach();
        return kOthersWordsWeight * Hides(glove, others) + Hides(glove, own);
    };
    if (hidden(current) == 0)
        return current;
    std::vector<float> angles{ownAngle};
    angles.insert(angles.end(), std::begin(kHandAngles), std::end(kHandAngles));
    const float angle = LeastHiding<float>(angles, hidden);
    hand.TurnTo(angle);
    return angle;
}

} // namespace paddock
