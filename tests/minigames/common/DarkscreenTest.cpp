// The dark sky of a rain, stepped by its caller once a frame.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "minigames/common/Darkscreen.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

class DarkscreenTest : public testing::Test {
 protected:
  void SetUp() override {
    root = content.Instantiate(
        "{/Frog: {position: [4, 1, 0]}, /Sky: {Darkscreen: {target: ../Frog, darkscreen: ./Dark, darkscreenColor: "
        "[0.1, 0.1, 0.3, 1]}, /Dark: {SpriteRenderer: }}}");
    sky = root->FindChild("Sky")->GetComponent<Darkscreen>();
    dark = root->FindChild("Sky")->FindChild("Dark");
    // The first frame must run before a test moves the target: the sky is expected to stay at 3.8
    // even after the target rises to 7.
    RunFrames(1);
  }

  /// Steps the overlay once a frame for `seconds`.
  void Step(bool start, float seconds) {
    // Adding a half rounds to the nearest frame, so a product just under a whole number doesn't
    // lose one.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
      sky->BlackoutSwitcher(start);
      RunFrames(1);
    }
  }

  TestContent content;
  Weak<SceneObject> root, dark;
  Weak<Darkscreen> sky;
};

TEST_F(DarkscreenTest, FollowsItsTargetSidewaysAtTheHeightOfItsFirstFrame) {
  EXPECT_FALSE(sky->IsDarkscreenActive());
  root->FindChild("Frog")->SetPosition({20, 7, 0});
  RunFrames(1);
  EXPECT_EQ(sky->Object()->Position(), (Vector3{20, 3.8f, -9}));
}

TEST_F(DarkscreenTest, DarkensOverThreeSecondsAndClearsOverThree) {
  Step(true, 1.5f);
  EXPECT_TRUE(sky->IsDarkscreenActive());
  EXPECT_NEAR(sky->DarkscreenColorA(), 0.5f, 0.02f);
  EXPECT_NEAR(dark->GetComponent<SpriteRenderer>()->GetColor().b, 0.3f, 1e-6f);
  Step(true, 2);
  EXPECT_GE(sky->DarkscreenColorA(), 1);
  Step(false, 1.5f);
  EXPECT_NEAR(sky->DarkscreenColorA(), 0.5f, 0.02f);
  // Clearing has now run 1.5 + 1.6 = 3.1 seconds, past its three, and further calls must not bring
  // the overlay back.
  Step(false, 1.6f);
  EXPECT_FALSE(sky->IsDarkscreenActive());
  Step(false, 0.5f);
  EXPECT_FALSE(sky->IsDarkscreenActive());
}

TEST_F(DarkscreenTest, ClearingStartsFromItsOwnTimerNotFromTheDarknessReached) {
  Step(true, 1);
  Step(false, 1.0f / 60);
  // One second of darkening reaches about a third, yet the first clearing frame shows about 1 -
  // 1/180 = 0.994.
  EXPECT_GT(sky->DarkscreenColorA(), 0.98f);
  // An interrupted clearing leaves the darkening to go on from the timer it had reached.
  Step(false, 1);
  Step(true, 1.0f / 60);
  EXPECT_NEAR(sky->DarkscreenColorA(), 1.0f / 3 + 1.0f / 60 / 3, 0.02f);
}

TEST_F(DarkscreenTest, SwitchedOffItHidesAndTheNextDarkeningStartsFromNothing) {
  Step(true, 1);
  sky->SetEnabled(false);
  EXPECT_FALSE(sky->IsDarkscreenActive());
  // While hidden the alpha reads 1, not the third it had reached.
  EXPECT_EQ(sky->DarkscreenColorA(), 1);
  sky->SetEnabled(true);
  sky->BlackoutSwitcher(true);
  EXPECT_TRUE(sky->IsDarkscreenActive());
  // No frame runs in between, so this is the value set by the very first call, with the earlier
  // second forgotten.
  EXPECT_EQ(sky->DarkscreenColorA(), 0);
}

}  // namespace
}  // namespace pelluna
