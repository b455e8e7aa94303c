/*
 * Picks talents, tags and books from tables loaded beforehand and turns a talent's row into
 * readable text. Lists inside a row stay text and are parsed anew on each call. The draws narrow a
 * list of their own, so the tables stay as loaded. A description takes its numbers from the
 * talent's row and its tag names from the shared tag table, which must be loaded by then.
 */
#include "StaticData/TalentTables.h"

#include "StaticData/Lists.h"
#include "StaticData/Markers.h"
#include "StaticData/PlayerProgress.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/helpers/RandomHelper.h"
#include "framework/helpers/Utils.h"

namespace paddock {
namespace {

bool IsOrdinary(const Static_Talent_t& talent) {
    return talent.SkillType == "1";
}

/// A list that is too short for the level stands for all levels with its first item.
float ValueAt(std::string_view list, size_t index) {
    const std::vector<float> values = Utils::ParseList<float>(list);
    // front() needs at least one item, so an empty list has to leave here.
    if (values.empty())
        return 0;
    return index < values.size() ? values[index] : values.front();
}

std::string TagText(std::string_view tagList) {
    const std::vector<std::string> ids = Utils::ParseList<std::string>(tagList);
    std::string text;
    for (const std::string& id : ids) {
        // An unknown id adds nothing to the text, and GetDataByID has logged it. The last item is
        // told by its address, not its value, so an id that also stands earlier in the list still
        // gets its separator there.
        if (const Static_TalentTag_t* tag = StaticDataInterface::TalentTag.GetDataByID(id))
            text += &id == &ids.back() ? tag->Describe : tag->Describe + "、";
    }
    return text;
}

} // namespace

std::vector<std::string> StaticTalent::GetAllTalentsByAccountLevel(int accountLevel) const {
    // The bound is inclusive: a talent with condition 5 opens at account level 5.
    const Selection open =
        Where([&](const auto& talent) { return IsOrdinary(talent) && talent.MinMainLevelCondition <= accountLevel; });
    return lists::Column(open, &Static_Talent_t::ID);
}

std::string StaticTalent::GetRandomTalent(int horseQuality, const std::vector<std::string>& notInclude) const {
    std::vector<std::string> ids = GetAllTalentsByAccountLevel(PlayerProgress::Instance().GetAccountLevel());
    // A smaller number is a better quality. For quality 3, a talent with condition 2 is removed
    // and one with condition 3 or 4 stays. Find cannot miss, because the ids come from this same
    // table.
    std::erase_if(ids, [&](const std::string& id) {
        return lists::Holds(notInclude, id) || Find(id)->MinHorseQualityCondition < horseQuality;
    });
    return RandomHelper::RandomItem(ids);
}

std::vector<std::string> StaticTalent::GetRandomTalents(int talentCount) const {
    Selection candidates = Where(IsOrdinary);
    std::vector<std::string> drawn;
    // A drawn talent leaves the pool, so none comes twice. Three candidates and a count of 5 give
    // three ids; a count of 0 or less gives none.
    while (std::ssize(drawn) < talentCount && !candidates.empty()) {
        const Static_Talent_t* talent = RandomHelper::RandomItem(candidates);
        drawn.push_back(talent->ID);
        std::erase(candidates, talent);
    }
    return drawn;
}

std::string StaticTalent::GetTalentDescription(std::string_view talentID, int level) const {
    const Static_Talent_t* talent = Find(talentID);
    if (!talent)
        return {};

    const std::vector<int> levels = Utils::ParseList<int>(talent->ContainLevel);
    // With the levels 1, 3 and 5, level 3 gives index 1, and that index then picks from the number
    // lists below.
    const size_t index = lists::Holds(levels, level) ? std::ranges::find(levels, level) - levels.begin() : 0;
    // The products stay in float: widened first, 0.35 x 100 would be cut to 34.
    const auto percent = [&](std::string_view list) { return ValueAt(list, index) * 100.0f; };
    // The values are worked out even for markers that the text lacks, so an unknown tag is logged
    // in any case.
    const std::pair<std::string_view, std::string> markers[] = {
        {"<EffectNum>", fmt::format("{}%", ToInt(percent(talent->EffectNum)))},
        {"<Duration>", fmt::format("{:.7g}", ValueAt(talent->Duration, index))},
        {"<TriggerConditionNum1>", fmt::format("{:.7g}%", percent(talent->TriggerConditionNum1))},
        {"<TriggerConditionNum2>", fmt::format("{:.7g}%", percent(talent->TriggerConditionNum2))},
        {"<CanTriggerNum>", fmt::format("{:.7g}", ValueAt(talent->CanTriggerNum, index))},
        {"<TriggerCondition1>", fmt::format("{:.7g}", ValueAt(talent->TriggerCondition1, index))},
        {"<tag>", TagText(talent->AppointTag)},
    };

    std::string text = talent->Describe;
    // Each pass searches the result of the one before. The tag text goes in last, so markers
    // within it are not replaced.
    for (const auto& [marker, value] : markers)
        text = FillMarker(text, marker, value);
    return text;
}

const Static_TalentTag_t* StaticTalentTag::GetDataByID(std::string_view id) const {
    const Static_TalentTag_t* tag = Find(id);
    if (!tag)
        Log::Error("Id：{}不存在", id);
    return tag;
}

std::string StaticTalentTag::GetRandomTalentTag() const {
    return RandomHelper::RandomItem(lists::Column(All(), &Static_TalentTag_t::ID));
}

// An unknown group gives an empty list, so callers need no null check.
std::vector<std::string> StaticTalentGroup::GetTalentIDs(std::string_view groupID) const {
    const Static_TalentGroup_t* group = Find(groupID);
    return group ? Utils::ParseList<std::string>(group->TalentGroup) : std::vector<std::string>();
}

// An id repeats for each level of a book, so the pair is searched for row by row; null means that
// the book lacks the level.
const Static_BookTalent_t* StaticBookTalent::GetBookTalent(int id, int level) const {
    return FirstWhere([&](const auto& book) { return book.Id == id && book.Level == level; });
}

int StaticBookTalent::GetBookTalentMaxLevel(int id) const {
    // The rows may stand in any order, and an unknown book yields 0.
    int maxLevel = 0;
    for (const Static_BookTalent_t& book : mDatas) {
        if (book.Id == id)
            maxLevel = std::max(maxLevel, book.Level);
    }
    return maxLevel;
}

} // namespace paddock
