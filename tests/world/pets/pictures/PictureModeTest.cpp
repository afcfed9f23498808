/*
 * Drives the picture camera through tilting, zooming, turning and free flight, and the save panel
 * through naming and saving a picture. Most camera checks read the position that the camera is
 * heading for, not where it stands, so steps can be judged without waiting for a glide. The
 * free-flight test instead posts key events and runs frames, because speed changes with time. The
 * save tests call the panel's handlers directly and look at the button or at the files written.
 */
#include "core/system/Files.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Profile.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/pets/pictures/PictureUISave.h"
#include "world/pets/pictures/PictureViewController.h"

namespace pelluna {
namespace {

/// The picture camera, settled 10 units out from a target at the origin and level with it.
class PictureModeTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    // The world camera, looking along +z as the picture camera does.
    content.Instantiate("{tag: MainCamera, position: [0, 0, -12], Camera: }");
    camera =
        content.Instantiate("{position: [0, 0, -10], PictureViewController: }")->GetComponent<PictureViewController>();
    // With the camera at z -10, a target at the origin gives the starting distance of 10 and the
    // level angle of 90 that the tests build on.
    camera->SetTarget(Vector3::Zero(), nullptr);
    RunFrames(1);
  }

  // Both measures use the next position, so they include a step just asked for even though no
  // frame has run.
  float Angle() const { return PictureViewController::AngleTo({}, camera->NextCameraPosition()); }
  float Distance() const { return camera->NextCameraPosition().Magnitude(); }
  // Puts the camera straight onto a position, standing in for the frames that a glide would take.
  void SettleAt(Vector3 at) { camera->Object()->SetPosition(at); }

  TestContent content;
  Weak<PictureViewController> camera;
};

// The angle is measured from straight below: a point level with the target gives 90 and one
// overhead 180. Where both points coincide there is no direction, and the result is 0.
TEST_F(PictureModeTest, TheAngleToTheTargetIsNinetyLevelAndOneEightyAbove) {
  EXPECT_FLOAT_EQ(PictureViewController::AngleTo({}, {0, 0, 5}), 90);
  EXPECT_FLOAT_EQ(PictureViewController::AngleTo({}, {0, 5, 0}), 180);
  EXPECT_FLOAT_EQ(PictureViewController::AngleTo({}, {}), 0);
}

TEST_F(PictureModeTest, TiltingStopsShortOfStraightAboveAndOfLevel) {
  EXPECT_FALSE(camera->IsGliding());
  // No frame runs between calls, so the steps add up on the next position. Sixty are enough to go
  // from 90 to above 171, and the rest must be held by the limit.
  for (int step = 0; step < 60; ++step) camera->MoveCameraUp();
  EXPECT_LT(Angle(), 175);
  EXPECT_GT(Angle(), 171);
  for (int step = 0; step < 60; ++step) camera->MoveCameraDown();
  EXPECT_GT(Angle(), 90);
  EXPECT_LT(Angle(), 94);
}

TEST_F(PictureModeTest, ZoomingKeepsWithinFourAndSixteenUnitsGivingAStepAtMost) {
  for (int step = 0; step < 10; ++step) {
    // The camera is settled first, so that each zoom starts from where the last one led.
    SettleAt(camera->NextCameraPosition());
    camera->MoveCameraIn();
  }
  // The last step may cross the limit but not go far past it: zooming in ends between 1 and 4
  // units, zooming out between 16 and 19.
  EXPECT_LE(Distance(), 4);
  EXPECT_GT(Distance(), 1);
  for (int step = 0; step < 10; ++step) {
    SettleAt(camera->NextCameraPosition());
    camera->MoveCameraOut();
  }
  EXPECT_GE(Distance(), 16);
  EXPECT_LT(Distance(), 19);
}

