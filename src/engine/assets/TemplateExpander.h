#pragma once

#include "engine/assets/XmlElement.h"

namespace paddock {

/// Writes out everything that is shorthand in a template (kit tags, `Use`, `Define`, `Repeat`, parameters, conditions
/// and styles), leaving only nodes, components and their members.
XmlElement ExpandTemplate(const XmlElement& root);

/// Whether an element sets a member of its parent's components, as one with a lower-case tag does.
inline bool IsMemberElement(const XmlElement& element) {
    return element.tag.front() >= 'a' && element.tag.front() <= 'z';
}

} // namespace paddock
