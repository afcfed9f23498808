// The front water of the rain-hop pond as it is drawn.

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

// Neighbouring tiles of the front water overlap a little, so that no gap opens between them. Where they do, the water
// must look as it does beside them: a see-through tile laid over another shows a darker stripe down the pond.
TEST(RainHopWater, ShowsNoSeamWhereTwoTilesOverlap) {
  TestContent sources;
  Driver driver{{.name = "rainhop-water", .frameSeconds = Driver::kSceneTestFrame}};
  Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rainhop/RainHop}"));
  driver.Step();
  const Weak<LevelController> game = FindInScene<LevelController>();
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  host->Start(*game);
  game->StartGame();
  for (int i = 0; i < 10; ++i) driver.Step();

  const Picture shot = Picture::Decode(Files::ReadBytes(driver.Screenshot("water")));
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

}  // namespace
}  // namespace pelluna::RainHop
