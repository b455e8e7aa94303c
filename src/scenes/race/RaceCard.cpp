/*
 * Builds the card of a race from what the running manager holds for the mode. A chapter race also
 * looks up its level's row, while ladder and meeting races take track and field straight from the
 * manager. The track is resolved before the runners are listed, so a missing row throws instead of
 * giving half a card.
 */
#include "scenes/race/RaceCard.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"

namespace paddock {
namespace {

constexpr int kLevelsPerChapterID = 1000;

std::string TrackRes(const std::string& trackID) {
    const Static_Track_t* track = StaticDataInterface::Track.GetTrack(trackID);
    if (!track)
        throw std::invalid_argument(fmt::format("there is no track \"{}\" to race on", trackID));
    return track->Res;
}

RaceCard ChapterCard(const RunningManager& running, int levelID) {
    const int chapterID = UserModel::Instance().mChapterID;
    const Static_Chapter_t* level = StaticDataInterface::Chapter.GetChapter(chapterID, levelID);
    if (!level)
        throw std::invalid_argument(fmt::format("chapter {} has no level {}", chapterID, levelID));

    // The title counts levels within the chapter: level 3012 of chapter 3 ends in 3-12.
    RaceCard card{fmt::format("挑战赛{}-{}", chapterID, levelID % kLevelsPerChapterID),
                  TrackRes(level->TrackId),
                  level->Field,
                  level->DistanceMultiple,
                  {}};
    // The list is empty only for the first horse, so lane 1 is the player's.
    for (const RaceHorsePtr& horse : running.mRacePlayers)
        card.entries.push_back({.horse = horse, .isPlayer = card.entries.empty()});
    return card;
}

RaceCard LadderCard(const RunningManager& running) {
    RaceCard card{
        "竞马场", TrackRes(running.mHorsePvpTrackID), running.mHorsePvpFiledID, running.PvpRoadDistanceMultiple(), {}};
    // Goes by key rather than by iteration, so lanes follow the keys, which are taken to run from
    // 0 without a gap.
    for (int key = 0; key < std::ssize(running.mPvpPlayerInfos); ++key) {
        const PvpPlayerInfo& player = *running.mPvpPlayerInfos.At(key);
        // An ID of 0 marks the player.
        card.entries.push_back({.horse = player.horseInfo, .isPlayer = player.ID == 0});
    }
    return card;
}

RaceCard MeetingCard(const RunningManager& running) {
    RaceCard card{"赛马大会", TrackRes(running.mHorseMeetingTrackID), running.mHorseMeetingFiledID, 1, {}};
    // No entry is marked as the player's here; `isWin` settles which horse must win.
    for (std::int64_t key = 0; key < std::ssize(running.mMeetingHoseInfos); ++key) {
        const MeetingHorsePtr& horse = running.mMeetingHoseInfos.At(key);
        card.entries.push_back({.horse = horse, .mustWin = horse->isWin});
    }
    return card;
}

} // namespace

RaceCard RaceCard::Of(RaceModeType mode, int levelID) {
    const RunningManager& running = *RunningManager::Instance();
    if (mode == RaceModeType::CHAPTER)
        return ChapterCard(running, levelID);
    return mode == RaceModeType::PVP ? LadderCard(running) : MeetingCard(running);
}

} // namespace paddock
