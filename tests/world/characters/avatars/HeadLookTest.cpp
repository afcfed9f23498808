/*
 * Turns a small chain of neck, head and arm towards a target and checks the yaw that the bones end
 * up with. Each test builds its own Figure, gives its controller a target and steps the world
 * itself, so the pose changes only as frames are asked for.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "world/characters/avatars/HeadLookController.h"

namespace pelluna {
namespace {

struct Figure {
  explicit Figure(float bendingMultiplier = 0.6f, float threshold = 0) {
    // Inactive until the lists are filled, so that the controller first becomes active with its
    // segment and exempt joint in place.
    root->SetActive(false);
    look = root->AddComponent<HeadLookController>();
    look->overrideAnimation = true;
    look->segments.push_back({neck, head, threshold, bendingMultiplier});
    SceneObject::Create("Paw", arm)->SetLocalPosition(Vector3::Forward());
    look->nonAffectedJoints.push_back({arm, 0});
    root->SetActive(true);
  }

  static float Yaw(const Weak<SceneObject>& bone) { return Math::DeltaAngle(0, bone->EulerAngles().y); }

  Weak<SceneObject> root = SceneObject::Create();
  Weak<SceneObject> neck = SceneObject::Create("Neck", root);
  Weak<SceneObject> head = SceneObject::Create("Head", neck);
  Weak<SceneObject> arm = SceneObject::Create("Arm", neck);
  Weak<HeadLookController> look;
};

void Pass(float seconds) {
  for (int frame = 0; frame < seconds * 60; ++frame) World::Step();
}

TEST(HeadLook, SettlesAtItsShareOfTheAngleSpreadOverTheChain) {
  // 50 * 0.6 gives 30. 100 would give 60 but settles at 70, 30 short of the target, and -150 stops
  // at -80 instead of -90. 15 lies within the threshold of 20, so nothing bends.
  const struct {
    float target, multiplier, threshold, bend;
  } cases[] = {{50, 0.6f, 0, 30}, {-150, 0.6f, 0, -80}, {100, 0.6f, 0, 70}, {50, -0.6f, 0, -30}, {15, 0.6f, 20, 0}};
  for (const auto& each : cases) {
    const Figure figure(each.multiplier, each.threshold);
    figure.look->target = Quaternion::Euler(0, each.target, 0) * Vector3::Forward();
    Pass(3);
    EXPECT_NEAR(Figure::Yaw(figure.head), each.bend, 0.5f) << each.target;
    // Neck and head turn by equal parts, and the head adds its own to the neck's.
    EXPECT_NEAR(Figure::Yaw(figure.neck), each.bend / 2, 0.5f) << each.target;
  }
}

TEST(HeadLook, LooksUpAndThenLetsGo) {
  const Figure figure;
  figure.look->LookAtTarget({0, 5, 5});
  Pass(0.9f);
  EXPECT_GT(figure.head->Forward().y, 0.4f);
  Pass(0.2f);
  EXPECT_EQ(figure.look->target, Vector3(0, 0, 2));
  Pass(0.3f);
  EXPECT_EQ(figure.look->target, Vector3::Zero());
}

TEST(HeadLook, AnUnaffectedJointKeepsItsDirection) {
  const Figure figure;
  figure.look->target = {1, 0, 1};
  World::Step();
  EXPECT_GT(Figure::Yaw(figure.neck), 0.5f);
  // The arm hangs from the neck, so without its exemption it would have turned along.
  EXPECT_NEAR(Figure::Yaw(figure.arm), 0, 0.1f);
}

TEST(HeadLook, AChainThatLostItsPlaceIsLeftAsItIs) {
  const Figure figure;
  figure.look->target = {1, 0, 1};
  figure.neck->SetParent(nullptr);
  World::Step();
  EXPECT_NEAR(Figure::Yaw(figure.neck), 0, 0.01f);
  EXPECT_NEAR(Figure::Yaw(figure.head), 0, 0.01f);
}

}  // namespace
}  // namespace pelluna
