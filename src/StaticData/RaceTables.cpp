/*
 * Answers questions about races, chapters and tracks from the loaded rows.
 */
#include "StaticData/RaceTables.h"

#include "StaticData/Lists.h"
#include "framework/helpers/RandomHelper.h"
#include "framework/helpers/Utils.h"

namespace paddock {

StaticChapter::Selection StaticChapter::GetChapter(int chapterId) const {
    return Where([&](const auto& race) { return race.ChapterId == chapterId; });
}

const Static_Chapter_t* StaticChapter::GetChapter(int chapterId, int levelId) const {
    return FirstWhere([&](const auto& race) { return race.ChapterId == chapterId && race.LevelId == levelId; });
}

// Compares numbers, so row order does not matter; an id beyond the highest chapter also counts as
// last.
bool StaticChapter::IsLastChapter(int chapterId) const {
    return !FirstWhere([&](const auto& race) { return race.ChapterId > chapterId; });
}

const Static_ChapterReward_t* StaticChapterReward::GetDataByChapterID(int chapterId) const {
    if (const Static_ChapterReward_t* chapter = Find(chapterId))
        return chapter;
    // With chapters 1 to 30 loaded, 31 answers the row of 30, while 0 answers null. The fallback
    // is the last row in the file, not the highest id.
    return chapterId < 2 ? nullptr : Last();
}

// Unlock is parsed as a list, so the name must equal a whole entry; the first chapter that lists
// it wins.
const Static_ChapterReward_t* StaticChapterReward::GetChapterDataByFunctionName(std::string_view functionName) const {
    return FirstWhere(
        [&](const auto& chapter) { return lists::Holds(Utils::ParseList<std::string>(chapter.Unlock), functionName); });
}

const Static_Track_t* StaticTrack::GetRandomTrack() const {
    return RandomHelper::RandomItem(All());
}

} // namespace paddock
