#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// One race of a chapter, with its four opponents.
struct Static_Chapter_t {
    int ChapterId = 0;
    int SeatPoint = 0;
    int LevelId = 0;
    std::string Name;
    int FightPower = 0;
    /// Divides every speed, so that a race lasts about as long at any power.
    float DistanceMultiple = 0;
    std::string OpponentPower;
    /// Ids of horses, not of species.
    std::string HorseType;
    /// By position in a talent group, not by opponent.
    std::string TalentLevel;
    std::string TalentGroup;
    int EnemyQuickenCount = 0;
    int64_t MaxRewardGold = 0;
    int EntranceGold = 0;
    int Field = 0;
    std::string TrackId;
    float MaxEnduranceCoefficient = 0;
    int64_t RecommendPower = 0;
    int TiredValue = 0;
    int FailTiredValue = 0;

    COLUMNS(Static_Chapter_t, ChapterId, SeatPoint, LevelId, Name, FightPower, DistanceMultiple, OpponentPower,
            HorseType, TalentLevel, TalentGroup, EnemyQuickenCount, MaxRewardGold, EntranceGold, Field, TrackId,
            MaxEnduranceCoefficient, RecommendPower, TiredValue, FailTiredValue)
};

/// The races of all chapters.
class StaticChapter final : public ListTable<Static_Chapter_t> {
public:
    StaticChapter() : ListTable("Chapter") {}

    const Rows& GetAllData() const { return mDatas; }
    Selection GetChapter(int chapterId) const;
    const Static_Chapter_t* GetChapter(int chapterId, int levelId) const;
    bool IsLastChapter(int chapterId) const;
};

/// A chapter: its place on the map, its box and what passing it opens.
struct Static_ChapterReward_t {
    int ChapterId = 0;
    int SeatPoint = 0;
    std::string ChapterName;
    std::string RewardGold;
    /// The seat of the box; 0 for a chapter without one.
    int RewardPoint = 0;
    int MeetingPower = 0;
    std::string Unlock;

    COLUMNS(Static_ChapterReward_t, ChapterId, SeatPoint, ChapterName, RewardGold, RewardPoint, MeetingPower, Unlock)
};

/// The chapters.
class StaticChapterReward final : public MapTable<Static_ChapterReward_t, &Static_ChapterReward_t::ChapterId> {
public:
    StaticChapterReward() : MapTable("ChapterReward") {}

    const Rows& GetAllData() const { return mDatas; }
    /// From chapter 2 on, a chapter without a row answers the last row.
    const Static_ChapterReward_t* GetDataByChapterID(int chapterId) const;
    const Static_ChapterReward_t* GetChapterDataByFunctionName(std::string_view functionName) const;
};

/// A race track and its tags.
struct Static_Track_t {
    std::string TrackId;
    int DistanceTag = 0;
    int TrackTag = 0;
    std::string Res;
    float LapLength = 0;
    float TotalLength = 0;

    COLUMNS(Static_Track_t, TrackId, DistanceTag, TrackTag, Res, LapLength, TotalLength)
};

/// The race tracks.
class StaticTrack final : public MapTable<Static_Track_t, &Static_Track_t::TrackId> {
public:
    StaticTrack() : MapTable("Track") {}

    const Static_Track_t* GetTrack(std::string_view trackID) const { return Find(trackID); }
    const Static_Track_t* GetRandomTrack() const;
};

} // namespace paddock
