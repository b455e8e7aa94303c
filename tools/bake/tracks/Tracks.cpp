/*
 * Plans what each track in the tracks file needs: a race template and a small map. A track is read
 * into a Course, whose pieces, outline and scenery are written out as the XML of the template. The
 * same course is sampled, turned and scaled to fit a map symbol. The symbols of all tracks are
 * gathered into one SVG, which is read once for each map folder to give the sprites.
 */
#include "bake/tracks/Tracks.h"

#include <fmt/format.h>

#include "bake/Files.h"
#include "bake/Sheet.h"
#include "bake/tracks/Course.h"
#include "bake/tracks/Scenery.h"

namespace paddock::bake {
namespace {

constexpr char kTracksFile[] = "tracks/Tracks.xml";
constexpr char kPrefabs[] = "Scene/RaceScene/Prefab";
constexpr const char* kMapFolders[] = {"Common/ImageRes", "Dialog/Chapter"};

constexpr float kRailHeight = 0.3f;
constexpr float kLawnMargin = 40;
/// The middle lane's top speed on a curve. The other lanes' are in proportion to their lengths.
constexpr float kCurveSpeed = 0.97f;

constexpr Vec2 kMapSize{420, 300};
// Left free on every side, so the track itself has 316 by 176 to fill.
constexpr Vec2 kMapMargin{52, 62};

std::string Pair(Vec2 point) {
    return fmt::format("{:.3f} {:.3f}", point.x, point.y);
}

// Needs at least one point, as it starts from the first.
Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points)
        bounds = bounds.Including(point);
    return bounds;
}

std::string Use(std::string_view part, std::string_view attributes) {
    return fmt::format("  <Use template=\"{}/Parts/{}\" {}/>\n", kPrefabs, part, attributes);
}

// The id is the piece's index, and the finish takes the number after the last. A straight is
// placed by its entry, a curve by the centre of its circle.
std::string PieceXml(const Stretch& piece, size_t id, size_t count) {
    const std::string shared = fmt::format(R"(name="Piece{0}" id="{0}" gap="{1}" rotation="{2:.3f}" length="{3:.3f}")",
                                           id, Course::kLaneGap, piece.entry.heading, piece.length);
    if (piece.radius == 0) {
        // Only the outermost pieces reach out over the aprons. Both are straights, which Course
        // has checked.
        return Use("Straight", fmt::format(R"({} pos="{}" before="{}" after="{}")", shared, Pair(piece.entry.position),
                                           id == 0 ? Course::kApron : 0, id + 1 == count ? Course::kApron : 0));
    }
    const float radius = std::abs(piece.radius);
    // The radius of the innermost lane, two lanes in from the middle. The least radius of 12
    // leaves 9.3, so the divisions by it below are sound.
    const float inside = radius - 2 * Course::kLaneGap;
    // For radius 12 the innermost lane gets 0.97 * 9.3 / 12, about 0.752, and perLane is 1.35 /
    // 9.3, about 0.145. Two lanes further out, 0.752 * (1 + 2 * 0.145) is back at the middle
    // lane's 0.97.
    return Use("Curve", fmt::format(R"({} pos="{}" radius="{}" side="{}" turn="{}" degrees="{:.3f}" )"
                                    R"(inside="{:.4f}" perLane="{:.4f}")",
                                    shared, Pair(piece.entry.Beside(piece.radius)), radius, piece.radius > 0 ? 1 : -1,
                                    piece.radius > 0 ? "AntiClockWise" : "ClockWise", Degrees(piece.length / radius),
                                    kCurveSpeed * inside / radius, Course::kLaneGap / inside));
}

std::string RailXml(const Course& course, float side) {
    std::string points;
    // The height is added up the picture and not sideways, so both rails are raised alike whatever
    // the heading.
    for (const Station& station : course.Outline())
        points += (points.empty() ? "" : "; ") + Pair(station.Beside(side * Course::kHalfWidth) + Vec2(0, kRailHeight));
    return Use("Rail", fmt::format(R"(points="{}")", points));
}

std::string LawnXml(const Course& course) {
    std::vector<Vec2> points;
    for (const Station& station : course.Outline())
        points.push_back(station.position);
    const Rect bounds = BoundsOf(points);
    // The margin is added to the whole width and height, so the lawn reaches 20 past the middle
    // line's bounds on each side, just beyond the 18 within which scenery is scattered.
    return Use("Lawn", fmt::format(R"(pos="{}" area="{}")", Pair(bounds.Centre()), Pair(bounds.Size() + kLawnMargin)));
}

