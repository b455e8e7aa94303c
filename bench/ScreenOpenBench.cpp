#include <benchmark/benchmark.h>

#include <functional>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "support/PlayedGame.h"

namespace paddock {
namespace {

constexpr int kOpenings = 20;

/// Opening a screen on the last level's farm, from the request to the first frame's draw list. Its template and
/// pictures have been loaded by an opening before. The parameters are made once the farm is there.
void OpenWith(benchmark::State& state, std::string_view key, const std::function<Parameters()>& makeParameters) {
    Log::SetConsoleLevel(Log::Level::Warning);
    PlayedGame game;
    TestFarm::MakeLateGame();
    game.Enter();
    const Parameters parameters = makeParameters();
    Driver& driver = game.GetDriver();
    DrawList drawList;
    const std::string_view name = Assets::WithoutExtension(key.substr(key.rfind('/') + 1));

    const auto open = [&] {
        DialogManager::CreateDialog(key, parameters);
        driver.Frames(1);
        BuildDrawList(drawList, RoundToInt(kScreenSize.x), RoundToInt(kScreenSize.y));
    };
    const auto close = [&] {
        DialogManager::DestroyAllDialog();
        driver.PlayUntil([&] { return !World::Get().Find(name); });
    };
    close();
    open();
    driver.Wait(1);
    close();

    for ([[maybe_unused]] const auto opening : state) {
        open();
        state.PauseTiming();
        if (!World::Get().Find(name))
            state.SkipWithError("the screen did not open within the frame");
        close();
        state.ResumeTiming();
    }
}

void ScreenOpen(benchmark::State& state, std::string_view key, const Parameters& parameters = {}) {
    OpenWith(state, key, [&] { return parameters; });
}

/// Judging the first horse of the first course, the screen with the most parts and the horse's four views.
void JudgingOpen(benchmark::State& state) {
    OpenWith(state, Constant::XiangMaDialog, [] {
        const auto room = UserModel::Instance().mDealRoomInfos.At("1");
        return Parameters{{"horseMsg", room->dealHorseInfos.at(0)}, {"horseRoomId", room->houseID}};
    });
}

/// The care screen on the first horse, whose treatment is planned, drawn and registered as it opens.
void CareOpen(benchmark::State& state) {
    OpenWith(state, Constant::MaintainDialog,
             [] { return Parameters{{"uid", UserModel::Instance().mMyHorseInfos.begin()->second->UID}}; });
}

void Openings(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->Iterations(kOpenings);
}

BENCHMARK_CAPTURE(ScreenOpen, Stable, Constant::StableDialog, {{"Tille", "JumpScene"}})->Apply(Openings);
BENCHMARK_CAPTURE(ScreenOpen, Market, Constant::XiangMaStartDialog)->Apply(Openings);
BENCHMARK(JudgingOpen)->Name("ScreenOpen/Judging")->Apply(Openings);
BENCHMARK_CAPTURE(ScreenOpen, Racetrack, Constant::RaceTrackDialog)->Apply(Openings);
BENCHMARK_CAPTURE(ScreenOpen, Breeding, Constant::BreederDialog, {{"Room", 0}})->Apply(Openings);
BENCHMARK_CAPTURE(ScreenOpen, Evolutions, Constant::RuleDescriptionDialog)->Apply(Openings);
BENCHMARK_CAPTURE(ScreenOpen, Handbook, Constant::HorseHandbookDialog)->Apply(Openings);
BENCHMARK_CAPTURE(ScreenOpen, Library, Constant::HorseLibraryPavilionDialog)->Apply(Openings);
BENCHMARK_CAPTURE(ScreenOpen, DailyTasks, Constant::TaskDialog)->Apply(Openings);
BENCHMARK_CAPTURE(ScreenOpen, Challenge, Constant::SevenDayTaskDialog)->Apply(Openings);
BENCHMARK(CareOpen)->Name("ScreenOpen/CareScreen")->Apply(Openings);

} // namespace
} // namespace paddock
