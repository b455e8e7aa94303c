#pragma once

#include <memory>

#include "engine/animation/rig/Curve.h"
#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"

namespace paddock {

class Node;

/// The keys of one property, in the notation of `Curve`. Copies share them.
class KeyList {
public:
    enum class Of { Numbers, Scales, Colors, Flags, Sprites };

    static KeyList Parse(std::string_view text, Of values);

    explicit operator bool() const { return mKeys != nullptr; }
    /// Keys without times are spread over `length`.
    glm::vec4 At(float time, float length) const;
    const SpritePtr& SpriteAt(float time, float length) const;
    /// 0 for keys without times.
    float EndTime() const;
    std::string Text() const { return mKeys ? mKeys->text : ""; }

private:
    struct Keys {
        std::string text;
        bool timed = false;
        Curve curve;
        std::vector<SpritePtr> sprites;
    };

    std::shared_ptr<const Keys> mKeys;
};

template <KeyList::Of Values>
struct KeysOf : KeyList {};

template <KeyList::Of Values>
struct TextForm<KeysOf<Values>> {
    static KeysOf<Values> Parse(std::string_view text) { return {KeyList::Parse(text, Values)}; }
    static std::string Print(const KeysOf<Values>& keys) { return keys.Text(); }
};

/// What a state does to one node.
struct AnimatorKey {
    /// The animator's own node unless given.
    Ref<Node> node;
    /// `pos` places the node; `move` displaces it from wherever a layout or code has put it.
    KeysOf<KeyList::Of::Numbers> pos, move, size, rotation;
    KeysOf<KeyList::Of::Scales> scale;
    /// These go to the node's first component that has such a member; `alpha` falls back on a colour's.
    KeysOf<KeyList::Of::Numbers> alpha;
    KeysOf<KeyList::Of::Colors> color;
    KeysOf<KeyList::Of::Sprites> sprite;
    KeysOf<KeyList::Of::Flags> active;
    /// Seconds by which the keys run late; in a looping state they wrap round.
    float delay = 0;

    float EndTime() const;
    /// Sets everything but `move`.
    void Apply(Node& target, float time, float length) const;

    DESCRIBE(AnimatorKey, void, node, pos, move, size, rotation, scale, alpha, color, sprite, active, delay)
};

/// Calls a method, with the state's name, whenever the state passes a moment.
struct AnimatorEvent {
    float at = 0;
    Handler call;

    DESCRIBE(AnimatorEvent, void, at, call)
};

/// One state of an `Animator`: what it plays, and what leads into it.
struct AnimatorState {
    std::string name;
    /// Unless given: that of the skeleton clip, or the time of the last key or event.
    float length = 0;
    bool loop = false;
    /// Played by every skeleton at or below the animator that has a clip of this name.
    std::string clip;
    /// A bool that holds the animator here. Of several that are on, the earliest state's wins.
    std::string when;
    /// A trigger that enters the state. Unless it loops, it then plays to its end whatever the bools say.
    std::string trigger;
    /// The states that `when` and `trigger` may lead here from; any, if empty.
    std::vector<std::string> from;
    /// The state that follows this one's end. Without one the last pose is held.
    std::string then;
    std::vector<AnimatorKey> keys;
    std::vector<AnimatorEvent> events;

    DESCRIBE(AnimatorState, void, name, length, loop, clip, when, trigger, from, then, keys, events)
};

} // namespace paddock
