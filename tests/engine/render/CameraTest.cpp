/*
 * Checks the camera's conversions between world and screen, and how a CameraBlender moves the real
 * camera among virtual ones. The blender follows the live virtual camera with the highest priority
 * and, on a change, eases there within a second unless a camera cuts. Tests set up a scene, let
 * frames or seconds pass and compare the camera's place and field with values worked out by hand.
 * Time must pass through RunFrames or RunSeconds for a blend or a lag to show.
 */
#include <cmath>

#include "engine/render/cameras/CameraBlender.h"
#include "tests/engine/render/Stage.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

using Cameras = Stage;

TEST_F(Cameras, PointsAndRaysAgreeInEveryProjection) {
  camera->Object()->SetPositionAndRotation({3, 5, -8}, Quaternion::Euler(30, -20, 0));
  // Neither the scale of the object nor a viewport that fills part of the screen may upset the
  // round trip.
  camera->Object()->SetLocalScale({2, 3, 4});
  camera->viewport = {0.25f, 0, 0.75f, 0.5f};
  const Vector3 point{1, 0.5f, 1};
  // 0 is orthographic, 1 perspective, and 2 perspective with a shifted matrix set by hand.
  for (int kind = 0; kind < 3; ++kind) {
    camera->orthographic = kind == 0;
    if (kind == 2) camera->SetProjection(Matrix4::Translate({0.3f, -0.2f, 0}) * camera->Projection());
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3) << kind;
    // The ray must lead through the point, so its direction is compared with the way from its
    // origin to the point.
    const Ray ray = camera->ScreenPointToRay(onScreen.XY());
    EXPECT_LT(Vector3::Angle(ray.direction, point - ray.origin), 0.01) << kind;
  }
  camera->ResetProjection();
  const Vector3 ahead = camera->Object()->Position() + camera->Object()->Forward() * 7;
  // The viewport covers x from 10 to 40 and y from 0 to 20 on the stage of 40 by 40 pixels, so its
  // middle is (25, 10). The third number is the distance ahead, 7.
  EXPECT_LT(Vector3::Distance(camera->WorldToScreenPoint(ahead), {25, 10, 7}), 1e-3);
}

TEST_F(Cameras, BothSidesOfABlendAreLiveUntilItEnds) {
  const auto blender = camera->Object()->AddComponent<CameraBlender>();
  const auto first = content.Instantiate("VirtualCamera: {lens: {fieldOfView: 20}}")->GetComponent<VirtualCamera>();
  const auto humble =
      content.Instantiate("{position: [0, 9, 0], VirtualCamera: {priority: 1}}")->GetComponent<VirtualCamera>();
  RunFrames();
  EXPECT_EQ(camera->Object()->Position(), Vector3::Zero()) << "the first shot is a cut";
  EXPECT_FALSE(humble->IsLive());

  const auto second = content.Instantiate("{position: [10, 0, 0], VirtualCamera: {lens: {fieldOfView: 60}}}")
                          ->GetComponent<VirtualCamera>();
  first->SetEnabled(false);
  // Half of the one-second blend: x is 5 between 0 and 10, and the field is 40 between 20 and 60.
  RunSeconds(0.5f);
  EXPECT_EQ(blender->ActiveCamera(), second);
  EXPECT_TRUE(first->IsLive() && second->IsLive());
  EXPECT_NEAR(camera->Object()->Position().x, 5, 0.3);
  EXPECT_NEAR(camera->fieldOfView, 40, 1.2);

  // Losing the camera in mid-blend makes no jump.
  DestroyNow(second->Object());
  RunFrames();
  EXPECT_NEAR(camera->Object()->Position().x, 5, 0.3);
  // Only the humble camera is left. The new blend starts at the view's present place and has ended
  // after 1.1 seconds.
  RunSeconds(1.1f);
  EXPECT_EQ(camera->Object()->Position(), Vector3(0, 9, 0));
  EXPECT_FALSE(first->IsLive() || blender->IsBlending());
}

