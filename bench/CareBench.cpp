#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "support/PlayedGame.h"

namespace paddock {
namespace {

/// Frames of the care screen just after the first action: the timing bar runs (the top level always shows it), the
/// tool plays its action and the hint hand waits. Each is the update and the draw list, without a device.
void CareFrame(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warning);
    PlayedGame game;
    TestFarm::SetAccountLevel(25);
    const MyHorsePtr horse = TestFarm::GiveHorse();
    game.Enter();
    UserModel::Instance().mHorseHoofLevel = 10;
    DialogManager::CreateDialog(Constant::MaintainDialog, {{"uid", horse->UID}});
    Driver& driver = game.GetDriver();
    driver.Wait(1.5);
    driver.Tap(driver.CanTap("TapArea") ? "TapArea" : "Slender");
    if (!driver.Sees("Qte/Cursor"))
        state.SkipWithError("the timing bar is not shown");

    DrawList list;
    for ([[maybe_unused]] const auto frame : state) {
        driver.GetEngine().Step();
        BuildDrawList(list, 1080, 1920);
    }
    state.counters["drawCalls"] = static_cast<double>(list.DrawCalls());
}
BENCHMARK(CareFrame)->Iterations(30)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace paddock
