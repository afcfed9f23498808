/*
 * Lets a signed-in player use skill cards on pets in a sandbox made from SmallWorld. Use sends the
 * request and returns the changes the service reports, while Pet, Items and SkillsOf read the
 * saved state directly, so the tests can compare the answer with what was really kept. Refused
 * requests are caught by RefusalOf and compared by code.
 */
#include <gtest/gtest.h>

#include "protocol/messages/commands/pets/PlxManageAvatarSkillSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/session/PlxAC.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

using Skills = List<Ref<PlxOIDIntPair>>;

struct SkillsTest : testing::Test {
  SkillsTest() { eve.SignIn("eve", kTestPassword); }

  Ref<PlxPlayerAvatar> Pet(std::string_view name) const {
    return sandbox.Saved().Of<Pets>(eve.Id()).pets.Find([&](const auto& pet) { return pet->name == name; });
  }
  PlxOID Item(std::string_view name) const { return IdOf(sandbox, "items", name); }
  const List<Ref<PlxPlayerItem>>& Items() const { return sandbox.Saved().Of<Inventory>(eve.Id()).items; }
  // Gives the id of the player's own copy, where Item gives the id of the kind of item; the
  // service wants the copy and refuses the other with INVENTORY_INVALID. The result of Find is
  // used unchecked, so the player must hold such a card.
  PlxOID Card(std::string_view name) const {
    return Items().Find([&](const auto& item) { return item->itemID == Item(name); })->oid;
  }
  int Cards() const { return static_cast<int>(Items().Count()); }
  /// The pet's skills as "skill points" in order.
  std::vector<std::pair<PlxOID, int>> SkillsOf(std::string_view pet) const {
    std::vector<std::pair<PlxOID, int>> skills;
    // A skill without points shows as -1, which keeps it apart from one with 0 points.
    for (const auto& skill : Pet(pet)->skills) skills.emplace_back(skill->a, skill->b.value_or(-1));
    return skills;
  }

  // The card goes first with cardValue, where 1 asks for it to be used; a replaced skill follows
  // with 0, and an unset id leaves that pair out.
  Skills Use(std::string_view pet, PlxOID card, PlxOID replaced = {}, int cardValue = 1) {
    Skills states = {New<PlxOIDIntPair>(card, cardValue)};
    if (replaced) states.Add(New<PlxOIDIntPair>(replaced, 0));
    return eve.Call<PlxManageAvatarSkillSvc>(Pet(pet)->oid, states)->states;
  }

  // Gives nothing when the action succeeds; an exception other than Refusal passes through and
  // fails the test.
  std::optional<int> RefusalOf(const std::function<void()>& action) {
    try {
      action();
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.code;
    }
  }

  // Declared before eve, who is built from it, and mutable because the const helpers read through
  // it.
  mutable Sandbox sandbox{SmallWorld()};
  ScriptedPlayer eve{sandbox};
};

TEST_F(SkillsTest, ACardRaisesItsSkillOrTeachesItAndIsUsedUp) {
  const int before = Cards();
  const Skills raised = Use("Dash", Card("Speed Card"));
  ASSERT_EQ(raised.Count(), 1);
  EXPECT_EQ(raised[0]->a, Item("Speed"));
  // Dash starts with 4 points of Speed and the card adds 5, giving 9; Bo has no Speed, so the same
  // kind of card teaches it at 5.
  EXPECT_EQ(raised[0]->b, 9);
  EXPECT_EQ(Cards(), before - 1);

  // Card looks the inventory up again, since the first Speed Card is gone and its id with it.
  const Skills taught = Use("Bo", Card("Speed Card"));
  EXPECT_EQ(taught[0]->b, 5);
  EXPECT_EQ(SkillsOf("Bo"), (std::vector<std::pair<PlxOID, int>>{{Item("Speed"), 5}}));
  EXPECT_EQ(Cards(), before - 2);
}

TEST_F(SkillsTest, AReplacedSkillGoesAndTheNewOneTakesItsPlace) {
  const Skills changes = Use("Dash", Card("Sewing Card"), Item("Speed"));
  ASSERT_EQ(changes.Count(), 2);
  EXPECT_EQ(changes[0]->a, Item("Needlework"));
  EXPECT_EQ(changes[0]->b, 1);
  EXPECT_EQ(changes[1]->a, Item("Speed"));
  // The replaced skill is reported after the new one and without a number, which marks it as
  // removed.
  EXPECT_FALSE(changes[1]->b);
  EXPECT_EQ(SkillsOf("Dash"), (std::vector<std::pair<PlxOID, int>>{{Item("Needlework"), 1}}));
}

TEST_F(SkillsTest, WhatCannotBeTaughtIsRefusedAndKeepsTheCard) {
  const int before = Cards();
  const PlxOID speed = Card("Speed Card");
  const std::vector<std::pair<int, std::function<void()>>> refused = {
      // A card that teaches nothing, and a pet's own skill named to be replaced.
      {PlxUserAC::ITEM_INVALID, [&] { Use("Dash", Card("Plain Card")); }},
      {PlxAC::INPUT, [&] { Use("Dash", speed, Item("Speed")); }},
      // A skill that the pet does not have.
      {PlxUserAC::ITEM_INVALID, [&] { Use("Bo", speed, Item("Needlework")); }},
      // Something that is not the player's, and a card that is not asked to be used.
      {PlxUserAC::INVENTORY_INVALID, [&] { Use("Dash", Item("Speed Card")); }},
      {PlxAC::INPUT, [&] { Use("Dash", speed, {}, 2); }},
  };
  // The cases share one sandbox, so a refusal that changed something would show in the later cases
  // or in the final counts.
  for (const auto& [code, action] : refused) EXPECT_EQ(RefusalOf(action), code);

  // Dash knows Speed already: it cannot also take it in place of another skill.
  Use("Dash", Card("Sewing Card"));
  EXPECT_EQ(RefusalOf([&] { Use("Dash", speed, Item("Needlework")); }), PlxAC::INPUT);
  // The one card missing is the Sewing Card; it was used without naming a skill to replace, so
  // Speed keeps its 4 points beside the new Needlework.
  EXPECT_EQ(Cards(), before - 1);
  EXPECT_EQ(SkillsOf("Dash"), (std::vector<std::pair<PlxOID, int>>{{Item("Speed"), 4}, {Item("Needlework"), 1}}));
}

}  // namespace
}  // namespace pelluna::sandbox
