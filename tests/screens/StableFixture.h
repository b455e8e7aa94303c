#pragma once

#include "ScreenFixture.h"

namespace paddock {

/// The game with an empty stable, and ways to fill it with horses whose order in the grid is known.
class StableFixture : public ScreenFixture {
protected:
    StableFixture() {
        for (const std::int64_t uid : Player().mMyHorseInfos.Keys())
            Player().RemoveMyHorse(uid);
    }

    /// Horses alike but for their levels, strongest first, named 马0, 马1 and so on.
    static std::vector<MyHorsePtr> GiveHerd(int count, const std::string& horseID = "1003") {
        std::vector<MyHorsePtr> herd;
        for (int i = 0; i < count; ++i) {
            herd.push_back(TestFarm::GiveHorse(horseID));
            herd.back()->attributes = herd.front()->attributes;
            herd.back()->level = 2 * (count - i);
            herd.back()->name = fmt::format("马{}", i);
        }
        return herd;
    }

    static TalentPtr Talent(const std::string& id, int level) {
        return std::make_shared<HorseTalentInfo>(HorseTalentInfo{id, "", level});
    }

    static void SendToTraining(const MyHorsePtr& horse) {
        Player().mTrainHorseInfos.Set(horse->UID, std::make_shared<TrainHorseInfo>(TrainHorseInfo{horse->UID}));
    }

    static void SendToBreeding(const MyHorsePtr& horse) {
        Player().mBreedInfos.Set(1, std::make_shared<BreedInfo>(BreedInfo{1, horse->UID, 0, 1000}));
    }
};

} // namespace paddock
