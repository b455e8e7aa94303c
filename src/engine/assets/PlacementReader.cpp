/*
 * Builds a Placement from an element's attributes. ReadPlacement takes position and size first,
 * then lets anchor, pivot, scale and rotation change the result, and applies stretch last because
 * it depends on the pivot and overrides the anchors.
 */
#include "engine/assets/PlacementReader.h"

namespace paddock {
namespace {

constexpr std::string_view kAttributes[] = {"pos", "size", "anchor", "pivot", "stretch", "inset", "scale", "rotation"};

// Shares of a width and height, with y growing upwards: the top is 1.
const OrderedMap<std::string_view, Vec2> kNamedPoints = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

void ReadAnchor(std::string_view text, Placement& placement) {
    if (const Vec2* named = kNamedPoints.Find(text)) {
        // A named anchor moves the pivot along with it, while one given in numbers leaves the
        // pivot alone.
        placement.anchorMin = placement.anchorMax = placement.pivot = *named;
        return;
    }
    const std::vector<float> numbers = ParseFloats(text, 2, 4);
    placement.anchorMin = {numbers[0], numbers[1]};
    // With two numbers both anchors are the same point; with four, the last two are the maximum.
    placement.anchorMax = {numbers[numbers.size() - 2], numbers.back()};
}

// Replaces the size along this axis but adds to the offset, so pos still counts. Insets of 10 and
// 30 with a pivot of 0.5 give an extra size of -40 and move the offset by -10.
void StretchAlong(int axis, float before, float after, Placement& placement) {
    placement.anchorMin[axis] = 0;
    placement.anchorMax[axis] = 1;
    placement.extraSize[axis] = -(before + after);
    placement.offset[axis] += Lerp(before, -after, placement.pivot[axis]);
}

void ReadStretch(std::string_view axes, const Insets& inset, Placement& placement) {
    if (axes != "x" && axes != "y" && axes != "both" && axes != "none")
        throw std::invalid_argument("stretch is x, y, both or none");
    if (axes == "x" || axes == "both")
        StretchAlong(0, inset.left, inset.right, placement);
    if (axes == "y" || axes == "both")
        StretchAlong(1, inset.bottom, inset.top, placement);
}

Vec3 ParseScale(std::string_view text) {
    const std::vector<float> numbers = ParseFloats(text, 1, 3);
    // One number scales x and y alike and leaves z at 1: "2" gives 2, 2, 1.
    return numbers.size() == 3 ? Vec3(numbers[0], numbers[1], numbers[2]) : Vec3(numbers.front(), numbers.back(), 1);
}

Vec3 ParseRotation(std::string_view text) {
    // A single number turns about z: "90" gives 0, 0, 90.
    return Words(text).size() == 1 ? Vec3(0, 0, TextForm<float>::Parse(text)) : TextForm<Vec3>::Parse(text);
}

} // namespace

Vec2 ParseShares(std::string_view text) {
    return kNamedPoints.Contains(text) ? kNamedPoints.At(text) : TextForm<Vec2>::Parse(text);
}

bool IsPlacementAttribute(std::string_view name) {
    return std::ranges::count(kAttributes, name) > 0;
}

Placement ReadPlacement(const XmlElement& element) {
    const auto& attributes = element.attributes;
    Placement placement{.offset = element.Get<Vec3>("pos"), .extraSize = element.Get<Vec2>("size")};
    const Insets inset = element.Get<Insets>("inset");
    element.Blame([&] {
        if (const std::string* anchor = attributes.Find("anchor"))
            ReadAnchor(*anchor, placement);
        // Must follow the anchor, so that an explicit pivot replaces the one a named anchor sets.
        if (const std::string* pivot = attributes.Find("pivot"))
            placement.pivot = ParseShares(*pivot);
        if (const std::string* scale = attributes.Find("scale"))
            placement.scale = ParseScale(*scale);
        if (const std::string* rotation = attributes.Find("rotation"))
            placement.rotation = ParseRotation(*rotation);
        // An inset alone stretches both axes; with stretch="none" it has no effect.
        ReadStretch(attributes.Get("stretch", attributes.Contains("inset") ? "both" : "none"), inset, placement);
    });
    return placement;
}

} // namespace paddock
