/*
 * Copies a tree of nodes with their components while it is still outside the world, then hands it
 * over to be adopted. The first pass makes the nodes and components, assigns the described fields
 * and records which copy belongs to which original. The second walks the copied fields and turns
 * links to originals into links to their copies. Since nothing outside the world is shown, no
 * component wakes during either pass.
 */
#include <unordered_map>

#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"

namespace paddock {
namespace {

/// Copies a tree in two passes, so that a link can lead to a part that comes later.
class TreeCopier {
public:
    std::unique_ptr<Node> Copy(const Node& original) {
        auto copy = std::make_unique<Node>(original.Name());
        CopyNode(original, *copy);
        for (const Instance component : mComponents)
            Relink(component);
        return copy;
    }

private:
    void CopyNode(const Node& original, Node& copy) {
        mCopies.emplace(&original, &copy);
        copy.SetActive(original.IsActive());
        copy.SetPlacement(original.GetPlacement());
        for (const auto& component : original.Components())
            CopyComponent(*component, copy);
        for (const auto& child : original.Children()) {
            // Doomed children are left out, unless the original is doomed itself: then every child
            // counts as doomed, and the whole tree is copied.
            if (!child->IsDoomed() || original.IsDoomed())
                CopyNode(*child, copy.AddChild(child->Name()));
        }
    }

    void CopyComponent(const Component& original, Node& node) {
        const Instance from = InstanceOf(original);
        // The node is not shown, so adding the component does not wake it, and its fields are
        // filled in before any hook can read them.
        Component& copy = node.Add(MakeComponent(*from.info));
        // The cast to `void*` gives the start of the complete object, which the field offsets
        // below are measured from.
        const Instance to{dynamic_cast<void*>(&copy), from.info};
        // Both are of one class, so a member lies as far into the one as into the other.
        to.info->ForEachField(to.address, [&](const Field& field, void* address) {
            const auto offset = static_cast<char*>(address) - static_cast<char*>(to.address);
            // This writes `mEnabled` directly, without `SetEnabled`; it takes effect when
            // `RefreshRunning` next runs.
            field.type().Assign(address, static_cast<char*>(from.address) + offset);
        });
        mCopies.emplace(&original, &copy);
        mComponents.push_back(to);
    }

    Object* CopyOf(Object* original) const {
        const auto found = mCopies.find(original);
        // A link that leads out of the copied tree has no entry and keeps its target.
        return found == mCopies.end() ? original : found->second;
    }

    void Relink(Instance object) const {
        object.info->ForEachField(object.address,
                                  [this](const Field& field, void* address) { Relink(field.type(), address); });
    }

    /// Shared records stay shared between the copies, so links inside them are left alone.
    void Relink(const Type& type, void* value) const {
        switch (type.Kind()) {
        case TypeKind::Link:
            return type.As<LinkType>().Set(value, CopyOf(type.As<LinkType>().Get(value)));
        case TypeKind::Handler: {
            Ref<Object>& target = static_cast<Handler*>(value)->target;
            target = CopyOf(target.Get());
            return;
        }
        case TypeKind::Record:
            // A record held by value is walked field by field, so links nested inside it are found
            // too.
            return Relink({value, &type.As<RecordType>().Class()});
        case TypeKind::Optional:
            if (void* inner = type.As<OptionalType>().Get(value))
                Relink(type.As<OptionalType>().Element(), inner);
            return;
        case TypeKind::List: {
            const auto& list = type.As<ListType>();
            for (size_t i = 0; i < list.Size(value); ++i)
                Relink(list.Element(), list.At(value, i));
            return;
        }
        case TypeKind::Map: {
            const auto& map = type.As<MapType>();
            // Only the values of a map are relinked; its keys stay as they were assigned.
            for (size_t i = 0; i < map.Size(value); ++i)
                Relink(map.Value(), map.ValueAt(value, i));
            return;
        }
        default:
            return;
        }
    }

    std::unordered_map<const Object*, Object*> mCopies;
    std::vector<Instance> mComponents;
};

} // namespace

std::unique_ptr<Component> MakeComponent(const ClassInfo& info) {
    if (!info.createObject || !info.IsA(Component::StaticClass()))
        throw std::invalid_argument(std::string(info.name) + " is not a component that can be made");
    // The check above makes the downcast valid, and `release` passes ownership on to the new
    // pointer.
    return std::unique_ptr<Component>(static_cast<Component*>(info.createObject().release()));
}

Ref<Node> Instantiate(const Node& original, Ref<Node> parent) {
    // The links are finished before the world gets the tree, so a `Wake` that follows one finds
    // the copy.
    return &World::Get().Adopt(TreeCopier().Copy(original), std::move(parent));
}

} // namespace paddock
