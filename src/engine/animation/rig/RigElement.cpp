/*
 * Reads attributes, points and names from one XML element, applying inheritance and mirroring so
 * that callers need not handle either.
 */
#include "engine/animation/rig/RigElement.h"

#include <algorithm>

namespace paddock {

// The search stops at the first element that has the attribute, even with an empty value, so
// writing it empty cancels an outer one. The view points into the XML document, which must outlive
// it.
std::string_view RigElement::Text(const char* name) const {
    for (pugi::xml_node holder = node; holder; holder = holder.parent()) {
        if (const pugi::xml_attribute attribute = holder.attribute(name)) {
            return attribute.value();
        }
    }
    return {};
}

float RigElement::Number(const char* name, float usual) const {
    const std::string_view text = Text(name);
    return text.empty() ? usual : Curve::Numbers(text).x;
}

glm::vec3 RigElement::Point(std::string_view text) const {
    const glm::vec4 point = Curve::Numbers(text);
    return {point.x, point.y, mirrored ? -point.z : point.z};
}

std::string RigElement::Name(std::string_view written) const {
    std::string name(written);
    // Thus `armR` becomes `armL`, while a name ending in L stays as written.
    if (mirrored && name.ends_with('R')) {
        name.back() = 'L';
    }
    return name;
}

void RigElement::Allow(std::string_view names) const {
    const auto allowed = SplitList(names);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::find(allowed, attribute.name()) == allowed.end()) {
            throw std::invalid_argument(fmt::format("<{}> has no attribute '{}'", Tag(), attribute.name()));
        }
    }
}

} // namespace paddock
