/*
 * Tests breeding through the service a client would call, with a player whose pets, diamonds and
 * token come from the small world. Ask sends one request for two pets by name and chooses between
 * price, preview and real breeding by its flags. The tests then compare the answers with the saved
 * pets and the balances, above all to see that refused or trial requests leave both as they were.
 */
#include <gtest/gtest.h>

#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

using Breed = PlxBreedAvatarSvc;

struct BreedingTest : testing::Test {
  BreedingTest() { dee.SignIn("dee", kTestPassword); }

  PlxOID PetNamed(std::string_view name) const {
    // The result of Find is used without a check, so the name must belong to one of the player's
    // pets.
    return sandbox.Saved().Of<Pets>(dee.Id()).pets.Find([&](const auto& pet) { return pet->name == name; })->oid;
  }
  List<Ref<PlxPlayerAvatar>> AllPets() const { return sandbox.Saved().Of<Pets>(dee.Id()).pets; }
  int Diamonds() { return StatLevel(sandbox, dee.Id(), IdOf(sandbox, "stats", "Diamonds")); }

  // With both flags false the breeding is real: it pays, uses up the parents and saves a baby.
  Ref<Breed::PlxResponse> Ask(std::string_view first, std::string_view second, bool preview, bool costOnly,
                              bool useToken = false) {
    return dee.Call<Breed>(PetNamed(first), PetNamed(second), PlxOID(), preview, costOnly, false, false, useToken);
  }

  // Gives the code of a Refusal, or nullopt if the action went through. Other exceptions pass on
  // and fail the test.
  std::optional<int> RefusalOf(const std::function<void()>& action) {
    try {
      action();
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.code;
    }
  }

  // Mutable so that the const helpers above can call into the sandbox.
  mutable Sandbox sandbox{SmallWorld()};
  ScriptedPlayer dee{sandbox};
};

TEST_F(BreedingTest, APriceAndAPreviewChangeNothingAndThePreviewIsTheBabyThatBreedingGives) {
  // The two entries are alternatives, not a sum: 80 diamonds or one token.
  const auto cost = Ask("Mog", "Tibbles", false, true)->cost;
  ASSERT_EQ(cost.Count(), 2);
  EXPECT_EQ(cost[0]->a.ObjectType(), PlxZqObjectTypes::STATS_TYPE);
  EXPECT_EQ(cost[0]->b, 80);
  EXPECT_EQ(cost[1]->a, PlxOID(4, PlxZqObjectTypes::ITEM, 0, 9618324));
  EXPECT_EQ(cost[1]->b, 1);

  const auto preview = Ask("Mog", "Tibbles", true, false)->babyAvatar;
  // A server part of 0 marks a baby that was not saved; the real one below has another value.
  EXPECT_EQ(preview->oid.Server(), 0);
  EXPECT_EQ(AllPets().Count(), 5);
  EXPECT_EQ(Diamonds(), 100);

  const auto baby = Ask("Mog", "Tibbles", false, false)->babyAvatar;
  EXPECT_NE(baby->oid.Server(), 0);
  EXPECT_EQ(baby->state, PlxAvatar::STATE_BABY);
  EXPECT_EQ(baby->generation, 1);
  EXPECT_EQ(baby->primaryParentID, PetNamed("Mog"));
  EXPECT_EQ(baby->secondaryParentID, PetNamed("Tibbles"));
  // The looks must already be settled at the preview, or the player would get a different baby
  // from the one shown.
  EXPECT_EQ(baby->accent02ID, preview->accent02ID);
  EXPECT_EQ(baby->avatarID, preview->avatarID);
}

TEST_F(BreedingTest, BreedingPaysWithDiamondsOrTheTokenUsesAKindleOfEachParentAndGivesABabyThatStays) {
  Ask("Mog", "Tibbles", false, false);
  // 100 less the price of 80; the token is not touched.
  EXPECT_EQ(Diamonds(), 20);
  EXPECT_EQ(dee.TakePushes<PlxChangePlayerStatNotify>().Count(), 1);
  EXPECT_EQ(Owned(sandbox, "dee", "Breeding Token"), 1);
  EXPECT_EQ(AllPets().Count(), 6);
  // breed counts the kindles left, so Tibbles at 0 can be no parent again while Mog has one more.
  EXPECT_EQ(AllPets().Find([](const auto& pet) { return pet->name == "Mog"; })->breed, 1);
  EXPECT_EQ(AllPets().Find([](const auto& pet) { return pet->name == "Tibbles"; })->breed, 0);

  // Tibbles has no kindle left, and 20 diamonds buy no breeding; the token still does.
  EXPECT_EQ(RefusalOf([&] { Ask("Mog", "Tibbles", false, false); }), PlxUserAC::PLAYER_AVATAR_INVALID);
  EXPECT_EQ(RefusalOf([&] { Ask("Mog", "Mog", false, false); }), PlxUserAC::PLAYER_AVATAR_INVALID);
  const auto baby = AllPets().Last();
  // Both pets may breed here, so the refusal is about money alone: 20 diamonds against 80.
  EXPECT_EQ(RefusalOf([&] { Ask("Mog", "Tabby", false, false); }), PlxUserAC::INSUFFICIENT_FUNDS);
  EXPECT_EQ(AllPets().Count(), 6);
  // Works only if the refusals above did not use up Mog's last kindle. The token pays, so the
  // diamonds stay at 20.
  const auto second = Ask("Mog", "Tabby", false, false, true)->babyAvatar;
  EXPECT_EQ(Owned(sandbox, "dee", "Breeding Token"), 0);
  EXPECT_EQ(Diamonds(), 20);
  EXPECT_NE(second->oid, baby->oid);
}

TEST_F(BreedingTest, OnlyGrownPetsOfTheCallerAndOfASpeciesThatBreedsMayBreed) {
  // Only the price is asked for, yet unfit parents are refused already at that point. The kitten
  // is tried in both places, so each parent is checked.
  for (const auto& [first, second] :
       std::vector<std::pair<const char*, const char*>>{{"Mog", "Kitten"}, {"Mog", "Statue"}, {"Kitten", "Tibbles"}}) {
    SCOPED_TRACE(std::string(first) + " and " + second);
    EXPECT_EQ(RefusalOf([&] { Ask(first, second, false, true); }), PlxUserAC::PLAYER_AVATAR_INVALID);
  }
  ScriptedPlayer ada(sandbox);
  ada.SignIn("Ada", kTestPassword);
  // Ada's own pet comes first and Dee's second: owning one parent is not enough.
  EXPECT_EQ(
      RefusalOf([&] { ada.Call<Breed>(ada.Pet(), PetNamed("Mog"), PlxOID(), false, false, false, false, false); }),
      PlxUserAC::PLAYER_AVATAR_INVALID);
  EXPECT_EQ(AllPets().Count(), 5);
  EXPECT_EQ(Diamonds(), 100);
}

}  // namespace
}  // namespace pelluna::sandbox
