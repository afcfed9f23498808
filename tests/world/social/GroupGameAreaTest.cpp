// The bubble ring in the town, as pets walk by it, into it and aside in it.

#include <fmt/format.h>

#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/dialogs/SystemMessageObject.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/scene/ComponentSearch.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "world/quests/groups/GroupGameQuestController.h"
#include "world/social/groups/GroupGameProximityDetection.h"

namespace pelluna {
namespace {

std::string At(Vector3 spot) { return fmt::format("at {} {}", spot.x, spot.z); }

class GroupGameArea : public WorldTest {
 protected:
  void SetUp() override {
    Do("start as ada");
    GoToTown();
    ring = FindInScene<GroupGameProximityDetection>();
    ASSERT_TRUE(ring);
    driver.WaitUntil([&] { return HasGame(); }, "the ring's game");
  }

  void TearDown() override { SystemMessageManager::Cleanup(); }

  bool HasGame() const {
    return static_cast<bool>(ring->Object()->FindInChildren<GroupGameQuestController>(Inactive::Include));
  }
  bool InTheRing(Vector3 spot) const { return ring->Area().Contains(spot.x, spot.z); }

  void PutPetAt(Vector3 spot) {
    MyPet()->GetPetController()->Teleport(spot, Quaternion::Identity());
    driver.Advance(1);
    Do("pet of ada is Idle");
  }

  /// Walks the pet there, and tells where it first set foot in the ring, if it did.
  std::optional<Vector3> WalkTo(Vector3 spot) {
    MyPet()->GetPetController()->Move(spot);
    std::optional<Vector3> inside;
    for (int frame = 0; frame < 600; ++frame) {
      driver.Step();
      const Vector3 at = MyPet()->GetPosition();
      if (!inside && InTheRing(at)) inside = at;
      if (Vector3::Distance(at.WithY(0), spot.WithY(0)) < 0.05f) break;
    }
    EXPECT_LT(Vector3::Distance(MyPet()->GetPosition().WithY(0), spot.WithY(0)), 0.05f) << At(MyPet()->GetPosition());
    return inside;
  }

  static String Asked() {
    const auto message = SystemMessageManager::CurrentMessage();
    return message ? message->titleText : String();
  }

  Weak<GroupGameProximityDetection> ring;
};

// The ring's ground reaches the road's north edge: a pet that walks along the road, or across the square past the
// ring, goes round it and joins nothing, and one sent into it walks in and joins its game.
TEST_F(GroupGameArea, APetThatPassesByGoesRoundTheRingAndOneSentIntoItJoins) {
  const struct {
    const char* what;
    Vector3 from, to;
  } walks[] = {
      {"along the road's north edge", {35.5f, 0, 20.4f}, {44.5f, 0, 20.4f}},
      {"across the square", {35.5f, 0, 19.5f}, {44.5f, 0, 21.5f}},
      {"back again", {44.5f, 0, 21.5f}, {35.5f, 0, 19.5f}},
  };
  for (const auto& [what, from, to] : walks) {
    PutPetAt(from);

    const std::optional<Vector3> inside = WalkTo(to);
    EXPECT_FALSE(inside) << what << ": in the ring " << At(inside.value_or(Vector3()));
  }
  const auto game = ring->Object()->FindInChildren<GroupGameQuestController>(Inactive::Include);
  EXPECT_FALSE(game->IsAccepted() || game->IsStarted());
  EXPECT_EQ(Asked(), String());

  EXPECT_TRUE(WalkTo({39.5f, 0, 22}));
  Do("quest is \"Bubble Chase\" ACCEPTED");
}

// A step aside may take a pet out of the ring only while its player plays no game there, and never into it, which
// would join its game.
TEST_F(GroupGameArea, AStepAsideLeavesThePlayersGamesAsTheyAre) {
  const GroupGameProximityDetection::Bounds area = ring->Area();
  const Vector3 middle(39.5f, 0, 21.5f), edge(area.east, 0, 21.5f);
  const Vector3 out = edge + Vector3(1.25f, 0, 0), farOut = edge + Vector3(2.5f, 0, 0);
  const struct {
    const char* what;
    Vector3 from, to;
    bool before, whilePlaying;
  } steps[] = {
      {"within it", middle, edge, true, true},
      {"out of it", edge, out, true, false},
      {"into it", out, edge, false, false},
      {"beside it", out, farOut, true, true},
  };
  for (const auto& [what, from, to, before, whilePlaying] : steps) {
    EXPECT_EQ(GroupGameProximityDetection::KeepsInGame(from, to), before) << what;
  }
  EXPECT_TRUE(WalkTo({39.5f, 0, 22}));
  Do("quest is \"Bubble Chase\" ACCEPTED");
  for (const auto& [what, from, to, before, whilePlaying] : steps) {
    EXPECT_EQ(GroupGameProximityDetection::KeepsInGame(from, to), whilePlaying) << what << ", playing";
  }
}

}  // namespace
}  // namespace pelluna
