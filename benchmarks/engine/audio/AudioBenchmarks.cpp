#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

/// What the frame in which a synthesised sound is first heard has to pay.
void Synthesise(benchmark::State& state, const char* path) {
  const TestContent content;
  const auto clip = Resources::Load<AudioClip>(path);
  for (auto _ : state) benchmark::DoNotOptimize(clip->ReadSamples());
  state.counters["seconds"] = clip->Length();
}

BENCHMARK_CAPTURE(Synthesise, Effect, "Sounds/Coin")->Name("Audio/SynthesiseEffect")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, Tune, "Music/Sunny")->Name("Audio/SynthesiseTune")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
