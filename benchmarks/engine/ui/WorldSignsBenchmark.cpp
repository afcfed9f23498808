#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/ui/pointer/Pointers.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

// A hundred signs in the world, as over the town's buildings and characters, under a camera that follows and beside
// the one that draws the interface over it: what a tap or a finger that drags costs each frame to find what it is on.
void TapSigns(benchmark::State& state) {
  TestContent content;
  std::string places;
  for (int n = 0; n < 100; ++n)
    places += fmt::format("{}[{}, {}, {}]", n ? ", " : "", n % 10 * 3 - 13.5, n / 10 % 5, n / 50 * 4);
  content.Instantiate(fmt::format(R"(
/Camera: {{tag: MainCamera, position: [0, 2, -20], Camera: }}
/UI Camera: {{from: Kit/UiCamera}}
/Sign$n: {{each: [{}], from: Kit/WorldLabel, text: Sign $n, position: $it, Label: {{hittable: true}}}})",
                                  places));
  World::Step();
  size_t found = 0;
  for (auto _ : state) found += Pointers::HitsAt({640, 360}).size();
  state.counters["hits"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
  World::Reset();
}

BENCHMARK(TapSigns)->Name("Ui/TapSigns100")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelluna
