/*
 * Parses the key lists of animator states and writes their values at a given time into a node and
 * its components. Numbers, colours, flags and sprites all become curves of four-component values,
 * so one lookup serves them all. Applying a key samples the lists that were given and passes the
 * values to the node's setters or to a component's described member. If no component has that
 * member, a ContentError ends the apply midway.
 */
#include "engine/animation/AnimatorState.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

/// The first described member of that name and type among a node's components.
template <class T>
T* FindProperty(const Node& node, std::string_view name) {
    // A member of the right name but another type is passed over and the search goes on to the
    // next component.
    for (const auto& component : node.Components()) {
        if (const Member member = FindMember(InstanceOf(*component), name); member.type == &TypeOf<T>())
            return static_cast<T*>(member.address);
    }
    return nullptr;
}

template <class T>
T& Property(const Node& node, std::string_view name) {
    if (T* property = FindProperty<T>(node, name))
        return *property;
    throw ContentError(fmt::format("{} has no {} to animate", node.Path(), name));
}

} // namespace

REGISTER_CLASS(AnimatorKey)
REGISTER_CLASS(AnimatorEvent)
REGISTER_CLASS(AnimatorState)

KeyList KeyList::Parse(std::string_view text, Of values) {
    auto keys = std::make_shared<Keys>(Keys{std::string(text), text.find(':') != text.npos});
    const auto read = [&](std::string_view value) {
        switch (values) {
        case Of::Scales:
            return Curve::Scale(value);
        case Of::Colors: {
            const Color color = TextForm<Color>::Parse(value);
            return glm::vec4(color.r, color.g, color.b, color.a);
        }
        case Of::Flags:
            return glm::vec4(TextForm<bool>::Parse(value));
        // The curve holds the sprite's index, 0 for the first; a sprite named twice is stored
        // twice.
        case Of::Sprites:
            keys->sprites.push_back(Sprite::Load(value));
            return glm::vec4(static_cast<float>(keys->sprites.size() - 1));
        default:
            return Curve::Numbers(value);
        }
    };
    // Values that change in steps each take an equal share of the time, the last one too.
    const bool steps = values == Of::Flags || values == Of::Sprites;
    // Three commas make four values and a span of 1 - 1/4 = 0.75, which leaves the last quarter to
    // the fourth.
    const float span = steps ? 1 - 1 / static_cast<float>(1 + std::ranges::count(text, ',')) : 1;
    keys->curve = Curve::Parse(text, span, steps ? Curve::Arrival::Step : Curve::Arrival::Smooth, read);
    KeyList list;
    list.mKeys = std::move(keys);
    return list;
}

// Needs a list that was parsed, since an empty one has no curve to read; `Apply` tests each list
// first.
glm::vec4 KeyList::At(float time, float length) const {
    return mKeys->curve.At(mKeys->timed ? time : Share(time, length));
}

const SpritePtr& KeyList::SpriteAt(float time, float length) const {
    return mKeys->sprites[ToInt(At(time, length).x)];
}

// Accepts an empty list, because a key asks all its lists, given or not.
float KeyList::EndTime() const {
    return mKeys && mKeys->timed ? mKeys->curve.EndTime() : 0;
}

float AnimatorKey::EndTime() const {
    return std::max({pos.EndTime(), move.EndTime(), size.EndTime(), rotation.EndTime(), scale.EndTime(),
                     alpha.EndTime(), color.EndTime(), sprite.EndTime(), active.EndTime()});
}

void AnimatorKey::Apply(Node& target, float time, float length) const {
    if (pos)
        target.SetOffset(pos.At(time, length));
    if (size)
        target.SetSize(size.At(time, length));
    if (rotation)
        target.SetAngle(rotation.At(time, length).x);
    if (scale)
        target.SetScale(Vec3(Vec2(scale.At(time, length)), 1));
    // Colour goes before alpha because it overwrites all four channels and would otherwise undo an
    // alpha written into the colour.
    if (color) {
        const glm::vec4 value = color.At(time, length);
        Property<Color>(target, "color") = {value.r, value.g, value.b, value.a};
    }
    if (alpha) {
        float* own = FindProperty<float>(target, "alpha");
        (own ? *own : Property<Color>(target, "color").a) = Clamp01(alpha.At(time, length).x);
    }
    if (sprite)
        Property<SpritePtr>(target, "sprite") = sprite.SpriteAt(time, length);
    if (active)
        target.SetActive(active.At(time, length).x != 0);
}

} // namespace paddock
