/*
 * Checks which animations a pet plays, when it returns to its state, and what it tells listeners.
 * The tests set states and accents on the fixture's pet, then either step the animator by hand or
 * run frames, and read the result from the pet, the animator or the body.
 */
#include "engine/assets/Resources.h"
#include "tests/world/characters/pets/PetFixture.h"

namespace pelluna {
namespace {

using PetAnimationTest = PetFixture;

TEST_F(PetAnimationTest, EveryAccentOfEverySetEndsAndGivesTheStateBack) {
  std::string completed;
  pet->AnimationAccentCompleteEvent().Add(kNoOwner, [&](const String& name) { completed = name.Str(); });
  for (const std::string set : {"Ortho", "Baby", "UI"}) {
    animator->SetController(Resources::Load<AnimatorController>("Pets/Sets/" + set));
    // Has to follow each change of controller, so that the pet works with the new set and not the
    // previous one.
    pet->InitializeRuntimeAnimationController();
    pet->SetAnimationState(AnimationState::Sit);
    for (const AnimationAccent accent : EnumValues<AnimationAccent>()) {
      if (accent == AnimationAccent::None || accent == AnimationAccent::Random) continue;
      SCOPED_TRACE(set + " " + EnumName(accent));
      pet->PlayAnimationAccent(accent);
      // A set may lack an accent, and then the pet stays without one and no event is awaited. Only
      // the Baby set has to be complete.
      if (pet->AccentAnimationState() == AnimationAccent::None) {
        EXPECT_NE(set, "Baby") << "Babies have them all";
        continue;
      }
      // Allows up to 4 seconds and stops at the event. The name heard last is never cleared, which
      // works because successive accents have different names.
      for (int step = 0; step < 40 && completed != EnumName(accent); ++step) animator->Advance(0.1f);
      animator->Advance(0.1f);
      EXPECT_EQ(completed, EnumName(accent));
      EXPECT_EQ(pet->AccentAnimationState(), AnimationAccent::None);
      EXPECT_EQ(Playing(), "Sit");
    }
  }
}

TEST_F(PetAnimationTest, APetLiesDownToSleepExceptInAPortrait) {
  const auto body = this->body->FindDescendant("Body");
  for (const auto& [set, liesDown] : {std::pair{"Ortho", true}, {"Baby", true}, {"UI", false}}) {
    animator->SetController(Resources::Load<AnimatorController>(std::string("Pets/Sets/") + set));
    pet->InitializeRuntimeAnimationController();
    pet->SetAnimationState(AnimationState::Sleep);
    for (int step = 0; step < 10; ++step) animator->Advance(0.1f);
    // The up vector's height is 1 for an upright body and 0 for one lying flat, so below 0.3 means
    // tilted by more than about 73 degrees.
    EXPECT_EQ(body->Up().y < 0.3f, liesDown) << set << " " << body->Up().y;
  }
}

TEST_F(PetAnimationTest, OnlyThePlayersPetAnnouncesAndOnlyChanges) {
  std::string heard;
  const auto note = [&](auto animation) { heard += EnumName(animation) + " "; };
  NotificationService<AnimationState>::AddListener(PetController::kStateChannel,
                                                   {kNoOwner, [&](AnimationState state) { note(state); }});
  NotificationService<AnimationAccent>::AddListener(PetController::kAccentChannel,
                                                    {kNoOwner, [&](AnimationAccent accent) { note(accent); }});
  pet->SetAnimationState(AnimationState::Sit);
  // Sit came before the tag and goes unheard; from here on the pet counts as the player's.
  body->SetTag("Player");
  for (int twice = 0; twice < 2; ++twice) {
    pet->SetAnimationState(AnimationState::Sleep);
    pet->PlayAnimationAccent(AnimationAccent::Wave);
  }
  pet->PlayAnimationAccent(AnimationAccent::Tantrum);
  // The second round repeats what is already playing and adds nothing. Neither does Tantrum, asked
  // for with no time passed since Wave.
  EXPECT_EQ(heard, "Sleep Wave ");

  EXPECT_TRUE(body->FindChild("Sleep"));
  pet->Idle();
  RunFrames();
  EXPECT_FALSE(body->FindChild("Sleep"));
}

TEST_F(PetAnimationTest, AStagedPetIsLeftAloneWhenItsAccentEnds) {
  pet->disableAI = true;
  pet->AnimationAccentCompleteEvent().Add(kNoOwner, [] { ADD_FAILURE(); });
  pet->PlayAnimationAccent(AnimationAccent::Wave);
  RunSeconds(2);
  // Two seconds on, the accent is still held and the listener, which fails the test when called,
  // has stayed silent.
  EXPECT_EQ(pet->AccentAnimationState(), AnimationAccent::Wave);
}

TEST_F(PetAnimationTest, ItsParametersChooseTheTail) {
  pet->SetAvatarParams(R"({"ClothingType": "upright", "TailType": "Wag"})");
  // Null parameters must leave the earlier choice of tail in place.
  pet->SetAvatarParams(nullptr);
  EXPECT_EQ(animator->LayerWeight(animator->LayerIndex("Wag")), 1);
  EXPECT_EQ(animator->LayerWeight(animator->LayerIndex("Swish")), 0);
}

}  // namespace
}  // namespace pelluna
