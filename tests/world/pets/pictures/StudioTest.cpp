/*
 * Checks the pet photo studio from inside a running client that is driven by journey steps. The
 * fixture starts the world and the player, builds the studio, hands it the current avatar and
 * steps frames until a pet controller appears beneath it. Tests then call the studio's mood,
 * stance and view methods and read the outcome from the pet, the camera and the pet's parent
 * object, whose local position shows any shift. Results that need time to appear are read after
 * the driver has been advanced.
 */
#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "tools/driver/JourneyStep.h"
#include "world/characters/avatars/BaseAvatarController.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/pets/pictures/PhotoBoothCameraController.h"

namespace pelluna {
namespace {

/// The booth's studio in the real client, showing Pia's puppy once its outfit has loaded.
class StudioTest : public testing::Test {
 protected:
  void SetUp() override {
    Do("sandbox adds world \"tests/journeys/pets/world\"");
    Do("start as pia");
    studio = Instantiate(Resources::Load<Template>("UI/Controls/Photobooth/Studio"))
                 ->GetComponent<PhotoBoothCameraController>();
    ASSERT_TRUE(studio);
    studio->SetPet(BaseController::GetSession()->Player()->GetCurrentPlayerAvatar());
    // The pet turns up some frames after SetPet, so the loop looks before each step and stops at
    // the first find. The limit of 600 frames makes a pet that never loads fail the assertion
    // below instead of hanging the run.
    for (int frame = 0; frame < 600 && !(pet = studio->Object()->FindInChildren<PetBaseController>()); ++frame) {
      driver.Step();
    }
    ASSERT_TRUE(pet);
    Do("advance 1");
  }

  void Do(std::string_view step) { JourneyStep::Run(driver, step); }

  Driver driver{{.name = testing::UnitTest::GetInstance()->current_test_info()->name()}};
  Weak<PhotoBoothCameraController> studio;
  Weak<PetBaseController> pet;
};

TEST_F(StudioTest, EachMoodWordSetsItsMoodAndAnyOtherWordNeutral) {
  // Both unknown words follow a mood that is not neutral, so a word that was merely ignored would
  // leave Grumpy or Sad behind and fail. "Happy" with a capital shows that case matters.
  for (const auto& [word, mood] : {std::pair{"happy", PetMood::Happy}, std::pair{"neutral", PetMood::Neutral},
                                   std::pair{"grumpy", PetMood::Grumpy}, std::pair{"cheerful", PetMood::Neutral},
                                   std::pair{"sad", PetMood::Sad}, std::pair{"Happy", PetMood::Neutral}}) {
    studio->SetMood(word);
    EXPECT_EQ(pet->CurrentMood(), mood) << word;
  }
}

TEST_F(StudioTest, AStanceSitsOrStandsAndAnExcitedOneSitsFirstAndCheersAQuarterOfASecondLater) {
  studio->SetStance("sit");
  EXPECT_EQ(pet->CurrentAnimationState(), AnimationState::Sit);
  studio->SetStance("lie down");
  EXPECT_EQ(pet->CurrentAnimationState(), AnimationState::Idle);
  studio->SetStance("excited");
  EXPECT_EQ(pet->CurrentAnimationState(), AnimationState::Sit);
  // The two advances bracket the quarter second: nothing yet at 0.2, and the cheer is there at 0.3
  // in all.
  Do("advance 0.2");
  EXPECT_NE(pet->AccentAnimationState(), AnimationAccent::Excited);
  Do("advance 0.1");
  EXPECT_EQ(pet->AccentAnimationState(), AnimationAccent::Excited);
}

TEST_F(StudioTest, BustViewDrawsCloserWithTheEyesOnTheirMarkAndFullBodyPutsThePetBack) {
  const auto camera = studio->GetCamera();
  const auto stand = pet->Object()->Parent();
  const auto mark = studio->Object()->FindChild("Focus");
  ASSERT_TRUE(stand && mark);
  EXPECT_EQ(camera->orthographicSize, 5);
  studio->ToggleBustView(true);
  EXPECT_EQ(camera->orthographicSize, 3);
  const auto eyes = pet->Object()->FindChild("Model/CTRL_MASTER/Body/Head/Eyes/HeadTracking");
  ASSERT_TRUE(eyes);
  // The head stays on the mark, frame after frame, while the pet breathes and looks about.
  for (int check = 0; check < 3; ++check) {
    Do("advance 0.4");
    // Measured in the mark's own space, where eyes exactly on the mark give 0. Only y and z are
    // held to it; the stand's x must stay 0.
    const Vector3 off = mark->InverseTransformPoint(eyes->Position());
    EXPECT_NEAR(off.y, 0, 0.05f);
    EXPECT_NEAR(off.z, 0, 0.05f);
    EXPECT_EQ(stand->LocalPosition().x, 0);
  }
  studio->ToggleBustView(false);
  EXPECT_EQ(camera->orthographicSize, 5);
  EXPECT_EQ(stand->LocalPosition(), Vector3::Zero());
  Do("advance 0.4");
  EXPECT_EQ(stand->LocalPosition(), Vector3::Zero());
}

// A model with no eyes to keep on the mark stays where it stands in bust view, rather than being sent after a point
// that does not move with it, a frame at a time, off the photo.
TEST_F(StudioTest, InBustViewAPetWithoutEyesKeepsItsPlace) {
  const auto stand = pet->Object()->Parent();
  DestroyNow(pet->Object()->FindChild("Model/CTRL_MASTER/Body/Head/Eyes"));
  studio->ToggleBustView(true);
  // Raised by hand once the eyes are gone, so that whatever listens for a loaded outfit acts on a
  // model without them.
  pet->ParentController().As<BaseAvatarController>()->OnAvatarOutfitLoadedEvent.Raise();
  Do("advance 0.5");
  EXPECT_EQ(studio->GetCamera()->orthographicSize, 3);
  EXPECT_EQ(stand->LocalPosition(), Vector3::Zero());
}

}  // namespace
}  // namespace pelluna
