/*
 * Builds the plan by running a fixed list of steps over one content folder. They share a single
 * Plan, and a step that throws leaves its message in `errors` while the next still runs.
 */
#include "bake/Plan.h"

#include "bake/Atlas.h"
#include "bake/Files.h"
#include "bake/Sheet.h"
#include "bake/Sounds.h"
#include "bake/horses/Horses.h"
#include "bake/tracks/Tracks.h"

namespace paddock::bake {
namespace {

using Step = void (*)(Plan&);

constexpr Step kSteps[] = {
    PlanSounds,
    PlanSheets,
    PlanHorses,
    PlanTracks,
    // Packs the sprites that the steps above have added, so it stays last.
    PlanAtlases,
};

} // namespace

// The text doubles as the job's inputs, so changed text means a changed job. The closure holds its
// own copies, as it runs after this call has returned.
void Plan::AddFile(const Path& bakedPath, std::string text) {
    jobs.push_back({bakedPath.generic_string(), text,
                    [bakedPath, text](const Path& folder) { WriteFile(folder / bakedPath, text); }});
}

void Plan::Try(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        errors.emplace_back(error.what());
    }
}

Plan MakePlan(const Path& content) {
    Plan plan;
    plan.content = content;
    for (const Step step : kSteps) {
        plan.Try([&] { step(plan); });
    }
    return plan;
}

} // namespace paddock::bake
