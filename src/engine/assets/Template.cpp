/*
 * Turns a content file into a tree of nodes outside the world. BuildTemplate loads the XML, lets
 * ExpandTemplate write out its shorthand, and hands the result to a TreeBuilder. The builder works
 * in passes over one list of pieces: it makes nodes and components, then sets members, then binds
 * `field` links. An `@` link can load another template in the middle of a build, so Template::Load
 * keeps a shared list of the addresses in progress.
 */
#include "engine/assets/Template.h"

#include <fmt/format.h>

#include "engine/assets/MemberReader.h"
#include "engine/assets/PlacementReader.h"
#include "engine/assets/TemplateExpander.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

/// The addresses being built, outermost first, so that templates which link to one another are caught.
struct TemplatesUnderway {
    // Views, not copies: the text behind an address must outlive the Load call that pushed it.
    std::vector<std::string_view> addresses;
};

/// The node itself if the link takes one, else the first component on or below it that it takes.
Object& LinkTarget(Node& node, const LinkType& link) {
    if (link.Accepts(node))
        return node;
    for (Component* component : node.ComponentsBelow()) {
        if (link.Accepts(*component))
            return *component;
    }
    throw std::invalid_argument(fmt::format("{} has no {}", node.Path(), TypeName(link.Target())));
}

/// Points a link at `node` if it is still empty, or adds `node` to a list of links.
bool TryBind(Member member, Node& node) {
    if (member && member.type->Kind() == TypeKind::List) {
        const auto& list = member.type->As<ListType>();
        if (list.Element().Kind() != TypeKind::Link)
            return false;
        // From here on the new entry is treated like a single link. The element kind is checked
        // before appending, so a list of anything else stays as it was.
        member = {&list.Element(), list.Append(member.address)};
    }
    // A link that is already set refuses, and the search moves on to the next component. That is
    // how an explicit value wins over a `field`.
    if (!member || member.type->Kind() != TypeKind::Link || member.type->As<LinkType>().Get(member.address))
        return false;
    const auto& link = member.type->As<LinkType>();
    // LinkTarget throws if the node has nothing of the right type, so a mismatch ends the search
    // with an error instead of trying components further up.
    link.Set(member.address, &LinkTarget(node, link));
    return true;
}

/// Makes the whole tree first and sets members afterwards, so that any node can name any other.
class TreeBuilder final : private MemberReader {
public:
    // The pieces point into `root` and into the tree, so both must stay put during the build.
    // mPieces is not cleared, so each tree needs a fresh builder.
    std::unique_ptr<Node> Build(const XmlElement& root) {
        auto tree = std::make_unique<Node>();
        MakeNode(root, *tree);
        for (const Piece& piece : mPieces)
            SetMembers(piece);
        // A pass of its own, because TryBind must see which links the attributes and child
        // elements of the whole tree have filled.
        for (const Piece& piece : mPieces)
            BindFields(piece);
        return tree;
    }

private:
    /// An element, with the node and the components that it made.
    struct Piece {
        const XmlElement* element;
        Node* node;
        std::vector<Instance> components;
    };

    // Parents come before children, so mPieces follows document order, and links bound into a list
    // do too.
    void MakeNode(const XmlElement& element, Node& node) {
        node.SetName(element.attributes.Get("name", element.tag));
        node.SetActive(element.Get<bool>("active", true));
        node.SetPlacement(ReadPlacement(element));
        MakeComponents(element, node);
        // `With` adds components to this same node but makes a piece of its own, so its attributes
        // reach only the components named on it.
        for (const XmlElement& child : element.children) {
            if (child.tag == "With")
                MakeComponents(child, node);
            else if (!IsMemberElement(child))
                MakeNode(child, node.AddChild({}));
        }
    }

    void MakeComponents(const XmlElement& element, Node& node) {
        const bool isPlain = element.tag == "Node" || element.tag == "Scene" || element.tag == "With";
        // `<Door class="Lock Alarm">` gives "Door Lock Alarm", while `<Node class="Lock">` gives
        // just "Lock".
        const std::string names = (isPlain ? "" : element.tag + ' ') + element.attributes.Get("class");
        Piece piece{&element, &node, {}};
        for (const std::string_view name : Words(names)) {
            const ClassInfo* info = ClassInfo::Find(name);
            if (!info)
                element.Fail(fmt::format("there is no class {}", name));
            piece.components.push_back(InstanceOf(node.Add(element.Blame([&] { return MakeComponent(*info); }))));
        }
        // Recorded even when no component was made, since a plain node can still carry a `field`.
        mPieces.push_back(std::move(piece));
    }

    void SetMembers(const Piece& piece) {
        // FindNode and ReadHandler are not told which node is being read; they start from this
        // one.
        mNode = piece.node;
        const XmlElement& element = *piece.element;
        for (const auto& [name, value] : element.attributes) {
            // MakeNode has already used these on the node. A `With` makes no node, so there the
            // same names are passed on as members.
            const bool ofNode = name == "name" || name == "active" || IsPlacementAttribute(name);
            if (name != "class" && name != "field" && (!ofNode || element.tag == "With"))
                ReadAttribute(element, name, value, piece.components);
        }
        for (const XmlElement& child : element.children) {
            if (IsMemberElement(child))
                ReadChild(child, piece.components);
        }
    }

