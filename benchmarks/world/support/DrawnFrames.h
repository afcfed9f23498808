#pragma once

#include <benchmark/benchmark.h>

#include "benchmarks/world/support/ThreadClock.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace pelluna {

/// Steps and draws the world once an iteration, read back so that the renderer has finished each frame. The draws and
/// triangles of a frame come out the same on every machine; cpu_ms is the processor time of a frame over all threads.
inline void DrawFrames(benchmark::State& state) {
  Graphics::CaptureScreen();
  DrawStatistics drawn;
  const double start = ProcessMilliseconds();
  for (auto _ : state) {
    World::Step();
    Graphics::CaptureScreen();
    drawn = Graphics::Statistics();
  }
  state.counters["cpu_ms"] = (ProcessMilliseconds() - start) / static_cast<double>(state.iterations());
  state.counters["draws"] = drawn.drawCalls;
  state.counters["triangles"] = drawn.triangles;
}

}  // namespace pelluna
