#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/physics/ColliderPicker.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

// A camera that trails a pet six units back, at the height of the point that it watches, so that it looks along -z.
constexpr const char* kRig = R"(
/Pet: {}
/Shot:
  VirtualCamera: {follow: Pet, lookAt: Pet, followOffset: [0, 1, -6], lookAtOffset: [0, 1, 0], followDamping: 1,
                  clearance: 0.3}
)";

class CameraColliders : public testing::Test {
 protected:
  Weak<SceneObject> Rig() {
    const Weak<SceneObject> rig = content.Instantiate(kRig);
    shot = rig->FindChild("Shot");
    RunFrames();
    return rig;
  }
  float Z() const { return shot->Position().z; }

  TestContent content;
  Weak<SceneObject> shot;
};

TEST_F(CameraColliders, TheCameraStopsShortOfACameraColliderBetweenItAndWhatItWatches) {
  Rig();
  EXPECT_NEAR(Z(), -6, 1e-4) << "nothing in the way";
  // A wall 2.5 units behind the pet: the camera stands its clearance in front of it, and still looks at the pet.
  const auto wall =
      content.Instantiate("{layer: CameraCollider, position: [0, 1, -3], BoxCollider: {size: [4, 4, 1]}}");
  RunFrames();
  EXPECT_NEAR(Z(), -2.2, 0.02);
  EXPECT_NEAR(shot->Position().y, 1, 1e-3);
  EXPECT_LT(Vector3::Angle(shot->Forward(), Vector3::Forward()), 0.01);

  // Once the wall is gone, it goes back out as it follows, not in one jump.
  DestroyNow(wall);
  RunFrames();
  EXPECT_GT(Z(), -3);
  EXPECT_LT(Z(), -2.2);
  RunSeconds(1.5f);
  EXPECT_NEAR(Z(), -6, 0.01);
}

TEST_F(CameraColliders, OnlyCameraCollidersBetweenItAndWhatItWatchesStandInTheWay) {
  struct Case {
    const char* what;
    const char* layer;
    float at;
    bool trigger;
    float z;
  };
  const Case cases[] = {
      {"a camera collider", "CameraCollider", -3, false, -2.2f},
      {"a trigger", "CameraCollider", -3, true, -2.2f},
      {"a wall on another layer", "Walls", -3, false, -6},
      {"a trigger on another layer", "IgnoreRays", -3, true, -6},
      {"one beyond the camera", "CameraCollider", -7, false, -6},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const auto rig = Rig();
    const auto thing = content.Instantiate(
        fmt::format("{{layer: {}, position: [0, 1, {}], BoxCollider: {{size: [4, 4, 1], trigger: {}}}}}", each.layer,
                    each.at, each.trigger));
    RunFrames();
    EXPECT_NEAR(Z(), each.z, 0.02);
    DestroyNow(thing);
    DestroyNow(rig);
  }
}

// A house's block takes in the mat before its door, so a pet on the mat stands inside it, half a unit from its face.
// Facing away from the house, the camera behind it would go through the walls; facing the door, it leaves the block by
// the mat and passes nothing.
TEST_F(CameraColliders, ABlockThatThePetStandsInStandsInTheWayOnlyOfTheCameraThatGoesDeeperIntoIt) {
  struct Case {
    const char* what;
    float blockAt;
    float z;
  };
  const Case cases[] = {
      {"the house behind the pet", -3.75f, 0},
      {"the house before the pet", 3.75f, -6},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const auto rig = Rig();
    const auto block = content.Instantiate(fmt::format(
        "{{layer: CameraCollider, position: [0, 1, {}], BoxCollider: {{size: [4, 4, 8.5], trigger: true}}}}",
        each.blockAt));
    RunFrames();
    EXPECT_NEAR(Z(), each.z, 0.02);
    DestroyNow(block);
    DestroyNow(rig);
  }
}

// A pet on the mat that turns its back on the door: the camera behind it would stand in the house, so it turns about
// her and looks at her along the house's front, not at the door that it looked at a moment before.
TEST_F(CameraColliders, ACameraThatTheHouseBehindThePetStopsLooksAtHerAlongItsFront) {
  const auto rig = content.Instantiate(R"(
/Pet: {}
/Shot:
  VirtualCamera: {follow: Pet, lookAt: Pet, followOffset: [0, 1, -6], followAxes: Heading, lookAtOffset: [0, 1, 0],
                  clearance: 0.3}
)");
  shot = rig->FindChild("Shot");
  const auto house = content.Instantiate(
      "{layer: CameraCollider, position: [0, 1, 3.75], BoxCollider: {size: [4, 4, 8.5], trigger: true}}");
  RunFrames();
  EXPECT_NEAR(Z(), -6, 0.02) << "facing the door";
  EXPECT_LT(Vector3::Angle(shot->Forward(), Vector3::Forward()), 0.01);

  rig->FindChild("Pet")->SetRotation(Quaternion::Euler(0, 180, 0));
  RunFrames();
  EXPECT_NEAR(Z(), 0, 0.02);
  EXPECT_NEAR(std::abs(shot->Position().x), 6, 0.02);
  EXPECT_LT(Vector3::Angle(shot->Forward(), Vector3::Zero() - shot->Position().WithY(0)), 0.01) << "along the front";
  DestroyNow(house);
  DestroyNow(rig);
}

