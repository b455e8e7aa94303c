/*
 * Checks that a course read from XML is either refused with a message that names its line, or is a
 * joined track with clear lanes. `Read` builds the course from a string of stretches, and the
 * faults are thrown while it does.
 */
#include <gmock/gmock.h>

#include "bake/tracks/Scenery.h"

namespace paddock::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Course Read(const std::string& stretches) {
    const SvgFile file("Tracks.xml", "\n<track name=\"test\">" + stretches + "</track>");
    return Course({&file, file.Root()});
}

TEST(Tracks, OneThatCannotBeRacedIsRefusedWithItsLine) {
    const std::string straight = R"(<straight length="60"/>)";
    // In the fourth case the bend of 270 degrees ends beside the first straight and heads back
    // across it.
    const std::pair<std::string, const char*> cases[] = {
        {"", "at least one straight"},
        {straight + R"(<left degrees="90" radius="30"/>)", "ends with one"},
        {straight + R"(<left degrees="45" radius="30"/>)" + straight, "finishes on a diagonal"},
        {straight + R"(<left degrees="270" radius="20"/>)" + straight, "runs into itself"},
        {straight + R"(<left degrees="90"/>)" + straight, "needs a radius"},
        {straight + "<bend/>", "not <bend>"},
    };
    for (const auto& [stretches, message] : cases) {
        EXPECT_THAT([&] { Read(stretches); },
                    ThrowsMessage<BakeError>(testing::AllOf(HasSubstr("Tracks.xml:2"), HasSubstr(message))));
    }
}

TEST(Tracks, PiecesJoinUpAndNoSceneryStandsOnTheLanes) {
    const Course course = Read(R"(<straight length="70"/><right degrees="180" radius="24"/><straight length="50"/>)");
    // `end` carries the exit of one piece to the entry of the next, so a gap shows at the joint
    // where it occurs.
    Station end = course.At(0);
    for (const Stretch& piece : course.Pieces()) {
        EXPECT_LT(glm::distance(end.position, piece.entry.position), 0.001f);
        end = piece.After(piece.length);
    }
    EXPECT_LT(glm::distance(end.position, course.At(course.Length()).position), 0.001f);

    for (const Prop& prop : LayScenery(course))
        EXPECT_GT(course.DistanceTo(prop.at), Course::kHalfWidth - 0.05f) << prop.sprite;
}

} // namespace
} // namespace paddock::bake
