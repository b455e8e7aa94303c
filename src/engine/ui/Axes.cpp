/*
 * Converts Axes and Alignment to and from text, refusing any word for Axes but the four that Print
 * produces.
 */
#include "engine/ui/Axes.h"

#include <stdexcept>

#include "engine/assets/PlacementReader.h"

namespace paddock {

Axes TextForm<Axes>::Parse(std::string_view text) {
    if (text != "x" && text != "y" && text != "both" && text != "none")
        throw std::invalid_argument("expected x, y, both or none");
    return {text == "x" || text == "both", text == "y" || text == "both"};
}

std::string TextForm<Axes>::Print(const Axes& value) {
    constexpr const char* kNames[] = {"none", "x", "y", "both"};
    // The flags form the index: x alone gives 1, y alone 2, and both 1 + 2 = 3.
    return kNames[value.x + 2 * value.y];
}

Alignment TextForm<Alignment>::Parse(std::string_view text) {
    return {ParseShares(text)};
}

std::string TextForm<Alignment>::Print(const Alignment& value) {
    return TextForm<Vec2>::Print(value.share);
}

} // namespace paddock
