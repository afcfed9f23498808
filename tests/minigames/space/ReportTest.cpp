// The space hop's report as its host receives it, with no arcade, quest or scene file behind it.

#include <gtest/gtest.h>

#include "minigames/space/Space.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"

namespace pelluna::StarPlunder {
namespace {

class SpaceReport : public testing::Test {
 protected:
  SpaceReport() {
    space = SpawnInactive<Space>("Game");
    host->pointRatio = 10;
    host->Start(*space);
    // With no scene there are no colliders: the run finds the hero's contacts itself.
    space->Run().findsContacts = true;
    space->Run().StartGame(nullptr, false);
    space->Run().Tap();
    auto& chain = *space->Run().items()[1];
    chain.bottles = {std::make_shared<BottleSettings>("Bottle2", 0, 0, 0, Tuning()),
                     std::make_shared<BottleSettings>("Bottle3", 0, 0, 0, Tuning())};
    for (const auto& bottle : chain.bottles) {
      bottle->chain = &chain;
      space->Run().Collision(bottle);
    }
  }

  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<Space> space;
};

TEST_F(SpaceReport, AQuitGameIsReportedOnceWithItsScore) {
  ASSERT_EQ(space->Run().Score(), 25 + 25);
  EXPECT_EQ(space->CalculateCashForPoints(space->Run().Score()), 5);
  space->Quit();
  space->Quit();
  RunSeconds(1.1f);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{50, 0, GameView::QUIT_GAME, 0}));
  EXPECT_EQ(host->endScreens.size(), 1u);
}

TEST_F(SpaceReport, AFallIsReportedAsALostGame) {
  // He comes down on the planet that he left as soon as he may land; then wait until it has turned him to its
  // underside, and jump away from it.
  SpaceRun& run = space->Run();
  while (run.IsFly() && run.FlyDistance() < SpaceRun::IGNORE_DISTANCE) run.Tick(1.0f / 60);
  run.Collision(0, run.HeroPosition());
  ASSERT_EQ(run.HeroFlight(), SpaceRun::Flight::Standing);
  bool jumped = false;
  for (int frame = 0; frame < 60 * 60 && run.InGame(); ++frame) {
    const int at = run.CurrentIndex();
    const Vector2 centre = SpaceRun::World(*run.items()[at]->gravity);
    const float radius = run.items()[at]->gravity->radius() / 50;
    if (!jumped && run.HeroFlight() == SpaceRun::Flight::Standing && run.HeroPosition().y < centre.y - 0.9f * radius) {
      run.Tap();
      jumped = true;
    }
    run.Tick(1.0f / 60);
  }
  EXPECT_TRUE(jumped);
  RunSeconds(1.1f);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{50, 0, GameView::LOSE_GAME, 0}));
}

}  // namespace
}  // namespace pelluna::StarPlunder
