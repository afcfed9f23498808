// What the rocket jumper's bar shows while the platforms pass under it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "minigames/rocket/GameMain.h"
#include "minigames/rocket/Pieces.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Target.h"

namespace pelluna::Zoomjet {
namespace {

// Loads the rocket scene under a driver and starts the game through a fake host. The two frames
// that follow let the level be laid out before a test looks for its platforms.
class RocketHud : public testing::Test {
 protected:
  RocketHud() : driver({.name = "rocket-hud", .frameSeconds = Driver::kSceneTestFrame}) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rocket/Rocket}"));
    driver.Step();
    game = FindInScene<GameMain>();
    host->Start(*game);
    RunFrames(2);
  }

  TestContent sources;
  Driver driver;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<GameMain> game;
};

// Captures each counter twice, bare and with a platform moved behind it, and compares the pixels.
// No frame runs between the two captures, so neither the counter's text nor a moving platform can
// change them.
TEST_F(RocketHud, APlatformUnderACounterDoesNotShowThroughIt) {
  const Weak<Camera> camera = Camera::Main();
  ASSERT_TRUE(camera);
  for (const char* counter : {"Score", "Boosts", "Cash"}) {
    SCOPED_TRACE(counter);
    const auto seen = Target::Path(counter).In("Bar").Sightings();
    ASSERT_EQ(seen.size(), 1u);
    // The inside of the counter's pill, clear of its rounded ends.
    const Rect area = seen[0].area;
    const Rect inside = Rect::FromMinMax(area.PointAt({0.3f, 0.2f}), area.PointAt({0.9f, 0.8f}));
    const Picture bare = Graphics::CaptureScreen();

    // The nearest platform, moved to lie behind the middle of the counter.
    const auto& platforms = game->Platforms();
    ASSERT_FALSE(platforms.empty());
    const Weak<SceneObject> platform = platforms.front()->Object();
    const Vector3 before = platform->Position();
    const Vector2 middle = inside.Center();
    // The platform keeps its distance from the camera, so it is drawn at its usual size and on its
    // usual side of the bar.
    const float depth = camera->WorldToScreenPoint(before).z;
    platform->SetPosition(camera->ScreenToWorldPoint({middle.x, middle.y, depth}));
    const Picture covered = Graphics::CaptureScreen();
    // Put back so that the next counter's bare picture does not include it.
    platform->SetPosition(before);

    int worst = 0;
    for (int y = static_cast<int>(inside.y); y < static_cast<int>(inside.YMax()); ++y)
      for (int x = static_cast<int>(inside.x); x < static_cast<int>(inside.XMax()); ++x) {
        const Color32 a = bare.At(x, y), b = covered.At(x, y);
        // Keeps the largest difference in any one colour channel, since an average could hide a
        // thin edge showing through.
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    EXPECT_LE(worst, 4) << "the platform changes the counter's pixels by up to " << worst;
  }
}

}  // namespace
}  // namespace pelluna::Zoomjet