// A camera that trails the pet from above, as the one behind a pet at home does, with a wall close behind the pet: it
// turns about her to the side from which the way out is clear, and looks at her along the wall, rather than look
// straight down on her or come in right behind her head. A wall on that side too turns it the other way. Boxed in on
// three sides, it comes in along the way down to her, looking down no steeper than from the height at which it would
// stand against the wall.
TEST_F(CameraColliders, ACameraThatAWallCloseBehindThePetStopsTurnsToTheSideThatIsClear) {
  constexpr const char* kBehind = "{position: [0, 4, -1], BoxCollider: {size: [14, 8, 1]}}";
  constexpr const char* kLeft = "{position: [-1, 4, 0], BoxCollider: {size: [1, 8, 14]}}";
  constexpr const char* kRight = "{position: [1, 4, 0], BoxCollider: {size: [1, 8, 14]}}";
  struct Case {
    const char* what;
    std::vector<const char*> blocks;
    float x;
    float z;
  };
  const Case cases[] = {
      {"a wall behind her", {kBehind}, -6, 0},
      {"walls behind her and on the side it turns to first", {kBehind, kLeft}, 6, 0},
      {"walls behind her and on both sides", {kBehind, kLeft, kRight}, 0, -0.2f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const auto rig = content.Instantiate(R"(
/Pet: {}
/Shot:
  VirtualCamera: {follow: Pet, lookAt: Pet, followOffset: [0, 3, -6], lookAtOffset: [0, 1, 0], clearance: 0.3}
)");
    shot = rig->FindChild("Shot");
    std::vector<Weak<SceneObject>> blocks;
    for (const char* block : each.blocks) {
      blocks.push_back(content.Instantiate(block));
      blocks.back()->SetLayer(Layer::kCameraCollider);
    }
    RunFrames();
    EXPECT_NEAR(shot->Position().x, each.x, 0.05);
    EXPECT_NEAR(shot->Position().z, each.z, 0.05);
    const Vector3 sight = Vector3(0, 1, 0) - shot->Position();
    EXPECT_LT(Vector3::Angle(shot->Forward(), sight), 0.5) << "it looks at the pet";
    EXPECT_GT(Vector3::Angle(shot->Forward(), Vector3::Down()), 35) << "not straight down";
    for (const Weak<SceneObject>& block : blocks) DestroyNow(block);
    DestroyNow(rig);
  }
}

TEST_F(CameraColliders, ATapLooksPastThem) {
  const auto block = content.Instantiate("{layer: CameraCollider, BoxCollider: {size: 2, trigger: true}}");
  const Ray down({0, 9, 0}, Vector3::Down());
  EXPECT_FALSE(Physics::Raycast(down));
  ASSERT_TRUE(Physics::Raycast(down, 99, Layer::Mask(Layer::kCameraCollider)));
  EXPECT_EQ(Physics::Raycast(down, 99, Layer::Mask(Layer::kCameraCollider))->object, block);
}

TEST_F(CameraColliders, APickerThatPassesLayersOfItsOwnStillPassesThem) {
  const auto camera =
      content
          .Instantiate(
              "{position: [0, 9, 0], rotation: [90, 0, 0], Camera: {}, ColliderPicker: {passThrough: [Walls]}}")
          ->GetComponent<Camera>();
  const auto floor = content.Instantiate("{BoxCollider: {size: [9, 0.1, 9]}}");
  const Vector2 middle = camera->WorldToScreenPoint({0, 0, 0}).XY();
  for (const char* layer : {"CameraCollider", "IgnoreRays", "12"}) {
    SCOPED_TRACE(layer);
    const auto above = content.Instantiate(
        fmt::format("{{position: [0, 3, 0], layer: {}, BoxCollider: {{size: 2, trigger: true}}}}", layer));
    EXPECT_EQ(Pointers::TopHitAt(middle).object, floor);
    above->SetActive(false);
  }
  const auto item = content.Instantiate("{position: [0, 3, 0], layer: 8, BoxCollider: {size: 2, trigger: true}}");
  EXPECT_EQ(Pointers::TopHitAt(middle).object, item);
}

TEST_F(CameraColliders, WithoutClearanceItGoesWhereItIsSent) {
  const auto rig = Rig();
  shot->GetComponent<VirtualCamera>()->clearance = 0;
  content.Instantiate("{layer: CameraCollider, position: [0, 1, -3], BoxCollider: {size: [4, 4, 1]}}");
  RunFrames();
  EXPECT_NEAR(Z(), -6, 1e-4);
}

}  // namespace
}  // namespace pelluna