    static void BindFields(const Piece& piece) {
        const std::string fields = piece.element->attributes.Get("field");
        for (const std::string_view field : Words(fields)) {
            piece.element->Blame([&] {
                SearchUpwards(*piece.node, field, "an unbound field", [&](Component& component, std::string_view name) {
                    return TryBind(FindMember(InstanceOf(component), name), *piece.node);
                });
            });
        }
    }

    /// Offers "name" to each component from `start` up to the root until one takes it. "Class.name" is offered only to
    /// that class, but failing those above, anywhere in the tree.
    template <class Offer>
    static void SearchUpwards(Node& start, std::string_view text, std::string_view what, Offer offer) {
        const size_t dot = text.find('.');
        const auto takes = [&](Component* component) {
            // "Lock.key" is offered only to the component that its node returns for "Lock".
            const bool eligible = dot == text.npos || component->GetNode().Get(text.substr(0, dot)) == component;
            // Without a dot, `dot + 1` wraps round to 0 and the whole text is the name.
            return eligible && offer(*component, text.substr(dot + 1));
        };
        Ref<Node> root;
        // Nearest node first, and any_of stops at the first taker, which matters because an offer
        // changes the component or handler. Afterwards `root` is the topmost node.
        for (Ref<Node> node = &start; node; node = node->Parent()) {
            if (std::ranges::any_of(node->Components(), takes, &std::unique_ptr<Component>::get))
                return;
            root = node;
        }
        if (dot == text.npos || std::ranges::none_of(root->ComponentsBelow(), takes))
            throw std::invalid_argument(fmt::format("no class at or above {} has {} {}", start.Path(), what, text));
    }

    Node& FindNode(std::string_view text) const {
        if (text == ".")
            return *mNode;
        // The reference outlives the pointer that Load returns, so it relies on Assets keeping the
        // template.
        if (text.starts_with('@'))
            return Assets::Get().Load<Template>(text.substr(1))->Root();
        // Each step tries everything below a node, then the node's own name, then moves to the
        // parent, so the closest match wins.
        for (Ref<Node> above = mNode; above; above = above->Parent()) {
            if (const Ref<Node> found = above->FindBelow(text))
                return *found;
            if (above->Name() == text)
                return *above;
        }
        throw std::invalid_argument(fmt::format("there is no node named \"{}\"", text));
    }

    void ReadLink(std::string_view text, Member member) override {
        const auto& link = member.type->As<LinkType>();
        // Empty text clears the link, which leaves it open for a `field` to fill.
        link.Set(member.address, text.empty() ? nullptr : &LinkTarget(FindNode(text), link));
    }

    void ReadHandler(std::string_view text, Handler& handler) override {
        if (text.empty())
            return;
        SearchUpwards(*mNode, text, "a method", [&](Component& component, std::string_view name) {
            // Written at each offer, accepted or not; the search ends at the first component whose
            // class has the method.
            handler = {&component, InstanceOf(component).info->FindMethod(name)};
            return handler.method != nullptr;
        });
    }

    std::vector<Piece> mPieces;
    Node* mNode = nullptr;
};

} // namespace

Template::Template(std::unique_ptr<Node> root) : mRoot(std::move(root)) {}

std::shared_ptr<Template> Template::Load(std::string_view address) {
    auto& underway = Single<TemplatesUnderway>().addresses;
    // If A links to "@B" and B to "@A", the nested load of A finds it still listed here.
    if (std::ranges::count(underway, address))
        throw ContentError(fmt::format("{} links to itself", address));
    underway.push_back(address);
    try {
        auto loaded = std::make_shared<Template>(BuildTemplate(address));
        underway.pop_back();
        return loaded;
    } catch (...) {
        // Without this, a later attempt after a failed load would be reported as a link to itself.
        underway.pop_back();
        throw;
    }
}

std::unique_ptr<Node> BuildTemplate(std::string_view address) {
    XmlElement root = ExpandTemplate(*XmlElement::Load(address));
    const std::string_view path = Assets::WithoutExtension(address);
    // Replaces any name on the root: "levels/cave" gives "cave". With no slash, `npos + 1` is 0
    // and the whole path is kept.
    root.attributes.Set("name", std::string(path.substr(path.rfind('/') + 1)));
    return TreeBuilder().Build(root);
}

std::unique_ptr<Node> BuildTemplate(const XmlElement& root) {
    return TreeBuilder().Build(ExpandTemplate(root));
}

Ref<Node> Instantiate(std::string_view address, Ref<Node> parent) {
    return Instantiate(Assets::Get().Load<Template>(address)->Root(), std::move(parent));
}

} // namespace paddock
