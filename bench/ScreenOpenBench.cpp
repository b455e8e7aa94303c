#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "support/PlayedGame.h"

namespace paddock {
namespace {

/// Opening the stable on the last level's herd, from the request to the first frame's draw list. Its template and
/// pictures have been loaded by an opening before.
void ScreenOpen(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warning);
    PlayedGame game;
    TestFarm::MakeLateGame();
    game.Enter();
    Driver& driver = game.GetDriver();
    DrawList drawList;

    const auto open = [&] {
        DialogManager::CreateDialog(Constant::StableDialog, {{"Tille", "JumpScene"}});
        driver.Frames(1);
        BuildDrawList(drawList, RoundToInt(kScreenSize.x), RoundToInt(kScreenSize.y));
    };
    const auto close = [&] {
        DialogManager::DestroyAllDialog();
        driver.Frames(1);
    };
    open();
    driver.Until("Horse5");
    close();

    for ([[maybe_unused]] const auto opening : state) {
        open();
        state.PauseTiming();
        if (!driver.Sees("StableDialog/Portrait") || !driver.Sees("Chooser"))
            state.SkipWithError("the stable did not open within the frame");
        close();
        state.ResumeTiming();
    }
    state.counters["horses"] = static_cast<double>(PlayedGame::Player().mMyHorseInfos.size());
}

BENCHMARK(ScreenOpen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace paddock
