/*
 * Checks how a contest entry's model grows: Initialize takes a size in percent, the scale stays at
 * one for about a second and then rises to 1 + size / 100, and a hidden object waits until it is
 * shown.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "tests/engine/scene/support/Frames.h"
#include "world/quests/competitions/CompetitionFood.h"

namespace pelluna {
namespace {

TEST(CompetitionFood, GrowsToItsSizeAfterASecondAndAHiddenEntryWhenShown) {
  const auto shown = Spawn<CompetitionFood>("Pumpkin");
  shown->Initialize(50);
  RunSeconds(0.9f);
  EXPECT_EQ(shown->Object()->LocalScale(), Vector3::One());
  ASSERT_TRUE(RunUntil([&] { return shown->Object()->LocalScale() == Vector3(1.5f, 1.5f, 1.5f); }));

  const auto hidden = SpawnInactive<CompetitionFood>("Marrow");
  hidden->Initialize(20);
  RunSeconds(2);
  EXPECT_EQ(hidden->Object()->LocalScale(), Vector3::One());
  hidden->Object()->SetActive(true);
  EXPECT_TRUE(RunUntil([&] { return hidden->Object()->LocalScale() == Vector3(1.2f, 1.2f, 1.2f); }));
}

}  // namespace
}  // namespace pelluna
