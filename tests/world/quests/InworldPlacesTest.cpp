// Where an in-world quest puts its copies in a real zone, with the player's pet in it.

#include <optional>

#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/places/ZoneController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/world/PlxNPC.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "world/quests/inworld/InworldQuestController.h"

namespace pelluna {

/// Lets a test ask for the quest's own object.
class OwnObjectQuest : public InworldQuestController {
 public:
  using InworldQuestController::PlaceQuestObject;
};

namespace {

class InworldPlaces : public WorldTest {
 protected:
  /// Ada's pet in the town, moved away from where its model hangs.
  Vector3 PetInTown() {
    Do("start as ada");
    GoToTown();
    const auto pet = MyPet();
    const auto moved = Navigation::NearestPoint(pet->GetPosition() + Vector3{3, 0, 3}, 2);
    EXPECT_TRUE(moved);
    pet->SetAvatarPostionRotation(*moved, Quaternion::Identity());
    driver.Advance(0.1f);
    EXPECT_GT(Vector3::Distance(pet->GetPosition(), pet->Object()->Position()), 1);
    return pet->GetPosition();
  }

  Weak<InworldQuestController> Quest(const char* spawnMethod, float radius) {
    const auto quest = SceneObject::Create("Quest")->AddComponent<InworldQuestController>();
    quest->Settings()->spawnMethod = spawnMethod;
    quest->Settings()->radius = radius;
    return quest;
  }

  /// An object of the zone, a box two units on each side, standing on its base.
  static void PlaceBox(Vector3 at) {
    const auto box = SceneObject::Create("Box");
    MeshData data;
    data.positions = {{-1, 0, -1}, {1, 2, 1}, {1, 0, -1}};
    data.submeshes = {{0, 1, 2}};
    box->AddComponent<MeshRenderer>()->SetMesh(New<Mesh>(data));
    box->SetPosition(at);
    FindInScene<ZoneController>()->AddObject(PlxOID(4, 99, 0, 1), box);
  }
};

TEST_F(InworldPlaces, CopiesNearThePetGoAroundThePetItself) {
  const Vector3 pet = PetInTown();
  const auto quest = Quest("Proximity", 1);
  for (int i = 0; i < 20; ++i) {
    const Vector3 point = quest->PositionItem(i, 20);
    EXPECT_LE(Vector2::Distance(point.XZ(), pet.XZ()), 1.0001f);
    EXPECT_NEAR(point.y, pet.y, 1e-4);
  }
  quest->Settings()->spawnMethod = "ProximityDrop";
  EXPECT_NEAR(quest->PositionItem(0, 1).y, pet.y + 30, 1e-4);

  quest->Settings()->spawnMethod = "Proximity";
  const List<Vector3> points = quest->GetValidSpawningPoints(3);
  ASSERT_EQ(points.Count(), 3);
  for (const Vector3& point : points) EXPECT_LE(Vector2::Distance(point.XZ(), pet.XZ()), 1.0001f);
}

TEST_F(InworldPlaces, APointMustKeepClearOfTheZonesObjects) {
  PetInTown();
  const Vector3 side = Vector3{1.4f, 0, 0};
  const Vector3 across = Vector3{0, 0, 1.6f};
  // A spot of open ground, where every point looked at below lies on the walkable ground: where the pet arrives
  // differs from run to run, and near a wall or a bench a point beside it is not.
  const auto open = [&](Vector3 at) {
    for (const Vector3& offset : {Vector3{}, side, -side, across, -across}) {
      if (!Navigation::NearestPoint(at + offset, 0.1f)) return false;
    }
    return true;
  };
  const Vector3 arrived = MyPet()->GetPosition();
  std::optional<Vector3> spot;
  for (const Vector3 move : {Vector3{}, Vector3{3, 0, 0}, Vector3{-3, 0, 0}, Vector3{0, 0, 3}, Vector3{0, 0, -3},
                             Vector3{3, 0, 3}, Vector3{-3, 0, -3}, Vector3{3, 0, -3}, Vector3{-3, 0, 3}}) {
    const auto at = Navigation::NearestPoint(arrived + move, 1);
    if (at && open(*at)) {
      spot = *at;
      break;
    }
  }
  ASSERT_TRUE(spot) << "no open ground near the pet";
  MyPet()->SetAvatarPostionRotation(*spot, Quaternion::Identity());
  driver.Advance(0.1f);
  const Vector3 pet = MyPet()->GetPosition();
  const auto quest = Quest("Proximity", 1);
  const auto agent = MyPet()->BehaviourObject()->FindInChildren<NavAgent>();
  EXPECT_TRUE(quest->CheckSurroundings(pet, agent));
  // The box kept clear of is half a size off towards -x and +z, and half as large again: here it is centred on the pet
  // and reaches 1.5 units each way.
  PlaceBox(pet + Vector3{1, 0, -1});
  for (const Vector3& offset : {Vector3{}, side, -side}) {
    const auto point = Navigation::NearestPoint(pet + offset, 0.1f);
    ASSERT_TRUE(point) << offset.x;
    EXPECT_FALSE(quest->CheckSurroundings(*point, agent)) << offset.x;
  }
  for (const Vector3& offset : {across, -across}) {
    const auto point = Navigation::NearestPoint(pet + offset, 0.1f);
    ASSERT_TRUE(point) << offset.z;
    EXPECT_TRUE(quest->CheckSurroundings(*point, agent)) << offset.z;
  }
  // Dropped copies need no room.
  quest->Settings()->spawnMethod = "ProximityDrop";
  EXPECT_TRUE(quest->CheckSurroundings(pet, agent));
  quest->Settings()->spawnMethod = "Proximity";
  EXPECT_TRUE(quest->GetValidSpawningPoints(3).IsEmpty()) << "every point near the pet is inside the box";
}

// A quest may sit in a tile that is hidden while its panel is closed: its own object, asked for then, is placed once
// the tile shows, and not at all when the quest took its things away meanwhile.
TEST_F(InworldPlaces, TheOwnObjectAskedForWhileTheQuestIsHiddenIsPlacedOnceItShows) {
  PetInTown();
  const auto quest = Quest("Position", 0);
  quest->quest = New<PlxQuest>();
  quest->quest->assetMap =
      Sandbox().Server().GetCatalogue().Find(Sandbox().IdOf("npcs", "Olive")).As<PlxNPC>()->assetMap;
  const Weak<SceneObject> tile = quest->Object();
  const auto ask = &OwnObjectQuest::PlaceQuestObject;

  tile->SetActive(false);
  (quest.Get()->*ask)();
  driver.Advance(0.2f);
  EXPECT_TRUE(quest->Placed().IsEmpty());
  tile->SetActive(true);
  driver.WaitUntil([&] { return quest->Placed().Count() == 1; }, "the quest's own object");
  driver.Advance(0.5f);
  EXPECT_EQ(quest->Placed().Count(), 1) << "it is placed once";

  quest->UnSpawnItems();
  tile->SetActive(false);
  (quest.Get()->*ask)();
  quest->UnSpawnItems();
  tile->SetActive(true);
  driver.Advance(0.5f);
  EXPECT_TRUE(quest->Placed().IsEmpty()) << "what was taken away is not placed later";
}

}  // namespace
}  // namespace pelluna
