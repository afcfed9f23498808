// The berry game's report as its host receives it, with no arcade, quest or scene file behind it.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/TypeInfo.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/hud/GameUIController.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/levels/LevelController.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"

namespace pelluna::Fruzzle {
namespace {

/// Points a reference field at a target, as the scene would.
void Refer(Component& owner, std::string_view field, Counted* target) {
  const FieldInfo* info = TypeInfo::Find(typeid(owner))->FindField(field);
  ASSERT_TRUE(info) << field;
  info->Edit(&owner, [&](void* value) { EXPECT_TRUE(info->type->setTarget(value, target)) << field; });
}

class BerryReport : public testing::Test {
 protected:
  BerryReport() {
    // Switched off, so that none of them looks for the rest of the scene.
    game = SpawnInactive<GameController>("Game");
    levels = SpawnInactive<LevelController>("Levels");
    menu = SceneObject::Create("Menu");
    Refer(*game, "levelController", levels.Get());
    Refer(*game, "levelConstructor", SpawnInactive<LevelConstructor>("Constructor").Get());
    Refer(*game, "gameUIController", SpawnInactive<GameUIController>("HUD").Get());
    Refer(*game, "menu", menu.Get());
    host->pointRatio = 10;
    host->Start(*game);
  }

  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<GameController> game;
  Weak<LevelController> levels;
  Weak<SceneObject> menu;
};

TEST_F(BerryReport, ALostGameIsReportedOnceWithItsScoreAndLevel) {
  game->puzzle.scores = 72;
  levels->levelID = 10;
  EXPECT_EQ(game->CalculateCashForPoints(game->puzzle.scores), 7);
  game->ExitGame();
  game->ExitGame();
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{72, 10, GameView::LOSE_GAME, 0}));
  EXPECT_EQ(host->endScreens.size(), 1u);
  EXPECT_EQ(host->returns, 0);
  EXPECT_FALSE(menu->IsActiveSelf());
  EXPECT_TRUE(game->IsGameOver());
}

TEST_F(BerryReport, AQuitGameSaysSo) {
  game->quitGame = true;
  levels->levelID = 3;
  game->ExitGame();
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{0, 3, GameView::QUIT_GAME, 0}));
}

}  // namespace
}  // namespace pelluna::Fruzzle
