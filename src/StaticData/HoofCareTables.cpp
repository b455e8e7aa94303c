/*
 * Plans a hoof-care treatment and computes the scores of its steps. GetMaintainTypes draws a step
 * for stages 1, 2 and 3 in that order, because the first one decides what may come second. It then
 * tops the plan up with extras from unused groups and sorts the result into playing order. Draws
 * are random among the steps open at the account level, which is read anew for each row tested.
 */
#include "StaticData/HoofCareTables.h"

#include "StaticData/Lists.h"
#include "StaticData/PlayerProgress.h"
#include "framework/helpers/RandomHelper.h"
#include "framework/helpers/Utils.h"

namespace paddock {
namespace {

constexpr int kNothingExcluded = -1;

bool IsOpen(const Static_Maintenance_t& step) {
    return step.UnlockLevel <= PlayerProgress::Instance().GetAccountLevel();
}

// A forced successor takes precedence: with ForcedArticulation set, HaveAfter is ignored and
// nothing is excluded.
int ExcludedAfter(const Static_Maintenance_t* first) {
    return first && first->ForcedArticulation.empty() && first->HaveAfter != 0 ? first->HaveAfter : kNothingExcluded;
}

struct PlannedStep {
    int stage;
    int group;
    MaintainType type;
};

} // namespace

std::vector<MaintainType> StaticMaintenance::GetMaintainTypes(int count) const {
    std::vector<PlannedStep> plan;
    std::vector<int> groups;
    std::vector<MaintainType> types;
    // Skips a draw that found nothing, and otherwise grows all three lists together, so plan and
    // types keep equal lengths.
    const auto add = [&](const Static_Maintenance_t* step, int stage) {
        if (!step)
            return;
        plan.push_back({stage, step->Group, static_cast<MaintainType>(step->ID)});
        groups.push_back(step->Group);
        types.push_back(plan.back().type);
    };

    const Static_Maintenance_t* first = GetRandomStageMaintenance(1);
    add(first, 1);
    // The stage is passed as 2 instead of taken from the row, so a forced step keeps second place
    // whatever its own Stage is.
    add(first ? DrawSecondStep(*first) : GetRandomStageMaintenance(2), 2);
    add(GetRandomStageMaintenance(3), 3);
    // The three stage draws happen even for a smaller count. Each extra uses up a group, so the
    // candidates shrink and the loop ends.
    while (std::ssize(plan) < count) {
        const Static_Maintenance_t* extra = GetRandomGroupMaintenance(groups, types, ExcludedAfter(first));
        if (!extra)
            break;
        add(extra, extra->Stage);
    }

    // Stage and group pairs (1,5), (3,2), (2,4), (2,1) become (1,5), (2,1), (2,4), (3,2). The
    // sorted types then overwrite the draw order in place.
    std::ranges::sort(plan, {}, [](const PlannedStep& step) { return std::pair(step.stage, step.group); });
    std::ranges::transform(plan, types.begin(), &PlannedStep::type);
    return types;
}

// A forced step is fetched by id, without the stage and level tests of the random draw.
const Static_Maintenance_t* StaticMaintenance::DrawSecondStep(const Static_Maintenance_t& first) const {
    if (!first.ForcedArticulation.empty())
        return Find(Utils::IntParseByString(first.ForcedArticulation));
    const int excluded = ExcludedAfter(&first);
    return RandomHelper::RandomItem(
        Where([&](const auto& step) { return step.Stage == 2 && step.ID != excluded && IsOpen(step); }));
}

const Static_Maintenance_t* StaticMaintenance::GetRandomStageMaintenance(int stage) const {
    return RandomHelper::RandomItem(Where([&](const auto& step) { return step.Stage == stage && IsOpen(step); }));
}

const Static_Maintenance_t*
StaticMaintenance::GetRandomGroupMaintenance(const std::vector<int>& maintainGroups,
                                             const std::vector<MaintainType>& haveChooseMaintainTypes,
                                             int notHave) const {
    return RandomHelper::RandomItem(Where([&](const auto& step) {
        return IsOpen(step) && step.ID != notHave && !lists::Holds(maintainGroups, step.Group) &&
               !lists::Holds(haveChooseMaintainTypes, static_cast<MaintainType>(step.ID));
    }));
}

std::vector<int> StaticMaintenance::GetScores(MaintainType maintainType) const {
    const Static_Maintenance_t* step = Find(static_cast<int>(maintainType));
    if (!step)
        return {};

    std::vector<int> scores = Utils::ParseList<int>(step->QteSliderSpeedUplift);
    const std::vector<int> zone = Utils::ParseList<int>(step->QteJudgementZoneLengthUplift);
    const std::vector<int> multiple = Utils::ParseList<int>(step->DifficultyUpliftMultiple);
    // Speed uplift 2, zone uplift 3 and multiple 4 score 4 * (2 + 3) = 20. The speed list sets the
    // length; at() throws std::out_of_range if another list is shorter.
    for (size_t i = 0; i < scores.size(); ++i)
        scores[i] = multiple.at(i) * (scores[i] + zone.at(i));
    return scores;
}

} // namespace paddock