std::string SceneryXml(const Course& course) {
    std::string xml = "  <Trackside name=\"Trackside\" order=\"-5\">\n";
    // The props come sorted from back to front, and that order has to be kept here.
    for (const Prop& prop : LayScenery(course)) {
        const std::string sprite = "Scene/RaceScene/" + prop.sprite;
        xml += fmt::format("    <prop sprite=\"{}\" at=\"{}\" scale=\"{:.2f}\"{}/>\n", sprite, Pair(prop.at),
                           prop.scale, prop.isSpectator ? fmt::format(" roused=\"{}_roused\"", sprite) : "");
    }
    return xml + "  </Trackside>\n";
}

std::string TemplateXml(const Course& course) {
    std::string xml = "<RaceComponent>\n" + LawnXml(course);
    const std::vector<Stretch> pieces = course.Pieces();
    for (size_t id = 0; id < pieces.size(); ++id)
        xml += PieceXml(pieces[id], id, pieces.size());

    const Station finish = course.At(course.Length());
    xml += Use("Gate", fmt::format(R"(gap="{}")", Course::kLaneGap));
    xml += Use("Finish", fmt::format(R"(id="{}" x="{:.3f}" y="{:.3f}" heading="{:.3f}" lean="{}" rising="{}")",
                                     pieces.size(), finish.position.x, finish.position.y, finish.heading, finish.Lean(),
                                     finish.Forward().y > 0 ? 1 : 0));
    return xml + RailXml(course, 1) + RailXml(course, -1) + SceneryXml(course) + "</RaceComponent>\n";
}

/// The middle line in the map's own units, turned so that it comes out as large as it can.
std::vector<Vec2> MapPoints(const Course& course) {
    constexpr int kSteps = 100;
    std::vector<Vec2> best;
    float bestScale = 0;
    // Half a circle of turns is enough, since another half turn gives the same bounds upside down.
    for (float turn = -45; turn < 135; turn += 5) {
        const Station axes{{}, -turn};
        std::vector<Vec2> points;
        for (float step = 0; step <= kSteps; ++step) {
            const Vec2 point = course.At(course.Length() * step / kSteps).position;
            // Measuring along axes turned by -turn turns the point by turn. The second coordinate
            // changes sign because y points down in an SVG.
            points.emplace_back(glm::dot(point, axes.Forward()), -glm::dot(point, axes.Left()));
        }
        const Rect bounds = BoundsOf(points);
        const Vec2 fit = (kMapSize - 2.0f * kMapMargin) / bounds.Size();
        // The tighter of the two directions decides, so nothing crosses the margin. Of equal
        // scales the first is kept.
        if (const float scale = std::min(fit.x, fit.y); scale > bestScale) {
            for (Vec2& point : points)
                point = (point - bounds.Centre()) * scale + kMapSize / 2.0f;
            bestScale = scale;
            best = std::move(points);
        }
    }
    return best;
}

std::string MapSymbol(const Course& course) {
    const std::vector<Vec2> points = MapPoints(course);
    std::string path;
    for (const Vec2 point : points)
        path += (path.empty() ? "M" : "L") + Pair(point);

    std::string arrows;
    // Of 101 points these are numbers 25, 50 and 75, which have a neighbour on both sides to take
    // the direction from.
    for (size_t quarter = 1; quarter < 4; ++quarter) {
        const size_t at = points.size() * quarter / 4;
        const Vec2 way = points[at + 1] - points[at - 1];
        arrows +=
            fmt::format(R"(<roadArrow at="{}" rotate="{:.1f}"/>)", Pair(points[at]), Degrees(std::atan2(way.y, way.x)));
    }
    return fmt::format(R"(<symbol id="{}" viewBox="0 0 {}"><roadLine d="{}"/>{}<roadStart at="{}"/>)"
                       R"(<roadFinish at="{}"/></symbol>)",
                       course.Name(), Pair(kMapSize), path, arrows, Pair(points.front()), Pair(points.back()));
}

} // namespace

void PlanTracks(Plan& plan) {
    // Content without tracks is no error, and nothing is planned for it.
    if (!std::filesystem::exists(plan.content / kTracksFile))
        return;
    const SvgFile file(kTracksFile, ReadFile(plan.content / kTracksFile));
    std::string maps;
    for (const pugi::xml_node track : file.Root().children()) {
        plan.Try([&] {
            const Course course({&file, track});
            plan.AddFile(fmt::format("{}/Race/{}.xml", kPrefabs, course.Name()), TemplateXml(course));
            // Comes last, so a track that throws while it is read or written adds no symbol to the
            // shared maps.
            maps += MapSymbol(course);
        });
    }

    const SheetReader reader(plan.content);
    for (const char* folder : kMapFolders)
        std::ranges::move(reader.Read("<svg>" + maps + "</svg>", folder, kTracksFile),
                          std::back_inserter(plan.sprites));
}

} // namespace paddock::bake
