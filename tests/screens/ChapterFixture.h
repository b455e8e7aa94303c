#pragma once

#include "StableFixture.h"
#include "engine/scene/Node.h"
#include "model/horses/Aptitude.h"

namespace paddock {

/// The game with an empty stable and gold for any entrance, and ways to stand anywhere on the road of chapters.
class ChapterFixture : public StableFixture {
protected:
    ChapterFixture() { TestFarm::SetGold(1'000'000); }

    static const Static_Chapter_t& Level(int levelID) {
        return *StaticDataInterface::Chapter.GetChapter(levelID / 1000, levelID);
    }

    static void Win(int levelID, int seconds = 30) { Player().EndRace(levelID / 1000, levelID, seconds); }

    /// A horse with about so many times the power that the race recommends.
    static MyHorsePtr GiveHorseFor(int levelID, float share, const std::string& horseID = "1001") {
        const MyHorsePtr horse = TestFarm::GiveHorse(horseID);
        const float wanted = share * static_cast<float>(Level(levelID).RecommendPower);
        const float factor = wanted / static_cast<float>(GameFunction::GetHorseFightPower(horse, true));
        for (const AttributeType stat : kHorseStats) {
            const float change = (factor - 1) * GameFunction::GetHorseZiZhi(horse, stat);
            horse->attributes.Set(PartOf(stat, AttributePart::FinalAdd), change);
        }
        return horse;
    }

    void OpenPanel() {
        Enter();
        Drive("tap Race\nuntil BigMap\nwait 1.5");
    }

    void OpenMap() {
        OpenPanel();
        Drive("tap BigMap\nwait 0.5");
    }

    /// Runs the race that the panel offers, and takes its prize home.
    void RaceAndComeBack() { Drive("tap Start\nuntil oneReward 90\ntap oneReward\nuntil ChapterMapDialog"); }

    /// The shown city that the marker stands nearest to.
    int MarkedCity() {
        const Vec3 marker = GetDriver().Find("Marker").Position();
        for (int chapter = 1; !StaticDataInterface::Chapter.GetChapter(chapter).empty(); ++chapter) {
            const Ref<Node> city = GetDriver().Find("Map").FindBelow(fmt::format("City{}", chapter));
            if (city && glm::distance(city->Position(), marker) < kBesideCity)
                return chapter;
        }
        return 0;
    }

private:
    static constexpr float kBesideCity = 150;
};

} // namespace paddock