TEST_F(PictureModeTest, AStepRoundTurnsTenDegreesAboutTheTarget) {
  const Vector3 before = camera->NextCameraPosition();
  camera->MoveCameraLeft();
  // The angle is taken between the two positions seen from the origin, which is the target; the
  // distance check shows that the turn keeps its radius.
  EXPECT_NEAR(Vector3::Angle(camera->NextCameraPosition(), before), 10, 1e-3);
  EXPECT_NEAR(Distance(), before.Magnitude(), 1e-4);
}

TEST_F(PictureModeTest, HoldingAKeySpeedsTheFreeCameraUpToItsTopAndLettingGoSlowsIt) {
  camera->SetQACameraMode(true);
  Input::Post(input_event::KeyChanged{Key::D, true});
  RunFrames(1);
  // One frame adds 0.3 to the resting speed of 5. At that rate the 20 units up to the top of 25
  // take about 67 frames, so the hundred run next are enough.
  EXPECT_FLOAT_EQ(camera->LeftRightSpeed(), 5.3f);
  RunFrames(100);
  EXPECT_LE(camera->LeftRightSpeed(), 25);
  EXPECT_GT(camera->LeftRightSpeed(), 24.6f);
  Input::Post(input_event::KeyChanged{Key::D, false});
  RunFrames(1);
  // Letting go brings the speed back to 5 within a single frame, not by the gradual steps in which
  // it rose.
  EXPECT_FLOAT_EQ(camera->LeftRightSpeed(), 5);
}

// The free camera makes for what lies in the middle of the view, by where that thing stands rather than where the
// ray first meets its skin.
TEST_F(PictureModeTest, TheFreeCameraGlidesTowardsTheThingInTheMiddleOfTheView) {
  // The box is centred at z 20 and 4 deep, so a ray along +z meets it at z 18. Aiming at that
  // point would miss the expected target by 2 units, far beyond the tolerance.
  content.Instantiate("{position: [0, 0, 20], BoxCollider: [4, 4, 4]}");
  camera->SetQACameraMode(true);
  // In free mode the position passed in gives way to the object in view, so the mode must be
  // switched on before this call.
  camera->SetTarget({7, 0, 0}, nullptr);
  EXPECT_TRUE(camera->IsGliding());
  EXPECT_LT(Vector3::Distance(camera->TargetPosition(), {0, 0, 20}), 1e-4f);
}

TEST_F(PictureModeTest, TheSaveButtonWaitsForANameOfFourLetters) {
  const auto panel =
      content.Instantiate("{PictureUISave: {saveBtn: Save}, /Save: {Button: }}")->GetComponent<PictureUISave>();
  const auto save = panel->Object()->FindChild("Save")->GetComponent<Button>();
  EXPECT_FALSE(save->IsInteractable());
  panel->OnValidateGileName("abc");
  EXPECT_FALSE(save->IsInteractable());
  panel->OnValidateGileName("abcd");
  EXPECT_TRUE(save->IsInteractable());
  // Empty text is accepted although three letters are not, so the button turns on again here.
  panel->OnValidateGileName("");
  EXPECT_TRUE(save->IsInteractable());
}

TEST_F(PictureModeTest, ThePictureIsSavedInTheAlbumUnderTheNameTypedLessWhatCouldLeadOutOfIt) {
  const auto panel =
      content.Instantiate("{PictureUISave: {fileName: Name}, /Name: {InputField: }}")->GetComponent<PictureUISave>();
  RunFrames(2);
  // The dots, both kinds of slash and the braces are dropped while the space stays, leaving "My
  // room", to which the save adds 1 and the extension.
  panel->Object()->FindChild("Name")->GetComponent<InputField>()->SetText("..\\../My {room}");
  panel->OnSave();
  const auto saved = Files::FilesBelow(Profile::PicturesFolder());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(Files::NameOf(saved.front()), "My room1.png");
  EXPECT_EQ(Files::NameOf(Files::FolderOf(saved.front())), "Pelluna");
}

}  // namespace
}  // namespace pelluna
