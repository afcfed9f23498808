// The water and the meadow of the rain-hop pond as they are drawn.

#include <gtest/gtest.h>

#include "core/system/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "minigames/rainhop/LevelController.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"

namespace pelluna::RainHop {
namespace {

// The first level as the game shows it once it has begun.
class RainHopWater : public testing::Test {
 protected:
  RainHopWater() {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rainhop/RainHop}"));
    driver.Step();
    host->Start(*FindInScene<LevelController>());
    FindInScene<LevelController>()->StartGame();
    for (int i = 0; i < 10; ++i) driver.Step();
    shot = Picture::Decode(Files::ReadBytes(driver.Screenshot("pond")));
  }

  TestContent sources;
  Driver driver{{.name = "rainhop-water", .frameSeconds = Driver::kSceneTestFrame}};
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Picture shot;
};

// Neighbouring tiles of the front water overlap a little, so that no gap opens between them. Where they do, the water
// must look as it does beside them: a see-through tile laid over another shows a darker stripe down the pond.
TEST_F(RainHopWater, ShowsNoSeamWhereTwoTilesOverlap) {
  const Weak<Camera> camera = Camera::Main();
  // The first two tiles, 11.98 apart and 12.2 wide, overlap between x 3.58 and 3.80, below the water's surface.
  const auto colourAt = [&](float x) {
    const Vector3 point = camera->WorldToScreenPoint({x, -1.8f, 0});
    return shot.At(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  for (const float beside : {3.2f, 4.2f}) {
    const Color32 seam = colourAt(3.69f), water = colourAt(beside);
    EXPECT_NEAR(seam.r, water.r, 1) << beside;
    EXPECT_NEAR(seam.g, water.g, 1) << beside;
    EXPECT_NEAR(seam.b, water.b, 1) << beside;
  }
}

// The meadow and both water layers are rows of tiles a little wider than the step between them. Each top edge must run
// on across the place where the next tile begins, with no step in it where one picture's wave or hill gives way to the
// next one's. A wave or a hill that did not run on would step by several pixels; the first column of a tile, which
// its edge covers only in part, may stand a pixel off the one before.
TEST_F(RainHopWater, EdgesRunOnWhereTheNextTileBegins) {
  const Weak<Camera> camera = Camera::Main();
  const auto near = [](Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
  };
  // The highest point of a column that shows the layer's colour.
  const auto topOf = [&](int column, Color32 colour) {
    for (int y = shot.Height() - 1; y >= 0; --y)
      if (near(shot.At(column, y), colour)) return y;
    return -1;
  };
  struct Row {
    const char* name;
    float seam;  // where the second tile's left edge stands
    Color32 colour;
  };
  // The second tile of each row begins at its place less half its width: the meadow's tiles are 14.5 wide, 14.375
  // apart from -1.025, the water's 12.2 wide, 11.98 apart from -2.31.
  for (const Row& row : {Row{"meadow", 14.375f - 1.025f - 7.25f, {0xcd, 0xee, 0xc0, 255}},
                         Row{"near meadow", 14.375f - 1.025f - 7.25f, {0xa9, 0xdc, 0x92, 255}},
                         Row{"far water", 11.98f - 2.31f - 6.1f, {0x7f, 0xc8, 0xf0, 255}},
                         Row{"near water", 11.98f - 2.31f - 6.1f, {0x52, 0xa9, 0xe0, 255}}}) {
    const int seam = static_cast<int>(camera->WorldToScreenPoint({row.seam, 0, 0}).x);
    int last = topOf(seam - 12, row.colour);
    ASSERT_GE(last, 0) << row.name;
    for (int column = seam - 11; column <= seam + 12; ++column) {
      const int top = topOf(column, row.colour);
      EXPECT_LE(std::abs(top - last), 2) << row.name << " at column " << column << " (the tile begins at " << seam
                                         << ")";
      last = top;
    }
  }
}

}  // namespace
}  // namespace pelluna::RainHop
