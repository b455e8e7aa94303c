/*
 * Reads a rig from XML in one pass over its files, then fills in what was left open. ReadFile
 * parses a file and passes each child of its root to ReadTopLevel, which picks a reader by tag and
 * returns to ReadFile for an include. Names become indices into the rig's lists as they are read,
 * so the order in the files matters. ForEachChild handles mirroring and turns a
 * std::invalid_argument into an error with file and line. Read completes the skins last, because
 * paints and slots may follow them.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/animation/rig/PieceReader.h"

namespace paddock {
namespace {

using Channel = Rig::Track::Channel;

// Counts the files open at once, the first one included, so the ninth level of nesting fails.
constexpr int kDeepestInclude = 8;
// Stands for a zero colour in ColorOf and for no attachment in AttachmentOf.
constexpr std::string_view kNothing = "none";
constexpr std::array<std::pair<const char*, Channel>, 7> kChannels = {{{"move", Channel::Move},
                                                                       {"rotate", Channel::Rotate},
                                                                       {"turn", Channel::Turn},
                                                                       {"roll", Channel::Roll},
                                                                       {"scale", Channel::Scale},
                                                                       {"alpha", Channel::Alpha},
                                                                       {"show", Channel::Show}}};

/// Builds a rig from its file and the files that it includes. Whatever an element names must come before it.
class RigReader {
public:
    explicit RigReader(Rig::SpriteCheck checkSprite) : mCheckSprite(std::move(checkSprite)) {}

    // Works once per reader, since the finished rig is moved out. The root bone takes index 0,
    // which ReadTopLevel passes as the parent of outermost bones.
    Rig Read(const std::filesystem::path& file) {
        mRig.bones.push_back({.name = "root"});
        ReadFile(file);
        // Made only now, when all paints and slots are known, and put first as skin 0. Complete
        // then extends skins that were read before some paint or slot was declared.
        mRig.skins.insert(mRig.skins.begin(), PlainSkin({}));
        for (Rig::Skin& skin : mRig.skins) {
            Complete(skin);
        }
        if (mRig.views.empty()) {
            Rig::View& view = mRig.views.emplace_back();
            for (int slot = 0; slot < std::ssize(mRig.slots); ++slot) {
                view.layers.push_back({{slot}});
            }
        }
        return std::move(mRig);
    }

private:
    struct Source {
        std::filesystem::path file;
        // Kept after parsing so that Fail can count the lines up to an offset.
        std::string text;
    };

    /// A named colour: a value, or the name of an earlier paint that it follows from skin to skin.
    struct Paint {
        std::string name;
        std::string value;
    };

    [[noreturn]] void Fail(ptrdiff_t offset, std::string_view problem) const {
        const Source& source = mSources.back();
        const auto end = source.text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(source.text));
        const auto line = 1 + std::count(source.text.begin(), end, '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", source.file.string(), line, problem));
    }

    /// Visits the children of an element, and once more the mirror image of those that ask for it.
    template <class Visit>
    void ForEachChild(const RigElement& parent, Visit visit) {
        for (const pugi::xml_node child : parent.node.children()) {
            try {
                visit(RigElement{child, parent.mirrored});
                // The flag flips what the parent has, so a mirrored element inside another
                // mirrored one is visited four times: plain, mirrored, mirrored, plain.
                if (child.attribute("mirror").as_bool()) {
                    visit(RigElement{child, !parent.mirrored});
                }
            } catch (const std::invalid_argument& error) {
                // Fail throws std::runtime_error, which the enclosing ForEachChild calls do not
                // catch, so the error keeps the position of the innermost element.
                Fail(child.offset_debug(), error.what());
            }
        }
    }

    void ReadFile(const std::filesystem::path& file) {
        std::ifstream stream(file);
        // Pushed before any check, so that Fail names this file and not the one that includes it.
        mSources.push_back({file, {std::istreambuf_iterator<char>(stream), {}}});
        // Stream buffer iterators leave the stream's state alone, so a failed stream here means
        // that it did not open. A cycle of includes is noticed by its depth alone.
        if (!stream || mSources.size() > kDeepestInclude) {
            Fail(0, stream ? "includes itself" : "cannot be opened");
        }
        pugi::xml_document document;
        if (const auto result = document.load_string(mSources.back().text.c_str()); !result) {
            Fail(result.offset, result.description());
        }
        ForEachChild({document}, [this](const RigElement& root) {
            root.Allow("ink blend extent");
            // An absent attribute keeps the value so far. These are read before the children, so
            // an included file overrides its includer: 0.2 outside and 0.3 inside give 0.3.
            mRig.extent = root.Number("extent", mRig.extent);
            mRig.blend = root.Number("blend", mRig.blend);
            mRig.ink = root.Own("ink").empty() ? mRig.ink : Curve::Tint(root.Own("ink"));
            ForEachChild(root, [this](const RigElement& element) { ReadTopLevel(element); });
        });
        mSources.pop_back();
    }

    void ReadTopLevel(const RigElement& element) {
        const std::string_view tag = element.Tag();
        if (tag == "include") {
            ReadFile(mSources.back().file.parent_path() / element.Own("file"));
        } else if (tag == "paints") {
            for (const pugi::xml_attribute paint : element.node.attributes()) {
                // The result is dropped; resolving the colour here makes a failure show at this
                // element. The paint is added afterwards, so it can follow earlier paints but not
                // itself.
                ColorOf(paint.value(), PlainSkin({}));
                mPaints.push_back({paint.name(), paint.value()});
            }
        } else if (tag == "bone") {
            ReadBone(element, 0);
        } else if (tag == "slot") {
            ReadSlot(element);
        } else if (tag == "view") {
            ReadView(element);
        } else if (tag == "skin") {
            ReadSkin(element);
        } else if (tag == "clip") {
            element.Allow("name length sunk ease period");
            ReadClip(element, mRig.clips.emplace_back());
        } else if (tag == "ambient") {
            element.Allow("ease period");
            ReadClip(element, mRig.ambient);
        } else {
            throw std::invalid_argument(fmt::format("a rig has no <{}>", tag));
        }
    }

    // Adds the bone, then its nested bones with its index as their usual parent. A mirrored bone
    // comes here twice, children included, so Name must give each visit a different name: one
    // already in use is refused.
    void ReadBone(const RigElement& element, int parent) {
        element.Allow("name parent at scale reach mirror");
        Rig::Bone bone{.name = element.Name(element.Own("name"))};
        if (element.Tag() != "bone" || Rig::Find(mRig.bones, bone.name) != Rig::kNone) {
            throw std::invalid_argument("a <bone> with a name of its own is needed here");
        }
        const auto named = [&](const char* attribute, int usual) {
            return element.Own(attribute).empty() ? usual : element.Index(mRig.bones, element.Own(attribute), "bone");
        };
        bone.parent = named("parent", parent);
        bone.reach = named("reach", Rig::kNone);
        bone.at = element.Own("at").empty() ? mRig.bones[bone.parent].at : element.Point(element.Own("at"));
        bone.scale = element.Own("scale").empty() ? glm::vec4(1) : Curve::Scale(element.Own("scale"));
        const int index = static_cast<int>(mRig.bones.size());
        mRig.bones.push_back(bone);
        ForEachChild(element, [&](const RigElement& child) { ReadBone(child, index); });
    }

    /// Pieces written straight in a slot make one attachment, named as the slot is and shown from the start.
    void ReadSlot(const RigElement& element) {
        element.Allow(fmt::format("name show {}", PieceReader::kAttributes));
        Rig::Slot slot{.name = element.Name(element.Own("name"))};
        const bool isPlain = !element.node.child("attachment");
        if (isPlain) {
            ReadPieces(element, slot.attachments.emplace_back(Rig::Attachment{slot.name}).pieces);
        } else {
            ForEachChild(element, [&](const RigElement& child) {
                child.Allow(fmt::format("name {}", PieceReader::kAttributes));
                Rig::Attachment attachment{std::string(child.Own("name"))};
                ReadPieces(child, attachment.pieces);
                slot.attachments.push_back(std::move(attachment));
            });
        }
        const std::string_view shown = element.Own("show");
        // An explicit show wins, even if it is "none". Otherwise a plain slot shows its only
        // attachment, index 0, and others show nothing. Each slot needs its entry, because
        // Complete takes the number of slots from mShown.
        mShown.push_back(!shown.empty() ? AttachmentOf(slot, shown) : isPlain ? 0 : Rig::kNone);
        mRig.slots.push_back(std::move(slot));
    }

    void ReadPieces(const RigElement& parent, std::vector<Rig::Piece>& pieces) {
        ForEachChild(parent, [&](const RigElement& element) {
            if (element.Tag() == "group") {
                element.Allow(PieceReader::kAttributes);
                ReadPieces(element, pieces);
                return;
            }
            // Pieces refer to paints by index, so a literal colour becomes a paint named after
            // itself. Two pieces with #ff0000 share one paint, and a piece without a colour uses
            // #ffffff.
            const std::string color(element.Text("color").empty() ? "#ffffff" : element.Text("color"));
            if (Rig::Find(mPaints, color) == Rig::kNone) {
                Curve::Tint(color);
                mPaints.push_back({color, color});
            }
            mPieces.Read(element, Rig::Find(mPaints, color), pieces);
            if (element.Tag() == "sprite" && mCheckSprite) {
                mCheckSprite(pieces.back().sprite);
            }
        });
    }

    void ReadView(const RigElement& element) {
        element.Allow("name yaw pitch scale line");
        Rig::View view{std::string(element.Own("name")), element.Number("yaw", 0), element.Number("pitch", 0),
                       element.Number("scale", 1), element.Number("line", 1)};
        // A layer holds slots joined by +, and a leading ~ sets inShade. So ~arm+leg is one layer
        // of two entries, with only arm in shade.
        for (const std::string_view layer : SplitList(element.node.text().get())) {
            auto& entries = view.layers.emplace_back();
            for (const std::string_view entry : SplitList(layer, '+')) {
                const bool inShade = entry.starts_with('~');
                entries.push_back({element.Index(mRig.slots, entry.substr(inShade ? 1 : 0), "slot"), inShade});
            }
        }
        mRig.views.push_back(std::move(view));
    }

    /// Each attribute of a skin names a paint or a slot.
    void ReadSkin(const RigElement& element) {
        std::map<std::string_view, std::string_view> values;
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            values[attribute.name()] = attribute.value();
        }
        Rig::Skin skin = PlainSkin(values);
        skin.name = element.Own("name");
        for (const auto& [name, value] : values) {
            if (name != "name" && name != "fixed" && Rig::Find(mPaints, name) == Rig::kNone) {
                const int slot = element.Index(mRig.slots, name, "paint or slot");
                // In range, because PlainSkin has sized the attachments to the slots read so far.
                skin.attachments[slot] = AttachmentOf(mRig.slots[slot], value);
            }
        }
        for (const std::string_view slot : SplitList(element.Own("fixed"))) {
            skin.fixed[element.Index(mRig.slots, slot, "slot")] = true;
        }
        mRig.skins.push_back(std::move(skin));
    }

    Rig::Skin PlainSkin(const std::map<std::string_view, std::string_view>& colors) const {
        Rig::Skin skin;
        Complete(skin, colors);
        return skin;
    }

    /// Gives a skin the usual value of every paint and slot that it does not have yet.
    void Complete(Rig::Skin& skin, const std::map<std::string_view, std::string_view>& colors = {}) const {
        // Paints are resolved in order against the colours already in the skin, so a paint that
        // follows another takes the skin's version of it. With main as #ff0000 and trim as main, a
        // skin that sets main to #0000ff gets #0000ff for trim too.
        while (skin.colors.size() < mPaints.size()) {
            const Paint& paint = mPaints[skin.colors.size()];
            const auto own = colors.find(paint.name);
            skin.colors.push_back(ColorOf(own == colors.end() ? paint.value : own->second, skin));
        }
        // Appends only what the skin lacks, so its own choices stay. With 2 entries and 5 slots,
        // entries 2 to 4 come from mShown.
        skin.attachments.insert(skin.attachments.end(), mShown.begin() + std::ssize(skin.attachments), mShown.end());
        skin.fixed.resize(mShown.size());
    }

    glm::vec4 ColorOf(std::string_view value, const Rig::Skin& skin) const {
        const int paint = Rig::Find(mPaints, value);
        // A paint that the skin has no colour for yet is not followed. Literal paints need this:
        // #ffffff finds itself at the very index being filled, fails the test and goes on to Tint.
        if (paint != Rig::kNone && paint < std::ssize(skin.colors)) {
            return skin.colors[paint];
        }
        return value == kNothing ? glm::vec4(0) : Curve::Tint(value);
    }

    static int AttachmentOf(const Rig::Slot& slot, std::string_view name) {
        return name == kNothing ? Rig::kNone : RigElement().Index(slot.attachments, name, "attachment");
    }

    void ReadClip(const RigElement& element, Rig::Clip& clip) {
        clip.name = element.Own("name");
        clip.length = element.Number("length", 0);
        clip.sunk = element.node.attribute("sunk").as_bool();
        ForEachChild(element, [&](const RigElement& key) {
            key.Allow("bone slot lag period ease mirror move rotate turn roll scale alpha show");
            for (const auto& [attribute, channel] : kChannels) {
                if (!key.Own(attribute).empty()) {
                    ReadTracks(key, key.Own(attribute), channel, clip);
                }
            }
        });
    }

    /// One curve may drive several targets, each lagging by its own share of the period.
    void ReadTracks(const RigElement& key, std::string_view keys, Channel channel, Rig::Clip& clip) const {
        const bool ofSlot = channel == Channel::Alpha || channel == Channel::Show;
        const auto targets = SplitList(key.Own(ofSlot ? "slot" : "bone"));
        const auto lags = SplitList(key.Own("lag"));
        if (targets.empty() || (!lags.empty() && lags.size() != targets.size())) {
            throw std::invalid_argument("a key needs bones to move or slots to show, and a lag for all or for none");
        }
        // Lags are shares of the period, so with lags it falls back to the clip's length: length 2
        // and lags 0 and 0.25 store 0 and 0.5. With neither lags nor a period it is 0, and the
        // curve spans the clip's length.
        const float period = key.Number("period", lags.empty() ? 0 : clip.length);
        // Show values are attachment indices and must not be blended: halfway from 0 to 2 is 1,
        // another attachment.
        const std::string_view ease = channel == Channel::Show ? "step" : key.Text("ease");
        for (size_t i = 0; i < targets.size(); ++i) {
            const int target =
                ofSlot ? key.Index(mRig.slots, targets[i], "slot") : key.Index(mRig.bones, targets[i], "bone");
            // The curve is parsed anew for each target, because one attachment name can have
            // different indices in different slots.
            const auto read = [&](std::string_view text) { return ValueOf(key, channel, target, text); };
            const Curve curve = Curve::Parse(keys, period > 0 ? period : clip.length,
                                             Curve::ArrivalNamed(ease.empty() ? "smooth" : ease), read);
            clip.tracks.push_back(
                {channel, target, curve, period, lags.empty() ? 0 : Curve::Numbers(lags[i]).x * period});
        }
    }

    // A mirrored key changes the sign of Turn and Roll, so 30 becomes -30, while Rotate and Alpha
    // pass through the default case unchanged. Show gives the attachment's index as a float.
    glm::vec4 ValueOf(const RigElement& key, Channel channel, int target, std::string_view text) const {
        switch (channel) {
        case Channel::Show:
            return glm::vec4(static_cast<float>(AttachmentOf(mRig.slots[target], text)));
        case Channel::Scale:
            return Curve::Scale(text);
        case Channel::Move:
            return {key.Point(text), 0};
        case Channel::Turn:
        case Channel::Roll:
            return Curve::Numbers(text) * (key.mirrored ? -1.0f : 1.0f);
        default:
            return Curve::Numbers(text);
        }
    }

    Rig::SpriteCheck mCheckSprite;
    Rig mRig;
    PieceReader mPieces{mRig};
    std::vector<Source> mSources;
    // A paint's index here is also its index in the colours of every skin.
    std::vector<Paint> mPaints;
    // The attachment that each slot shows at the start, in step with mRig.slots.
    std::vector<int> mShown;
};

} // namespace

Rig Rig::Read(const std::filesystem::path& file, const SpriteCheck& checkSprite) {
    return RigReader(checkSprite).Read(file);
}

} // namespace paddock
