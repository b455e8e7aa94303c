#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/NodeRef.h"

namespace paddock {

class GuideHand;

/// The whole of the screen that a node is part of: its outermost dialog, with the pages and panels that this holds, or
/// else the root that it hangs from.
const Node& WholeScreenOf(const Node& node);

/// Where the words that a screen shows lie on the screen, but for those within `except` and those that something of
/// another screen lies over, seeing through `seeThrough`.
std::vector<Rect> WordsShownBy(const Node& screen, const Node* seeThrough, const Node* except = nullptr);

/// Where a text's characters lie on the screen.
Rect InkRectOf(const Node& textNode);

/// Whether one rectangle lies over another by more than a brush.
bool Covers(const Rect& over, const Rect& under);

/// How much of what must stay in sight a rectangle hides: one for each word it lies over, and more for the thing that
/// the step is about.
int Hides(const Rect& over, std::span<const Rect> words, const std::optional<Rect>& target = std::nullopt);

/// Of the places to try, in order, the first at which `hidden` answers nothing, or else the one at which it answers
/// least.
template <class Place>
Place LeastHiding(std::span<const Place> places, const std::function<int(const Place&)>& hidden) {
    Place best = places.front();
    int least = -1;
    for (const Place& place : places) {
        const int count = hidden(place);
        if (least < 0 || count < least) {
            best = place;
            least = count;
        }
        if (count == 0)
            break;
    }
    return best;
}

/// Leaves a shown hand at the angle it has while its glove hides no words of the screen, and else turns it about its
/// fingertip on `target` to the first angle, `ownAngle` first, at which it hides none, or to where it hides the fewest,
/// the target's own counting for less. Answers the angle taken.
float TurnHandClear(GuideHand& hand, const Node& target, const Node& screen, const Node* seeThrough, float current,
                    float ownAngle);

} // namespace paddock
