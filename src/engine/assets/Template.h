#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/NodeRef.h"

namespace paddock {

struct XmlElement;

/// A tree of nodes read from a file in the language of docs/templates.md. It stays outside the world, to be copied.
class Template {
public:
    static std::shared_ptr<Template> Load(std::string_view address);

    explicit Template(std::unique_ptr<Node> root);

    Node& Root() const { return *mRoot; }

private:
    std::unique_ptr<Node> mRoot;
};

/// Builds a tree outside the world. Both throw a `ContentError` that names file and line.
std::unique_ptr<Node> BuildTemplate(std::string_view address);
std::unique_ptr<Node> BuildTemplate(const XmlElement& root);

/// Loads the template at an address, unless it is loaded, and copies it into the world.
Ref<Node> Instantiate(std::string_view address, Ref<Node> parent = nullptr);

} // namespace paddock
