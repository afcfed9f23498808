// Spawn points, the outlines they lie in, and the items that the pet picks up.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "tests/engine/scene/support/Frames.h"
#include "world/quests/spawning/PickItem.h"
#include "world/quests/spawning/PolygonShape.h"
#include "world/quests/spawning/SpawningComponent.h"

namespace pelluna {
namespace {

/// A square of that size with its corner at the object, which stands at `at`.
Weak<PolygonShape> Square(float size, Vector3 at = {}) {
  const auto shape = Spawn<PolygonShape>("Square");
  shape->Object()->SetPosition(at);
  // Offsets from the object: size 2 at (1, 0, 1) covers 1 to 3 in both x and z.
  shape->SetControlPoints({{0, 0, 0}, {size, 0, 0}, {size, 0, size}, {0, 0, size}});
  return shape;
}

Weak<SpawningComponent> Grid(float xStart, float xEnd, float xStep, float zStep, List<Weak<PolygonShape>> inside,
                             List<Weak<PolygonShape>> outside = {}) {
  // Kept inactive until its areas and ranges are set, so that it does not build its points from
  // unset values on waking.
  const auto grid = SpawnInactive<SpawningComponent>("Grid");
  const auto orEmpty = [](List<Weak<PolygonShape>> shapes) {
    return shapes ? shapes : List<Weak<PolygonShape>>::Create();
  };
  grid->SetAreas(orEmpty(std::move(inside)), orEmpty(std::move(outside)));
  grid->SetGridX(xStart, xEnd, xStep);
  // A single row: from 0.5 a step of 1 goes past the end at 1, so the expected points differ only
  // in x.
  grid->SetGridZ(0.5f, 1, zStep);
  grid->Object()->SetActive(true);
  return grid;
}

List<float> Xs(const Weak<SpawningComponent>& grid) {
  return grid->ValidPositions().Select([](const auto& point) { return point->Position().x; });
}

PlxObjectPosition Index(int y) {
  PlxObjectPosition index;
  index.y = y;
  return index;
}

TEST(SpawningComponent, TheGridTakesTheOffsetsBeforeItsEndInsideAndNotExcluded) {
  // The square reaches from -1 to 9, so x = 0, 1 and 2 lie within it; 3 does too, but it is the
  // end and is left out.
  const auto grid = Grid(0, 3, 1, 1, {Square(10, {-1, 0, -1})});
  EXPECT_EQ(Xs(grid), (List<float>{0, 1, 2}));
  for (const auto& point : grid->ValidPositions()) EXPECT_EQ(point->Parent(), grid->Object());

  // The hole spans 0.75 to 1.25 in x and 0.25 to 0.75 in z, which takes out just the point at (1,
  // 0.5).
  const auto holed = Grid(0, 3, 1, 1, {Square(10, {-1, 0, -1})}, {Square(0.5f, {0.75f, 0, 0.25f})});
  EXPECT_EQ(Xs(holed), (List<float>{0, 2}));
  EXPECT_TRUE(Grid(0, 3, 1, 1, {Square(0.5f, {20, 0, 20})})->ValidPositions().IsEmpty());
}

// Adding a zero or negative step never reaches the end, so no points are made, even when just one
// axis has such a step.
TEST(SpawningComponent, AStepThatDoesNotMoveOnBuildsNoGrid) {
  for (const auto& [xStep, zStep] : {std::pair(0.f, 1.f), std::pair(-1.f, 1.f), std::pair(1.f, 0.f)}) {
    const auto grid = Grid(0, 3, xStep, zStep, {Square(10, {-1, 0, -1})});
    EXPECT_TRUE(grid->ValidPositions().IsEmpty()) << xStep << " " << zStep;
    EXPECT_FALSE(grid->GetItemAtIndex(Index(0)));
  }
}

// With three points, 4 counts round to 4 % 3 = 1. With no area to lie inside there are no points
// at all, and index 0 has to find nothing rather than be divided by a count of zero.
TEST(SpawningComponent, AnIndexCountsRoundAndANegativeOneFindsNothing) {
  const auto grid = Grid(0, 3, 1, 1, {Square(10, {-1, 0, -1})});
  EXPECT_EQ(grid->GetItemAtIndex(Index(4)), grid->ValidPositions()[1]);
  EXPECT_EQ(grid->GetItemAtIndex(Index(2)), grid->ValidPositions()[2]);
  EXPECT_FALSE(grid->GetItemAtIndex(Index(-1)));
  EXPECT_FALSE(Grid(0, 3, 1, 1, {})->GetItemAtIndex(Index(0)));
}

TEST(PolygonShape, CountsCrossingsToTheRight) {
  const auto square = Square(2, {1, 0, 1});
  // The upright sides stand at x = 1 and x = 3. From (2, 2) just the right one lies ahead, one
  // crossing; from 0.5 both do, an even number and so outside; from 3.5 none does.
  EXPECT_TRUE(square->Contains(2, 2));
  EXPECT_FALSE(square->Contains(0.5f, 2));
  EXPECT_FALSE(square->Contains(3.5f, 2));
  // A side whose ends share their x counts for a point at its x: on the left side that makes two crossings, on the
  // right side one.
  EXPECT_FALSE(square->Contains(1, 2));
  EXPECT_TRUE(square->Contains(3, 2));

  const auto triangle = Spawn<PolygonShape>("Triangle");
  triangle->SetControlPoints({{0, 0, 0}, {4, 0, 4}, {4, 0, 0}});
  EXPECT_TRUE(triangle->Contains(3, 1));
  // A point on the sloped edge does not count it, nor one on the edge along x.
  EXPECT_TRUE(triangle->Contains(2, 2));
  EXPECT_FALSE(triangle->Contains(5, 2));
}

template <class Item>
Weak<Item> Lay() {
  const auto item = Spawn<Item>("Berry");
  item->Object()->template AddComponent<BoxCollider>()->SetTrigger(true);
  RunFrames(1);
  return item;
}

Weak<BoxCollider> Toucher(const char* tag) {
  const auto body = Spawn<BoxCollider>(tag);
  body->Object()->SetTag(tag);
  return body;
}

TEST(PickItem, OnlyThePlayerPicksItAndOnlyOnce) {
  const auto item = Lay<PickItem>();
  const auto trigger = item->GetComponent<BoxCollider>();
  item->OnTriggerEnter(Toucher("Untagged"));
  EXPECT_TRUE(trigger->IsEnabled());
  RunSeconds(4);
  EXPECT_FALSE(item->IsProcessed());

  item->OnTriggerEnter(Toucher("Player"));
  // The trigger goes off at the touch itself, though the item counts as processed only between 2.5
  // and 3.5 seconds later.
  EXPECT_FALSE(trigger->IsEnabled());
  RunSeconds(2.5f);
  EXPECT_FALSE(item->IsProcessed());
  RunSeconds(1);
  EXPECT_TRUE(item->IsProcessed());
}

TEST(PickItem, AGroupGamesItemWaitsForPickingAndTellsAtOnce) {
  const auto item = Lay<MultiplayerPickItem>();
  // While picking is off, a touch leaves the trigger on, so that a later touch can still pick the
  // item.
  item->EnablePicking(false);
  item->OnTriggerEnter(Toucher("Player"));
  EXPECT_TRUE(item->GetComponent<BoxCollider>()->IsEnabled());
  EXPECT_FALSE(item->IsProcessed());

  item->EnablePicking(true);
  item->OnTriggerEnter(Toucher("Player"));
  RunFrames(2);
  EXPECT_TRUE(item->IsProcessed());
  // Past the time that a plain item needs to be processed, the picked one's object still exists.
  RunSeconds(4);
  EXPECT_TRUE(item->Object());
}

}  // namespace
}  // namespace pelluna
