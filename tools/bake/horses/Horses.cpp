#include "bake/horses/Horses.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/rig/Figure.h"

namespace paddock::bake {
namespace {

constexpr const char* kRigFile = "skeletons/Horse.xml";

/// The part of a view that a sprite shows, in the rig's units with y up, and the sprite's size.
struct Frame {
    const char* view;
    float left;
    float top;
    float side;
    float size;
    float pixelsPerUnit;
};

/// Body, mane and tail share one frame, so that laid over one another at their own size they make one horse.
constexpr Frame kWhole{"Portrait", -148, 268, 290, 280, 1.5f};
constexpr Frame kHead{"Head", -34, 260, 162, 128, 1.5f};

/// Writes a figure as SVG. With a choice of slots it keeps only those, less whatever the others hide of them.
class SvgSink final : public FigureSink {
public:
    explicit SvgSink(std::vector<int> keptSlots) : mKept(std::move(keptSlots)) {}

    void Fill(const Contour& contour, const Brush& brush) override {
        std::string path;
        for (const Contour::Point& point : contour.Points()) {
            const glm::vec2 at = point.at + point.normal * (brush.grow + brush.blur / 2);
            path += fmt::format("{}{:.2f} {:.2f}", path.empty() ? 'M' : 'L', at.x, -at.y);
        }
        const bool kept = mKept.empty() || std::ranges::count(mKept, brush.slot) > 0;
        if (kept) {
            const glm::ivec3 rgb(glm::vec3(brush.color) * 255.0f + 0.5f);
            const std::string blur = brush.blur > 0 ? fmt::format(R"svg( filter="blur({})")svg", brush.blur / 4) : "";
            mShapes += fmt::format(R"(<path d="{}Z" fill="#{:02x}{:02x}{:02x}" fill-opacity="{:.3f}"{}/>)", path, rgb.r,
                                   rgb.g, rgb.b, brush.color.a, blur);
        }
        // Each later shape is a little short in the mask, so that no gap opens between the pictures.
        if (brush.color.a >= 1) {
            mMask += fmt::format(R"(<path d="{}Z" fill="{}" stroke="{}" stroke-width="0.3"/>)", path,
                                 kept ? "#fff" : "#000", kept ? "#fff" : "none");
        }
    }

    void Picture(const std::string& sprite, glm::vec2, glm::vec2, glm::vec2, glm::vec4) override {
        throw BakeError("a portrait cannot show the sprite " + sprite);
    }

    std::string Svg() const {
        return mKept.empty()
                   ? mShapes
                   : fmt::format(R"svg(<mask id="seen">{}</mask><g mask="url(#seen)">{}</g>)svg", mMask, mShapes);
    }

private:
    std::vector<int> mKept;
    std::string mShapes;
    std::string mMask;
};

/// Draws the portraits. They share names, so each is filed under its folder too.
class Portraits {
public:
    Portraits(const Rig& rig, Plan& plan) : mRig(rig), mPlan(plan) {}

    void AddKind(const Rig::Skin& skin) {
        Pose pose(mRig, skin);
        Add("HeadSculpture/" + skin.name, kHead, skin, pose);
        for (const int slot : {Slot("toufa"), Slot("zongmao"), Slot("tail")}) {
            if (!skin.fixed[slot])
                pose.attachments[slot] = Rig::kNone;
        }
        Add("Body/" + skin.name, kWhole, skin, pose);
    }

    /// Answers false when the rig has no hair of that number.
    bool AddHair(int number) {
        const Rig::Skin& skin = mRig.skins.front();
        Pose pose(mRig, skin);
        for (const char* name : {"toufa", "zongmao", "tail"}) {
            const int slot = Slot(name);
            pose.attachments[slot] = Rig::Find(mRig.slots[slot].attachments, fmt::format("{}{}", name, number));
            if (pose.attachments[slot] == Rig::kNone)
                return false;
        }
        Add(fmt::format("Mane/{}", number), kWhole, skin, pose, {Slot("toufa"), Slot("zongmao")});
        Add(fmt::format("Tail/tail_{}", number), kWhole, skin, pose, {Slot("tail")});
        return true;
    }

private:
    template <class Part>
    static int Require(const std::vector<Part>& parts, std::string_view name) {
        const int index = Rig::Find(parts, name);
        if (index == Rig::kNone)
            throw BakeError(fmt::format("{}: the portraits need \"{}\"", kRigFile, name));
        return index;
    }

    int Slot(std::string_view name) const { return Require(mRig.slots, name); }

    void Add(const std::string& stem, const Frame& frame, const Rig::Skin& skin, const Pose& pose,
             std::vector<int> keptSlots = {}) {
        constexpr float kFineness = 4;
        SvgSink sink(std::move(keptSlots));
        mFigure.Draw({mRig, mRig.views[Require(mRig.views, frame.view)], skin, pose, kFineness}, sink);
        const std::string svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {2}">{3}</svg>)", frame.left,
                        -frame.top, frame.side, sink.Svg());
        mPlan.sprites.push_back({"common.imageres", stem, kRigFile, svg, frame.size, frame.size, frame.pixelsPerUnit});
    }

    const Rig& mRig;
    Plan& mPlan;
    Figure mFigure;
};

void AddTemplate(Plan& plan, std::string_view folder, std::string_view shared, std::string_view kind) {
    plan.AddFile(fmt::format("{}/{}.xml", folder, kind),
                 fmt::format("<Use template=\"{}\" kind=\"{}\"/>\n", shared, kind));
}

} // namespace

void PlanHorses(Plan& plan) {
    if (!std::filesystem::exists(plan.content / kRigFile))
        return;
    const Rig rig = Rig::Read(plan.content / kRigFile);
    Portraits portraits(rig, plan);
    std::vector<std::string_view> kinds;
    for (const Rig::Skin& kind : std::span(rig.skins).subspan(1)) {
        kinds.push_back(kind.name);
        portraits.AddKind(kind);
        AddTemplate(plan, "Common/Prefab/TrainUnit", "Common/Prefab/FieldHorse", kind.name);
        AddTemplate(plan, "Dialog/HorseUIItem", "Dialog/MarketHorse", kind.name);
    }
    plan.AddFile("Sheets/HorseKinds.xml",
                 fmt::format("<Use template=\"SheetParts/HorseKinds\" kinds=\"{}\"/>\n", fmt::join(kinds, " ")));
    for (int number = 1; portraits.AddHair(number);)
        ++number;
}

} // namespace paddock::bake
