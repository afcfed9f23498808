#include "engine/render/StepSmoothing.h"

#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Time.h"
#include "tests/engine/render/Stage.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

/// Moves its object along x in every physics step, as a runner's hero and camera move.
class Stepper : public Component {
 public:
  void PhysicsStep() override { Object()->Translate({stride, 0, 0}, Axes::World); }
  float stride = 0.5f;
};

class StepSmoothingTest : public Stage {
 protected:
  /// A smoothed object that moves `stride` a step, from x 0.
  Weak<SceneObject> Runner(float stride, const Weak<SceneObject>& object) {
    object->AddComponent<Stepper>()->stride = stride;
    object->AddComponent<StepSmoothing>();
    return object;
  }
  static float DrawnX(const SceneObject& object) {
    StepSmoothing::PrepareDrawing();
    return StepSmoothing::DrawnMatrix(object).Position().x;
  }
};

TEST_F(StepSmoothingTest, WhatMovesInStepsIsDrawnMovingEvenlyAndStaysWhereTheStepsPutIt) {
  const auto runner = Runner(0.5f, SceneObject::Create("Runner"));
  const auto child = SceneObject::Create("Hat", runner);
  child->SetLocalPosition({0, 1, 0});
  RunFrames(2);
  std::vector<float> exactMoves, drawnMoves;
  float exact = runner->Position().x, drawn = DrawnX(*runner);
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    exactMoves.push_back(runner->Position().x - exact);
    drawnMoves.push_back(DrawnX(*runner) - drawn);
    exact = runner->Position().x;
    drawn = DrawnX(*runner);
    // Drawn a step behind, at the time of the clock less one step.
    EXPECT_NEAR(drawn, 0.5f * (Time::PreciseNow() - 0.02) / 0.02, 1e-4) << frame;
    EXPECT_EQ(runner->Position().x, 0.5f * static_cast<float>(Math::RoundToInt(Time::PhysicsNow() / 0.02f)));
    EXPECT_EQ(StepSmoothing::DrawnMatrix(*child).Position(), Vector3(drawn, 1, 0)) << "the child goes with it";
    EXPECT_EQ(child->Position().x, exact);
  }
  for (size_t frame = 0; frame < drawnMoves.size(); ++frame) EXPECT_NEAR(drawnMoves[frame], 0.5f * 50 / 60, 1e-4);
  EXPECT_EQ(std::count(exactMoves.begin(), exactMoves.end(), 0.0f), 2) << "the steps stall one frame in six";
}

TEST_F(StepSmoothingTest, ASmoothedCameraDrawsTheWorldFromWhereItIsDrawn) {
  Square("color: ffffff");
  const auto eye = Runner(0.5f, camera->Object());
  RunFrames(6);  // five steps: the camera is at 2.5 and drawn at 2
  ASSERT_EQ(eye->Position().x, 2.5f);
  ASSERT_NEAR(DrawnX(*eye), 2, 1e-4);
  // The square's right edge, at x 1, shows at 1.5 left of the centre from where the camera is, at 1 from where it is
  // drawn.
  EXPECT_EQ(ColorAt(-1.25f, 0), "FFFFFF");
  EXPECT_EQ(ColorAt(-0.75f, 0), "000000");
  // Rays and points for hit tests come from where it is.
  EXPECT_NEAR(camera->WorldToViewportPoint({2.5f, 0, 0}).x, 0.5f, 1e-5);
}

// What is drawn below a smoothed object goes with it, whatever draws it: a sprite, a mesh, or the particles of an
// effect that lives in the object's own space, such as the fireflies round the lily pad's frog.
TEST_F(StepSmoothingTest, EverythingBelowASmoothedObjectIsDrawnWhereItIsDrawn) {
  const std::string kinds[] = {
      "SpriteRenderer: {sprite: white, size: 0.2}",
      "{model: {quad: 0.2}, material: {shader: Unlit, color: ffffff}}",
      "ParticleSystem: {sprite: white, size: 0.2, radius: 0, speed: 0, lifetime: 100, rate: 0, color: ffffff}",
  };
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    const auto runner = Runner(0.5f, SceneObject::Create("Runner"));
    runner->SetPosition({-1.5f, 0, 0});
    const auto drawn = content.Instantiate(kind);
    drawn->SetParent(runner, Keep::Local);
    if (const auto effect = drawn->GetComponent<ParticleSystem>()) effect->Emit(1);
    // A frame in which the drawn pose is well behind the stepped one, so that the two pictures do not meet.
    RunFrames(2);
    while (runner->Position().x - DrawnX(*runner) < 0.3f) RunFrames();
    const float exact = runner->Position().x, at = DrawnX(*runner);
    ASSERT_LT(exact, 1.8f);
    EXPECT_NE(ColorAt(at, 0), "000000") << at << " " << exact;
    EXPECT_EQ(ColorAt(exact, 0), "000000") << at << " " << exact;
    Destroy(runner);
    RunFrames();
  }
}

TEST_F(StepSmoothingTest, AJumpIsDrawnWhereItLands) {
  const auto runner = Runner(0.5f, SceneObject::Create("Runner"));
  RunFrames(6);
  ASSERT_NE(DrawnX(*runner), runner->Position().x);

  // Set in a frame that runs no step: drawn there at once, and from there on evenly again.
  ASSERT_FALSE(Time::HasReached(Time::PreciseNow() + 1.0 / 60, Time::PhysicsNow() + 0.02));
  runner->SetPosition({-20, 0, 0});
  RunFrames();
  EXPECT_EQ(DrawnX(*runner), -20);
  RunFrames();
  EXPECT_GT(DrawnX(*runner), -20);
  EXPECT_LT(DrawnX(*runner), runner->Position().x);

  // In a frame that steps too, only Snap tells a jump from a stride.
  for (const bool snap : {false, true}) {
    RunFrames(2);
    ASSERT_TRUE(Time::HasReached(Time::PreciseNow() + 1.0 / 60, Time::PhysicsNow() + 0.02));
    runner->SetPosition({40, 0, 0});
    if (snap) runner->GetComponent<StepSmoothing>()->Snap();
    RunFrames();
    if (snap)
      EXPECT_EQ(DrawnX(*runner), runner->Position().x);
    else
      EXPECT_LT(DrawnX(*runner), 30) << "smeared";
  }

  // Switched off, it is drawn where it is.
  runner->GetComponent<StepSmoothing>()->SetEnabled(false);
  EXPECT_EQ(DrawnX(*runner), runner->Position().x);
}

}  // namespace
}  // namespace pelluna
