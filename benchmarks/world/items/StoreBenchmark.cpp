#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "benchmarks/world/support/ThreadClock.h"
#include "engine/scene/World.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

/// The frames of a walk to the town's general store and its window, timed one by one: the tap on the kiosk, the
/// window's opening and each change of category. The worst frame is named by the step that it came in. The first second
/// after the window shows, while its tiles take their pictures, is also counted on its own.
void StoreWindow(benchmark::State& state) {
  Driver driver({.name = "storewindow"});
  JourneyStep::Run(driver, "patience 60");
  JourneyStep::Run(driver, "start as ada");
  for (const char* line : {"tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive"})
    JourneyStep::Run(driver, line);

  constexpr int kFirstSecond = 3;  // "advance 1" once the window shows
  std::string step;
  int stepNumber = 0;
  std::vector<double> frames, firstSecond;
  double worst = 0, last = 0;
  std::string worstStep;
  driver.OnFrame([&] {
    const double now = ThreadMilliseconds();
    if (last > 0) {
      frames.push_back(now - last);
      if (stepNumber == kFirstSecond) firstSecond.push_back(frames.back());
      if (frames.back() > worst) worst = frames.back(), worstStep = step;
    }
    last = now;
  });
  for (auto _ : state) {
    int number = 0;
    for (const char* line : {"tap Kiosk/Seat", "see ZMart", "advance 1", "tap \"Food\" in ZMart", "advance 0.5",
                             "tap \"Clothing\" in ZMart", "advance 0.5", "tap \"Furniture\" in ZMart", "advance 0.5",
                             "tap Close in ZMart", "see no ZMart", "advance 1"}) {
      stepNumber = ++number;
      step = fmt::format("step {}, {}", number, line);
      last = ThreadMilliseconds();
      JourneyStep::Run(driver, line);
    }
  }
  if (frames.empty()) {
    state.SkipWithError("the walk drew no frames");
    return;
  }
  std::sort(frames.begin(), frames.end());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["worst_ms"] = worst;
  if (!firstSecond.empty()) {
    std::sort(firstSecond.begin(), firstSecond.end());
    state.counters["first_s_frames"] = static_cast<double>(firstSecond.size());
    state.counters["first_s_p99_ms"] = firstSecond[firstSecond.size() * 99 / 100];
    state.counters["first_s_worst_ms"] = firstSecond.back();
    state.counters["first_s_ms"] = std::accumulate(firstSecond.begin(), firstSecond.end(), 0.0);
  }
  state.SetLabel("worst in: " + worstStep);
}

BENCHMARK(StoreWindow)->Name("Frame/StoreWindow")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
