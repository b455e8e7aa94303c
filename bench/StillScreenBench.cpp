/*
 * Measures what an engine step costs when nothing on the screen changes, at several node counts,
 * and fails the run if any layout pass happens while it is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Arranger.h"

namespace paddock {
namespace {

/// A list of a hundred nodes, of every kind that lays out, scrolls or takes input.
constexpr int kNodesInList = 100;
constexpr std::string_view kList = R"(
    <ScrollView size="900 600"><Column anchor="top" stretch="x" gap="8"><Repeat count="14">
      <Row class="Group" stretch="x" gap="16">
        <Image sprite="Common/Kit/icon_coin"/><Text>追风 $n级</Text>
        <Grid columns="1"><Switch size="96"/></Grid>
        <PushButton size="200 96"><Text stretch="both">出售</Text></PushButton>
      </Row>
    </Repeat></Column></ScrollView>)";

/// One frame's update of so many nodes, none of which changes.
void StillScreen(benchmark::State& state) {
    Engine engine({.virtualNowMs = 0});
    Node& canvas = World::Get().Adopt(BuildTemplate(XmlElement::Parse("<Canvas/>", "canvas")));
    const std::unique_ptr<Node> list = BuildTemplate(XmlElement::Parse(kList, "list"));
    // Each copy adds about a hundred nodes, so an argument of 1000 makes ten copies; the list
    // itself stays outside the canvas as their source.
    for (int nodes = 0; nodes < state.range(0); nodes += kNodesInList)
        Instantiate(*list, &canvas);
    // The copies get their first layout here, before the pass count is read; left to the timed
    // loop, those passes would count as a failure.
    engine.Play(0.1f);

    const std::int64_t passes = Arranger::PassCount();
    for ([[maybe_unused]] const auto frame : state)
        engine.Step();

    state.counters["nodes"] = World::Get().NodeCount();
    state.counters["layouts"] = static_cast<double>(Arranger::PassCount() - passes);
    state.SetComplexityN(state.range(0));
    // Equality is required, not a small number: a single pass in the whole loop means that some
    // node asks for layout without having changed.
    if (Arranger::PassCount() != passes)
        state.SkipWithError("a still screen was laid out again");
}

BENCHMARK(StillScreen)->Arg(1'000)->Arg(2'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
} // namespace paddock