// As the stage of a window far above a place: the view jumps there, and back to the place as the window goes with it.
TEST_F(Cameras, ACameraThatCutsIsShownAndLeftAtOnce) {
  camera->Object()->AddComponent<CameraBlender>();
  content.Instantiate("VirtualCamera: {}");
  RunFrames();
  const auto stage = content.Instantiate("{position: [0, 50, 0], VirtualCamera: {priority: 20, cuts: true}}");
  // A single frame must do, as a blend would hardly have left the start by then.
  RunFrames(1);
  EXPECT_EQ(camera->Object()->Position(), Vector3(0, 50, 0));
  DestroyNow(stage);
  RunFrames(1);
  EXPECT_EQ(camera->Object()->Position(), Vector3::Zero()) << "no sweep down from where it was";

  // Between two that ease, the blend is as before.
  content.Instantiate("{position: [10, 0, 0], VirtualCamera: {priority: 20}}");
  // Halfway through a blend of one second, from 0 to 10.
  RunSeconds(0.5f);
  EXPECT_NEAR(camera->Object()->Position().x, 5, 0.3);
}

TEST_F(Cameras, ANarrowScreenWidensTheViewToShowWhatAWiderOneShowsAcross) {
  camera->fieldOfView = 40;
  camera->orthographicSize = 5;
  const float aspect = camera->Aspect();
  // The width is measured in two ways, from ViewHeightAt and from the projection itself, so that
  // the two cannot drift apart.
  const auto widthAtOne = [&] { return camera->ViewHeightAt(1) * camera->Aspect(); };
  const auto seenAcross = [&] {  // half the width, in world units, one unit ahead, as the projection draws it
    return Vector3::Distance(camera->ViewportToWorldPoint({0, 0.5f, 1}), camera->ViewportToWorldPoint({1, 0.5f, 1})) /
           2;
  };
  struct Case {
    float narrowest;
    float width;  // of what is seen one unit ahead
    float orthographicHalfWidth;
  };
  // The height seen one unit ahead, 2 * tan(20°) = 0.728, times twice the aspect. With an aspect
  // of 1 that is 1.456.
  const float wideWidth = 2 * std::tan(20 * Math::kDegToRad) * 2 * aspect;
  // A narrowest aspect of twice the screen's doubles the width seen. One that the screen already
  // exceeds, or zero, changes nothing. The orthographic half width is 5 times the aspect, and 10
  // times when doubled.
  for (const Case& each : {Case{2 * aspect, wideWidth, 10 * aspect}, Case{aspect / 2, wideWidth / 2, 5 * aspect},
                           Case{0, wideWidth / 2, 5 * aspect}}) {
    camera->narrowestAspect = each.narrowest;
    camera->orthographic = false;
    EXPECT_NEAR(widthAtOne(), each.width, 1e-4) << each.narrowest;
    EXPECT_NEAR(seenAcross(), each.width / 2, 1e-3) << each.narrowest;
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40) << "the field itself keeps what was set";
    camera->orthographic = true;
    EXPECT_NEAR(seenAcross(), each.orthographicHalfWidth, 1e-3) << each.narrowest;
  }
}

TEST_F(Cameras, FollowsBehindItsTargetWithLag) {
  const auto rig = content.Instantiate(R"(
/Pet: {rotation: [20, 90, 0]}
/Shot: {VirtualCamera: {follow: Pet, lookAt: Pet, followOffset: [0, 3, -4], followAxes: Heading, followDamping: 1}})");
  const auto shot = rig->FindChild("Shot");
  RunFrames();
  // Heading takes only the turn about the upright axis. The offset (0, 3, -4) turned by 90 degrees
  // is (-4, 3, 0), and the pet's tilt of 20 degrees has no part in it.
  EXPECT_LT(Vector3::Distance(shot->Position(), {-4, 3, 0}), 1e-4);
  EXPECT_LT(Vector3::Angle(shot->Forward(), {4, -3, 0}), 0.01);
  rig->FindChild("Pet")->SetPosition({10, 0, 0});
  RunSeconds(0.5f);
  // The goal moves from x = -4 to 6. A damping of 1 leaves a tenth of the way after half a second:
  // 6 - 1 = 5.
  EXPECT_NEAR(shot->Position().x, 5, 0.1);
}

}  // namespace
}  // namespace pelluna
