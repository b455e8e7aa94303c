#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/NodeRef.h"

/// What a player could see and touch. Points here are screen points, y up.
namespace paddock::drive {

/// The answer to a question, or else why there is none.
template <class T>
struct Finding {
    std::optional<T> value;
    std::string obstacle;
};

/// The part of a node that shows: it is shown, not faded out, and neither clipped away nor off the screen. What is
/// drawn over it does not count.
Finding<Rect> VisiblePart(const Node& node);

/// The words that the node's own text shows, if it has one.
std::string WordsOn(const Node& node);

/// In tree order.
std::vector<Node*> ShownNodes();

/// The visible nodes that a target stands for: those of that name, and then those that show that text.
/// - "Dialog/close" is a path, which may leave out nodes between its names, and may end in a text.
/// - A '*' at either end of a name or text stands for anything.
/// - "Cell#3" is the third of those that "Cell" stands for.
std::vector<Node*> FindVisible(std::string_view target);
std::string WhyNotVisible(std::string_view target);

/// Whether the node itself answers to presses, taps or drags.
bool IsTouchable(const Node& node);

/// The node whose handlers a touch on `node` is meant for, or null.
const Node* TouchableAbove(const Node& node);

/// What would take a touch at a point before it got to the node, if anything.
Ref<Node> CoverAt(const Node& node, Vec2 point);
/// The same, as if what `seeThrough` picks out were not there.
Ref<Node> CoverAt(const Node& node, Vec2 point, const std::function<bool(const Node&)>& seeThrough);

/// Where a finger reaches the node: in the middle of its visible part, or failing that nearer its edges.
Finding<Vec2> TouchPoint(const Node& node);

/// Between screen points and a script's positions, which count from the top left. It is its own inverse.
Vec2 FlipY(Vec2 point);

} // namespace paddock::drive
