/*
 * Checks that the panel of baby faces is hidden while the pet's playedByID holds a player's id and
 * shown once it is empty, and that a face's string name picks the animation state of the bound
 * pet.
 */
#include "tests/world/pets/crib/CribFixture.h"
#include "world/pets/babies/BabyEmotes.h"

namespace pelluna {
namespace {

using BabyEmotesTest = CribFixture;

TEST_F(BabyEmotesTest, TheFacesShowOnlyForABabyThatNobodyElsePlaysAndPlayTheirState) {
  const auto emotes = content.Instantiate("{from: UI/Controls/BabyEmotes}")->GetComponent<BabyEmotes>();
  const auto panel = emotes->Object()->FindChild("Panel");
  parent->PlayerAvatar->playedByID = PlxOID(4, 1, 1, 9);
  emotes->SetController(parent);
  EXPECT_FALSE(panel->IsActiveSelf());

  parent->PlayerAvatar->playedByID = {};
  emotes->SetController(parent);
  EXPECT_TRUE(panel->IsActiveSelf());
  emotes->PlayAnimation("Sleep");
  EXPECT_EQ(pet->CurrentAnimationState(), AnimationState::Sleep);
  // A name that matches no state is ignored, so the pet stays in the Sleep that the call before
  // gave it.
  emotes->PlayAnimation("NoSuchState");
  EXPECT_EQ(pet->CurrentAnimationState(), AnimationState::Sleep);
}

}  // namespace
}  // namespace pelluna
