/*
 * Times the processor's share of a frame for a scroll grid of 500 tiles, moving or still. ShowGrid
 * builds the screen; Grid then draws it along its whole range untimed, noting the most draw calls,
 * before it times RunFrame alone. Layouts and canvas meshes are counted from a snapshot taken
 * after that pass, so that setting up stays out of them.
 */
#include <benchmark/benchmark.h>

#include "core/text/Utf8.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/Pointers.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

/// 96 different emoji from the atlas, or a texture for each tile as when pictures are downloaded.
enum class Pictures { Emoji, Textures };

Weak<Canvas> ShowGrid(TestContent& content, Pictures pictures) {
  const Weak<SceneObject> root = content.Instantiate(R"(
from: Kit/Screen
/Grid: {from: Kit/ScrollGrid, /Viewport/Content/Tile$n: {each: 500, from: Kit/Tile, text: Treat $n}})");
  char32_t number = 0;
  for (const Weak<SceneObject>& tile : root->FindDescendant("Content")->Children()) {
    const Weak<Image> image = tile->FindChild("Icon")->GetComponent<Image>();
    if (pictures == Pictures::Textures) image->SetSprite(New<Sprite>(New<Texture>(64, 64)));
    // The remainder is taken before the sum, so icons repeat after 96 tiles: tile 100 gets the
    // same one as tile 4.
    image->SetIcon(Utf8::Encode(std::u32string(1, U'🌰' + number++ % 96)));
  }
  return root->GetComponent<Canvas>();
}

/// All that a frame costs before the graphics driver is called: updates, a hit test, layout and the canvas's mesh.
void RunFrame(Canvas& canvas) {
  World::Step();
  benchmark::DoNotOptimize(Pointers::TopHitAt({640, 360}));
  DrawQueue queue{View()};
  canvas.CollectOverlay(queue);
}

void Grid(benchmark::State& state, Pictures pictures, float unitsPerFrame) {
  TestContent content;
  const Weak<Canvas> canvas = ShowGrid(content, pictures);
  const Weak<ScrollView> view = canvas->FindInChildren<ScrollView>();
  int drawCalls = 0;
  for (float position = 0; position <= 1; position += 0.04f) {
    view->SetVerticalPosition(position);
    Graphics::DrawFrame();
    drawCalls = std::max(drawCalls, Graphics::Statistics().drawCalls);
  }
  // One frame outside the count, to take up what the last move above left to do.
  RunFrame(*canvas);

  const Ui::Statistics before = Ui::Counts();
  // Scroll positions run from 0 to 1, so units become a share of the content's height: 20 units of
  // 10,000 would be 0.002.
  const float step = unitsPerFrame / view->Content()->Height();
  float travelled = 0;
  for (auto _ : state) {
    // PingPong turns back at the ends, so 1.3 travelled gives position 0.7. With a step of 0 the
    // position is never set.
    if (step > 0) view->SetVerticalPosition(Math::PingPong(travelled += step, 1));
    RunFrame(*canvas);
  }
  // Divides a total by the iterations, which gives the count for one frame; drawCalls stays a
  // plain maximum.
  const auto aFrame = [](int count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
  state.counters["drawCalls"] = drawCalls;
  state.counters["layouts"] = aFrame(Ui::Counts().layouts - before.layouts);
  state.counters["canvasMeshes"] = aFrame(Ui::Counts().canvasMeshes - before.canvasMeshes);
  World::Reset();
}

BENCHMARK_CAPTURE(Grid, scrolling, Pictures::Emoji, 20.0f)->Name("Ui/Scroll500")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Grid, textures, Pictures::Textures, 20.0f)
    ->Name("Ui/Scroll500Textures")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Grid, still, Pictures::Emoji, 0.0f)->Name("Ui/Still500")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
