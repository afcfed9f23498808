/*
 * Plays a small home scene through its camera modes, zoom, follow zones and close-ups, then checks
 * how a camera is fitted to screens of different shapes. Most tests change a mode or post input,
 * run frames so that the components react, and read the live camera, the zoom or the main camera's
 * mask. Setting a mode yields a handle, and giving it back restores what was there before, so
 * handles must come back in reverse order. The fitting tests build their own scenes and also
 * change the screen size, which is shared.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <tuple>

#include "client/shell/camera/CameraModeController.h"
#include "client/shell/camera/VirtualCameraController.h"
#include "client/shell/camera/ZoomIn.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "world/homes/cameras/FitCamera.h"
#include "world/homes/cameras/FollowObject.h"
#include "world/homes/cameras/RetargetCamera.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"

namespace pelluna {
namespace {

class Cameras : public testing::Test {
 protected:
  // The members below are already initialised when this body runs, so the four frames let the
  // finished scene start up and settle.
  Cameras() { RunFrames(4); }

  Weak<SceneObject> Named(std::string_view name) const { return root->FindDescendant(name); }
  // A change of camera shows only after frames have run, so the name is read three frames later.
  std::string Live() const {
    RunFrames(3);
    return modes->CurrentCamera()->Object()->Name().Str();
  }

  TestContent content;
  // The room entry is repeated for each listed number, giving Room1 at x = 10 and Room2 at x = 20.
  // The members after root look things up in it and must stay below it.
  Weak<SceneObject> root = content.Instantiate(R"yaml(
    CameraModeController: {cameraBrain: Eye, layerMask: 1}
    ZoomIn:
    /Eye: {tag: MainCamera, Camera: , CameraBlender: }
    /CM default: {VirtualCamera: , ZoomDomain: }
    /Follow: {FollowObject: {releaseFollowerThreshold: 20}}
    /Pet:
      tag: Player
      BoxCollider:
      /LookAt:
      /CameraAnchor:
        /CloseUp: {VirtualCamera: {enabled: false, lens: {fieldOfView: 30}}}
    /Peek: {VirtualCamera: {lens: {fieldOfView: 60}}, VirtualCameraController: {isOrthographic: true}}
    /Room$n: {each: [10, 20], position: [$it, 0, 0], RetargetCamera: {newCameraTarget: .}}
    /Shop:
      position: [0, 0, 50]
      BoxCollider: {trigger: true}
      CameraSwingInteractiveObject:
      /CameraTarget: {VirtualCamera: {enabled: false}}
  )yaml");
  Weak<CameraModeController> modes = root->GetComponent<CameraModeController>();
  Weak<ZoomIn> zoom = root->GetComponent<ZoomIn>();
  Weak<SceneObject> pet = Named("Pet");
};

TEST_F(Cameras, TheRoomViewIsTheNearestOfEightHeadings) {
  using enum RoomView;
  // Each heading covers 45 degrees, 22.5 to either side. So 22.4 is still north and 22.6 is not,
  // 337.6 wraps round to north, 300 lies nearest to 315, and -180 is the same as 180.
  for (const auto& [yaw, view] :
       {std::pair{22.4f, North}, {22.6f, NorthEast}, {337.6f, North}, {300.0f, NorthWest}, {-180.0f, South}}) {
    pet->SetEulerAngles({0, yaw, 0});
    modes->ChangeRoomView(pet);
    EXPECT_EQ(modes->CurrentRoomView(), view) << yaw;
  }
}

TEST_F(Cameras, NestedModesUnwindOnlyInReverseOrder) {
  const auto preview = modes->SetCameraMode(CameraMode::Preview, pet);
  EXPECT_EQ(Live(), "CloseUp");
  EXPECT_EQ(Camera::Main()->cullingMask, 1);
  EXPECT_NEAR(zoom->Sensitivity(), 1.495f, 1e-4f);

  const auto baby = modes->SetCameraMode(CameraMode::BabyView, pet);
  // The preview lies beneath the baby view, so restoring it now changes nothing. Its handle is not
  // used up by this and works further down, once the baby view has been given back.
  modes->RestoreCamera(preview);
  EXPECT_EQ(Live(), "LookAt");
  EXPECT_EQ(modes->CurrentRoomView(), RoomView::None);

  modes->RestoreCamera(baby);
  EXPECT_EQ(Live(), "CloseUp");
  modes->RestoreCamera(preview);
  EXPECT_EQ(Live(), "CM default");
  EXPECT_EQ(Camera::Main()->cullingMask, Layer::kEverything);
  EXPECT_EQ(modes->CurrentRoomView(), RoomView::NorthWest);
  EXPECT_EQ(zoom->MaxSize(), 40);
}

TEST_F(Cameras, PictureModeStandsItsCameraBackFromThePlace) {
  const Vector3 place{5, 0, 5};
  const auto picture = modes->SetCameraMode(CameraMode::PictureView, nullptr, place);
  // Where it stands before its glide towards the place begins.
  const auto rig = SceneObject::Find("PictureViewCamera(Clone)");
  // The rig stands ten units behind the place, against the main camera's view direction. No frame
  // may run before this check, or the glide would have moved it.
  EXPECT_EQ(rig->Position(), place - Camera::Main()->Object()->Forward() * 10.0f);
  EXPECT_EQ(Live(), "PictureViewCamera(Clone)");
  EXPECT_FALSE(Named("CM default")->GetComponent<VirtualCamera>()->IsEnabled());
  // Picture mode takes its own camera away when it closes.
  modes->RestoreCamera(picture);
  Destroy(rig);
  EXPECT_EQ(Live(), "CM default");
}

TEST_F(Cameras, ASeatHasItsOwnCameraInThirdPersonOnly) {
  const Weak<SceneObject> seat = Named("Room1");
  modes->FollowSittingObject(seat, false);
  EXPECT_EQ(seat->ChildCount(), 0);

  modes->SetCameraMode(CameraMode::ThirdPerson, pet);
  modes->FollowSittingObject(seat, true);
  EXPECT_EQ(Live(), "BedCamera(Clone)");
  // The mode changes before the seat is left: leaving must still work outside third person.
  modes->SetMode(CameraMode::Isometric);
  modes->UnfollowSittingObject();
  EXPECT_EQ(Live(), "CM default");
  // The seat's camera stays for a while after it stops being live, and is gone by this time.
  RunSeconds(3.1f);
  EXPECT_EQ(seat->ChildCount(), 0);
}

TEST_F(Cameras, ACloseUpGivesBackTheProjectionAndTheZoomRange) {
  const auto peek = Named("Peek")->GetComponent<VirtualCameraController>();
  peek->EnableCamera(true);
  // The second call must not store the close-up's own state as the one to go back to, or the
  // single switching off would leave the view orthographic with a range up to 60.
  peek->EnableCamera(true);
  EXPECT_TRUE(Camera::Main()->orthographic);
  EXPECT_EQ(zoom->MaxSize(), 60);
  peek->EnableCamera(false);
  EXPECT_FALSE(Camera::Main()->orthographic);
  EXPECT_EQ(zoom->MaxSize(), 40);
  EXPECT_EQ(zoom->Zoom(), 40);
}

TEST_F(Cameras, AGestureMovesTheZoomOneStepWithinTheRangeAndTellsOnlyOfAChange) {
  using namespace input_event;
  int told = 0;
  zoom->OnZoomChange.Add(kNoOwner, [&told](float) { ++told; });
  // Notches towards the player pinch and widen the view; away from the player they stretch and bring it closer.
  struct Case {
    float from;
    float notches;
    bool frozen;
    float to;
  };
  // One notch is half a unit. From 39.8 a full step would reach 40.3 and stops at 40; from 10.2 it
  // would reach 9.7 and stops at 10. At the ends and while frozen nothing changes, so nothing is
  // told.
  for (const auto& [from, notches, frozen, to] :
       {Case{40, -1, false, 40}, Case{39.8f, -1, false, 40}, Case{10.2f, 1, false, 10}, Case{10, 1, false, 10},
        Case{20, 1, false, 19.5f}, Case{20, 1, true, 20}}) {
    zoom->SetZoom(from);
    zoom->FreezeZoom(frozen);
    told = 0;
    Input::Post(WheelTurned{{0, notches}});
    RunFrames(2);
    EXPECT_FLOAT_EQ(zoom->Zoom(), to) << from << " " << notches;
    EXPECT_EQ(told, to == from ? 0 : 1) << from << " " << notches;
  }
}

TEST_F(Cameras, TheSliderSpansTheRangeAndReadsBackAsItWasSet) {
  // The slider runs against the size: 1 is the closest view, 10, and 0 the widest, 40. Halfway
  // gives 40 - 0.5 * 30 = 25.
  for (const auto& [value, size] : {std::pair{1.0f, 10.0f}, {0.0f, 40.0f}, {0.5f, 25.0f}}) {
    zoom->HandleZoomSliderChange(value);
    EXPECT_FLOAT_EQ(zoom->Zoom(), size);
    EXPECT_FLOAT_EQ(zoom->GetCurrentZoomNormalized(), value);
  }
  // Here the range has no width, so a plain division by it would be by zero. The answer is 1.
  zoom->OverrideSize(25, 25, 0);
  EXPECT_EQ(zoom->GetCurrentZoomNormalized(), 1);
  zoom->ClearSizeOverride();
  EXPECT_EQ(zoom->MinSize(), 10);
}

TEST_F(Cameras, ZoomingLastsFromTheSecondFingerUntilTheLastIsLifted) {
  using namespace input_event;
  const auto frame = [](std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Post(event);
    RunFrames(1);
    return ZoomIn::IsZooming();
  };
  EXPECT_FALSE(frame({FingerChanged{0, {100, 100}, true}}));
  EXPECT_TRUE(frame({FingerChanged{1, {300, 100}, true}, FingerChanged{2, {500, 100}, true}}));
  // Both later fingers are lifted, but the first is still down, so the zooming goes on.
  EXPECT_TRUE(frame({FingerChanged{1, {300, 100}, false}, FingerChanged{2, {500, 100}, false}}));
  EXPECT_TRUE(frame({}));
  // Frozen, the watch keeps what it knew.
  zoom->FreezeZoom(true);
  // The last finger goes up while the zoom is frozen. That is noticed only in the first frame
  // after the freeze ends.
  EXPECT_TRUE(frame({FingerChanged{0, {100, 100}, false}}));
  RunFrames(2);
  EXPECT_TRUE(ZoomIn::IsZooming());
  zoom->FreezeZoom(false);
  RunFrames(1);
  EXPECT_FALSE(ZoomIn::IsZooming());
}

TEST_F(Cameras, TheFollowWaitsForTheOnlyZoneAndForTheZoomToWiden) {
  const auto body = pet->GetComponent<Collider>();
  const auto first = Named("Room1")->GetComponent<RetargetCamera>();
  const auto second = Named("Room2")->GetComponent<RetargetCamera>();
  const auto restingPlace = [&] {
    RunSeconds(4);
    return Named("Follow")->Position().x;
  };
  // The pet stands in both zones at once, and the follow stays with the first as long as that one
  // holds it.
  first->OnTriggerEnter(body);
  second->OnTriggerEnter(body);
  EXPECT_NEAR(restingPlace(), 10, 0.02f);
  // Slider 1 means size 10, below the release threshold of 20, so leaving the first zone does not
  // move the follow yet. Slider 0 means 40, which lets it go on to the second room.
  zoom->HandleZoomSliderChange(1);
  first->OnTriggerExit(body);
  EXPECT_NEAR(restingPlace(), 10, 0.02f);
  zoom->HandleZoomSliderChange(0);
  EXPECT_NEAR(restingPlace(), 20, 0.02f);
}

TEST_F(Cameras, ASwingNarrowsTheMaskUntilThePetLeavesOrTheObjectGoes) {
  const auto shop = Named("Shop")->GetComponent<CameraSwingInteractiveObject>();
  // The round that destroys the shop must come last, since the other one needs it intact.
  for (const bool destroyed : {false, true}) {
    shop->TargetReached(shop->GetComponent<Collider>());
    RunSeconds(0.5f);
    // Half a second in, the swing is still under way and the mask is whole. It narrows only once
    // the swing has arrived, by 1.2 seconds.
    EXPECT_EQ(Camera::Main()->cullingMask, Layer::kEverything);
    RunSeconds(0.7f);
    EXPECT_EQ(Camera::Main()->cullingMask, CameraModeController::kCloseUpMask);
    EXPECT_TRUE(SetTarget::Current());

    destroyed ? Destroy(shop->Object()) : shop->OnTriggerExit(pet->GetComponent<Collider>());
    RunSeconds(1.2f);
    EXPECT_EQ(Live(), "CM default");
    EXPECT_EQ(Camera::Main()->cullingMask, Layer::kEverything);
    EXPECT_FALSE(SetTarget::Current());
  }
}

// A visit can end while its object is switched off, or while the place that holds it goes: the swing back out has no
// frames to run in, and still ends, with the zoom let go.
TEST_F(Cameras, AVisitThatEndsWhileItsObjectIsOffStillSwingsOutAndLetsTheZoomGo) {
  using namespace input_event;
  const auto shop = Named("Shop")->GetComponent<CameraSwingInteractiveObject>();
  std::vector<bool> told;
  shop->OnZoomInReached.Add(kNoOwner, [&told](bool in) { told.push_back(in); });
  shop->TargetReached(shop->GetComponent<Collider>());
  RunSeconds(1.2f);
  ASSERT_EQ(told, std::vector<bool>{true});

  shop->Object()->SetActive(false);
  shop->OnExit();
  // Told within the call itself, before a frame has run: a switched-off object could not finish a
  // timed swing.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  RunSeconds(1.2f);
  EXPECT_EQ(Live(), "CM default");
  zoom->SetZoom(20);
  // A notch that moves the zoom from 20 to 19.5 proves that the visit no longer holds it frozen.
  Input::Post(WheelTurned{{0, 1}});
  RunFrames(2);
  EXPECT_FLOAT_EQ(zoom->Zoom(), 19.5f);
}

TEST(FitCameraTest, KeepsAWideAreaAtTheTopOfANarrowScreen) {
  TestContent content;
  const auto camera = content
                          .Instantiate(R"yaml(
    Camera: {target: {size: [400, 300]}}
    FitCamera: {adjustMode: Dynamic, mainAreaWidth: 16, mainAreaHeight: 9, verticalSnapMode: Top}
  )yaml")
                          ->GetComponent<Camera>();
  RunFrames(2);
  // On a 4:3 target a 16:9 area fills the width and three quarters of the height. Its 60 degrees
  // widen to 2 * atan(tan 30 * 4/3), about 75.18. Placed at the top, the area has its centre at 1
  // - 0.375 = 0.625.
  EXPECT_NEAR(camera->fieldOfView, 75.18f, 0.01f);
  EXPECT_NEAR(camera->WorldToViewportPoint({0, 0, 10}).y, 0.625f, 1e-4f);

  const auto fit = camera->GetComponent<FitCamera>();
  fit->SetMainAreaAspectRatio(2);
  // At twice the width, 179 degrees of height would need more than 179 across. The horizontal
  // angle stops there, and the vertical one is worked back from it: 2 * atan(tan 89.5 / 2), about
  // 178.
  fit->SetVerticalFOV(179);
  EXPECT_EQ(fit->HorizontalFOV(), 179);
  EXPECT_NEAR(fit->VerticalFOV(), 178, 0.01f);
}

// A window dragged to another shape, or a tablet turned, fits the camera again on the next frame; a zoom made from
// outside is kept through the turns.
TEST(FitCameraTest, FitsAgainWhenTheScreenChangesShape) {
  struct Case {
    const char* camera;
    float (*measure)(const Camera&);
    float wide, square;
  };
  // The orthographic size grows in plain proportion, 8 * 4/3 = 10.667, while the angle goes
  // through its tangent.
  const Case cases[] = {
      {"Camera: , FitCamera: {adjustMode: Dynamic, mainAreaWidth: 16, mainAreaHeight: 9, verticalFOV: 60}",
       [](const Camera& camera) { return camera.fieldOfView; }, 60, 75.18f},
      {"Camera: {orthographic: true}, FitCamera: {adjustMode: Dynamic, mainAreaWidth: 16, mainAreaHeight: 9, "
       "verticalSize: 8}",
       [](const Camera& camera) { return camera.orthographicSize; }, 8, 10.667f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.camera);
    // The round before leaves the screen at 800 by 600, so the wide shape is set again before the
    // scene is built.
    Screen::SetSize(1280, 720);
    TestContent content;
    const auto camera = content.Instantiate(fmt::format("{{{}}}", each.camera))->GetComponent<Camera>();
    RunFrames(2);
    EXPECT_NEAR(each.measure(*camera), each.wide, 0.01f);
    for (const auto& [width, height, expected] :
         {std::tuple{1024, 768, each.square}, {1600, 900, each.wide}, {800, 600, each.square}}) {
      Screen::SetSize(width, height);
      RunFrames(1);
      EXPECT_NEAR(each.measure(*camera), expected, 0.01f) << width << "x" << height;
    }
  }

  Screen::SetSize(1024, 768);
  TestContent content;
  const auto camera =
      content.Instantiate("{Camera: , FitCamera: {adjustMode: Dynamic, mainAreaWidth: 16, mainAreaHeight: 9}}")
          ->GetComponent<Camera>();
  RunFrames(2);
  camera->fieldOfView = 80;
  RunFrames(1);
  // The 80 degrees set from outside cover the whole 4:3 height, of which the area takes 0.75, so
  // its own angle is 2 * atan(0.75 * tan 40), about 64.4. On the 16:9 screen the area is the full
  // height and that angle shows directly.
  const float zoomed = FitCamera::AngleConversionByRatio(80, 0.75f);
  EXPECT_NEAR(camera->GetComponent<FitCamera>()->VerticalFOV(), zoomed, 0.01f);
  Screen::SetSize(1280, 720);
  RunFrames(1);
  EXPECT_NEAR(camera->fieldOfView, zoomed, 0.01f);
  Screen::SetSize(1024, 768);
  RunFrames(1);
  EXPECT_NEAR(camera->fieldOfView, 80, 0.01f);
  // The size would outlast this test, so the screen is put back to the wide shape.
  Screen::SetSize(1280, 720);
}

}  // namespace

}  // namespace pelluna
