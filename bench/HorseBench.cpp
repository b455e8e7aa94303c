#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace paddock {
namespace {

constexpr std::array kField = {"zonghua", "danhuang", "zaoliu", "heihong", "baiqingheiban",
                               "lizi",    "xuehua",   "hanxue", "banma",   "tianma"};

/// One frame of ten galloping horses, at a race's scale on a full-size screen: the engine's step, posing and meshing.
void HorsesPose(benchmark::State& state) {
    Engine engine({.virtualNowMs = 0});
    Node& camera = World::Get().CreateNode("Camera");
    camera.Add<Camera>();
    camera.SetLocalPosition({0, 0, -135});
    for (int i = 0; i < std::ssize(kField); ++i) {
        const Ref<Node> horse = Instantiate(std::string("Common/Prefab/TrainUnit/") + kField[i]);
        horse->SetScale(0.5f);
        horse->SetLocalPosition({i % 2 * 6 - 3, i * 2 - 10, 0});
        horse->FindBelow("BodyR")->SetActive(false);
        horse->FindBelow("BodyRD")->SetActive(true);
        horse->Get<Animator>()->SetBool("Running", true);
    }
    DrawList list;
    for (auto _ : state) {
        engine.Step();
        BuildDrawList(list, 1080, 1920);
    }
    state.counters["triangles"] = list.TriangleCount();
}
BENCHMARK(HorsesPose)->Unit(benchmark::kMicrosecond);

/// The first horse of a run: reading the rig, building the template and copying it.
void HorseLoad(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine({.virtualNowMs = 0});
        Instantiate("Common/Prefab/TrainUnit/zonghua");
    }
}
BENCHMARK(HorseLoad)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace paddock
