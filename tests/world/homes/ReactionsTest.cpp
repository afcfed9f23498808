#include "tests/world/characters/pets/PetFixture.h"
#include "world/homes/reactions/Relays.h"

namespace pelluna {
namespace {

using ReactionsTest = PetFixture;

TEST_F(ReactionsTest, AnAccentIsPlayedOnlyByItsExactName) {
  const auto ride = content.Instantiate("{PlayAccentAnimation: }");
  body->SetParent(ride);
  const auto relay = ride->GetComponent<PlayAccentAnimation>();
  const struct {
    const char* text;
    AnimationAccent played;
  } cases[] = {
      {"Wave", AnimationAccent::Wave},  {"wave", AnimationAccent::None},   {"WAVE", AnimationAccent::None},
      {" Wave", AnimationAccent::None}, {"4", AnimationAccent::None},      {"Nothing", AnimationAccent::None},
      {"", AnimationAccent::None},      {"Dance", AnimationAccent::Dance},
  };
  for (const auto& [text, played] : cases) {
    SCOPED_TRACE(text);
    for (int wait = 0; wait < 100 && pet->AccentAnimationState() != AnimationAccent::None; ++wait) RunSeconds(0.1f);
    relay->Play(text);
    EXPECT_EQ(pet->AccentAnimationState(), played);
  }
}

}  // namespace
}  // namespace pelluna
