#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/animation/rig/Rig.h"

namespace paddock {

/// An element of a rig file, read as it is written or as its mirror image.
///
/// What cannot be read throws std::invalid_argument, to which the reader adds the file and line.
struct RigElement {
    pugi::xml_node node;
    /// In the mirror image z is negated, and names that end in R end in L.
    bool mirrored = false;

    std::string_view Tag() const { return node.name(); }
    /// An attribute of the element or else of the nearest one around it; empty when none has it.
    std::string_view Text(const char* name) const;
    /// An attribute of the element itself.
    std::string_view Own(const char* name) const { return node.attribute(name).value(); }
    float Number(const char* name, float usual) const;
    glm::vec3 Point(std::string_view text) const;
    std::string Name(std::string_view written) const;
    /// Rejects any attribute that is not among the blank-separated names.
    void Allow(std::string_view names) const;

    template <class Part>
    int Index(const std::vector<Part>& parts, std::string_view name, const char* what) const {
        const int index = Rig::Find(parts, Name(name));
        if (index == Rig::kNone) {
            throw std::invalid_argument(fmt::format("no {} is named '{}'", what, Name(name)));
        }
        return index;
    }
};

} // namespace paddock
