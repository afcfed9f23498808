/*
 * Times bulk work on the scene: making copies of a small template, destroying them, and stepping a
 * world of 10,000 objects. MakeTile and Fill supply the objects for the first two, while Frame
 * makes its own. All share the one World, so each benchmark resets it before it ends.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

class Tile : public Component {
 public:
  static void Describe(Type<Tile>& type) { type.Field("icon", &Tile::icon).Field("price", &Tile::price); }

  Weak<SceneObject> icon;
  int price = 0;
};

class Ticker : public Component {
 public:
  void Update() override { age += Time::Delta(); }

  float age = 0;
};

Ref<Template> MakeTile() {
  auto tile = New<Template>("Tile");
  for (const char* name : {"Back", "Icon", "Label"}) SceneObject::Create(name, tile->Root());
  tile->Root()->AddComponent<Tile>()->icon = tile->Root()->FindChild("Icon");
  return tile;
}

Weak<SceneObject> Fill(const Ref<Template>& tile, int count) {
  const Weak<SceneObject> parent = SceneObject::Create("Parent");
  for (int made = 0; made < count; ++made) Instantiate(tile, parent);
  return parent;
}

void Instantiation(benchmark::State& state, int count) {
  const Ref<Template> tile = MakeTile();
  for (auto _ : state) {
    Fill(tile, count);
    // Clearing the world stays off the clock, and keeps objects of earlier iterations from piling
    // up.
    state.PauseTiming();
    World::Reset();
    state.ResumeTiming();
  }
}

void Destruction(benchmark::State& state, int count) {
  const Ref<Template> tile = MakeTile();
  for (auto _ : state) {
    state.PauseTiming();
    World::Reset();
    const Weak<SceneObject> parent = Fill(tile, count);
    // An untimed step, so that whatever the first step does for new objects is not counted as
    // destruction.
    World::Step();
    state.ResumeTiming();
    for (const Weak<SceneObject>& child : parent->Children()) Destroy(child);
    // Timed with the Destroy calls, so that work they put off until the step counts as well.
    World::Step();
  }
  World::Reset();
}

// T decides what a step has to do: Ticker overrides Update and Tile does not, so the two results
// differ by the cost of the updates.
template <class T>
void Frame(benchmark::State& state) {
  for (int made = 0; made < 10000; ++made) SceneObject::Create()->AddComponent<T>();
  World::Step();
  for (auto _ : state) World::Step();
  World::Reset();
}

BENCHMARK_CAPTURE(Instantiation, , 5000)->Name("Scene/Instantiate5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Instantiation, , 50000)->Name("Scene/Instantiate50000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Destruction, , 5000)->Name("Scene/Destroy5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Destruction, , 50000)->Name("Scene/Destroy50000")->Unit(benchmark::kMillisecond);
BENCHMARK(Frame<Ticker>)->Name("Scene/Update10000")->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame<Tile>)->Name("Scene/Idle10000")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelluna
