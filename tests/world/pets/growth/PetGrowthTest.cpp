/*
 * Grows a real baby pet into its kid and checks what remains, then tries the search for a child by
 * name on a small rig. The fixture supplies the baby, the kid and a player's record, and the
 * growth test passes all three to one call that returns a promise. The test runs frames until that
 * promise settles, watching the effect on the way, and looks for leftovers a frame later.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "tests/client/support/ServiceFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "world/characters/pets/PetController.h"
#include "world/pets/growth/PetGrowth.h"

namespace pelluna {
namespace {

/// The real puppy baby, and the kid that it grows into.
class PetGrowthTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    baby = content.Instantiate("{from: /delivered/pets/puppy/PuppyBaby}")->GetComponent<PetController>();
    kid = content.Instantiate("{from: /delivered/pets/puppy/PuppyChild, position: [6, 0, 0]}");
    record = New<PlxPlayerAvatar>();
    record->avatar = New<PlxAvatar>();
    RunFrames(2);
  }

  TestContent content;
  // Weak, so that the test can see the kid's object go; the record is held by a Ref and lasts as
  // long as the fixture.
  Weak<PetController> baby;
  Weak<SceneObject> kid;
  Ref<PlxPlayerAvatar> record;
};

TEST_F(PetGrowthTest, TheBabyTakesTheKidsSizeAmidSparklesAndThenTheKidModelAndTheChangeAreGone) {
  const Vector3 kidSize = kid->FindChild("Model")->LocalScale();
  ASSERT_NE(baby->Object()->FindChild("Model")->LocalScale(), kidSize);

  const Promise<> growing = PetGrowth::Grow(baby, kid, record, true);
  RunFrames(1);
  const auto growth = FindInScene<PetGrowth>();
  ASSERT_TRUE(growth);
  // Passes for a baby with no agent as well as for one whose agent is switched off.
  EXPECT_FALSE(baby->Agent() && baby->Agent()->IsEnabled());
  bool sparkled = false;
  ASSERT_TRUE(RunUntil([&] {
    // The effect is sampled on each check and remembered, since it need not be showing when the
    // promise settles. The weak handle is tested first because the growth object may go during the
    // wait.
    sparkled = sparkled || (growth && growth->GrowingUpEffect() && growth->GrowingUpEffect()->IsActiveSelf());
    return !growing.IsPending();
  }));
  EXPECT_TRUE(growing.Succeeds().Value());
  EXPECT_TRUE(sparkled);
  EXPECT_EQ(baby->Object()->FindChild("Model")->LocalScale(), kidSize);
  // One more frame passes before the kid and the growth object are expected to be gone.
  RunFrames(1);
  EXPECT_FALSE(kid);
  EXPECT_FALSE(FindInScene<PetGrowth>());
}

TEST_F(PetGrowthTest, ChildrenAreFoundByNameAndWithTheParentsNameWhenAsked) {
  const auto root = SceneObject::Create("Rig");
  const auto arm = SceneObject::Create("Arm", root);
  const auto inner = SceneObject::Create("Arm", arm);
  SceneObject::Create("Hand", inner);
  // The search begins with the root itself. With the flag set, a match must also have a parent of
  // the same name: the outer Arm hangs from Rig and is passed over, the inner one hangs from Arm
  // and is returned, and Hand under Arm gives nothing.
  EXPECT_EQ(PetGrowth::FindDeepChild(root, "Rig", false), root);
  EXPECT_EQ(PetGrowth::FindDeepChild(root, "Arm", false), arm);
  EXPECT_EQ(PetGrowth::FindDeepChild(root, "Arm", true), inner);
  EXPECT_FALSE(PetGrowth::FindDeepChild(root, "Hand", true));
  EXPECT_FALSE(PetGrowth::FindDeepChild(root, "Leg", false));
}

}  // namespace
}  // namespace pelluna
