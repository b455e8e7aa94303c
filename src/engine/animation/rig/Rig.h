#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/rig/Curve.h"

namespace paddock {

/// A jointed figure as its file describes it (docs/animation.md), shared by every skeleton that shows it.
///
/// It is modelled in three dimensions and drawn flat, so one rig serves for any number of views; a flat rig simply
/// leaves z at 0. Every position is in the rig's own space, at rest. Parts refer to one another by index.
struct Rig {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        glm::vec3 at{0};
        glm::vec3 scale{1};
        /// Makes the bone a knee, which bends so as to keep its distances from its parent and from this bone.
        int reach = kNone;
    };

    struct Ball {
        glm::vec3 at{0};
        float radius = 0;
        int bone = 0;
    };

    /// One convex shape or picture.
    struct Piece {
        enum class Form { Hull, Bend, Disc, Picture };

        Form form = Form::Hull;
        /// A hull wraps all of these, and a disc or a picture lies at the first. A bend is a length of strand: it
        /// curves from the first to the second, coming from the third and heading for the fourth.
        std::vector<Ball> balls;
        /// The axes of a disc or a picture.
        glm::vec3 across{1, 0, 0};
        glm::vec3 up{0, 1, 0};
        /// Unless zero, the piece is hidden while this points away from the viewer.
        glm::vec3 facing{0};
        std::string sprite;
        int color = 0;
        /// Towards white (1) or towards deep shade (-1).
        float tone = 0;
        float alpha = 1;
        /// How far the shade reaches in from the unlit edge, as a share of the radius.
        float shade = 0;
        float line = 0;
        /// How far beyond its edge the piece fades out.
        float blur = 0;
        /// The surface that this piece offers to be painted on, and the one that it is painted on.
        int surface = kNone;
        int within = kNone;
    };

    struct Attachment {
        std::string name;
        std::vector<Piece> pieces;
    };

    struct Slot {
        std::string name;
        std::vector<Attachment> attachments;
    };

    struct View {
        struct Entry {
            int slot = 0;
            bool inShade = false;
        };

        std::string name;
        float yaw = 0;
        float pitch = 0;
        float scale = 1;
        /// Multiplies the width of every outline.
        float line = 1;
        /// Back to front. The slots of one layer share an outline, so the joints between them do not show.
        std::vector<std::vector<Entry>> layers;
    };

    /// A colour for each of the rig's paints and an attachment for each slot.
    struct Skin {
        std::string name;
        std::vector<glm::vec4> colors;
        std::vector<int> attachments;
        /// Slots that keep the skin's attachment whatever code asks for.
        std::vector<bool> fixed;
    };

    struct Track {
        enum class Channel { Move, Rotate, Turn, Roll, Scale, Alpha, Show };

        Channel channel = Channel::Move;
        /// A slot for Alpha and Show, else a bone.
        int target = 0;
        Curve curve;
        /// Unless 0, the curve repeats at this interval.
        float period = 0;
        float delay = 0;
    };

    struct Clip {
        std::string name;
        float length = 0;
        /// Whatever is below y = 0 is cut away.
        bool sunk = false;
        std::vector<Track> tracks;
    };

    /// Throws std::runtime_error, naming the file and line, when the rig is broken.
    /// `checkSprite` hears every sprite's address, and may reject it with std::invalid_argument.
    using SpriteCheck = std::function<void(const std::string&)>;
    static Rig Read(const std::filesystem::path& file, const SpriteCheck& checkSprite = {});

    /// The index of the part with that name, or kNone.
    template <class Part>
    static int Find(const std::vector<Part>& parts, std::string_view name) {
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return kNone;
    }

    /// Parents come before their children; the first bone is the root.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Clip> clips;
    /// Neither is empty, and the first of each is the default.
    std::vector<View> views;
    std::vector<Skin> skins;
    /// Tracks that are added to every clip and run on a clock of their own.
    Clip ambient;
    int surfaceCount = 0;
    glm::vec4 ink{0, 0, 0, 1};
    /// Seconds over which one clip passes into the next.
    float blend = 0;
    /// Unless 0, nothing is ever drawn farther than this from the origin, so a figure out of sight can be skipped.
    float extent = 0;
};

} // namespace paddock
