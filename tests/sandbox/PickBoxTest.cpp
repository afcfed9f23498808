/*
 * Plays a signed-in player who lists what a held box offers, picks from it and opens it, all
 * through client service calls to a small sandbox world. Listing, choosing and opening are
 * separate requests, and the choice has to come before the opening. Results are read from the
 * player's saved inventory as well as from the answers, so the tests cover both what is given and
 * what is kept.
 */
#include <gtest/gtest.h>

#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceDataSvc.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "protocol/session/PlxAC.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/things/Inventory.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

struct PickBoxTest : testing::Test {
  PickBoxTest() { ada.SignIn("ada", kTestPassword); }

  PlxOID Item(std::string_view name) const { return IdOf(sandbox, "items", name); }
  // Id of the held box, or an empty id when none is held, which lets a test use it as a truth
  // value.
  PlxOID Box() const {
    const auto& items = sandbox.Saved().Of<Inventory>(ada.Id()).items;
    const auto box = items.Find([&](const auto& item) { return item->itemID == Item("Pick Box"); });
    return box ? box->oid : PlxOID();
  }

  /// The choices that the box lists, as template and count.
  std::vector<std::pair<PlxOID, int>> Choices() {
    const auto answer =
        ada.Call<PlxGetRuleInstanceDataSvc>(Box(), Item("Pick Box"), PlxOID(), List<String>(), true, PlxOID(), 0);
    std::vector<std::pair<PlxOID, int>> choices;
    for (const auto& node : answer->property->childrenGroup.At(PlxRuleProperty::REGISTERED)) {
      // The node's id and its template property must name the same item; the property is text, and
      // stoll throws if it is not a number.
      EXPECT_EQ(node->ID, PlxOID(std::stoll(std::string(node->properties.At(PlxRuleProperty::TEMPLATE_ID).View()))));
      choices.emplace_back(node->ID, std::stoi(std::string(node->properties.At(PlxRuleProperty::COUNT).View())));
    }
    return choices;
  }
  void Choose(PlxOID box, PlxOID choice) {
    ada.Call<PlxAddQuestItemSvc>(box, Item("Pick Box"), choice, PlxOID(), ada.Encrypt("1"), "", nullptr, 0, PlxOID(),
                                 true);
  }
  // The event that eats an apple in PetCareTest, here with the box's own id as the thing used.
  List<Ref<PlxQuestAwardElement>> Open(PlxOID box) {
    return ada
        .Call<PlxAddEventSvc>(ada.Encrypt("Do.FullDecay"), Item("Pick Box"), box, Item("Pick Box"), List<PlxOID>(),
                              List<String>(), true, ada.Encrypt("1"), false)
        ->questAwardElements;
  }
  // Gives nullopt when the action goes through, so comparing with a code also proves that it was
  // refused. Other exceptions pass on to the test.
  std::optional<int> RefusalOf(const std::function<void()>& action) {
    try {
      action();
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.code;
    }
  }

  // Mutable so that the const lookups can pass it on as non-const. It stands before ada, who is
  // built on it and is destroyed first.
  mutable Sandbox sandbox{SmallWorld()};
  ScriptedPlayer ada{sandbox};
};

TEST_F(PickBoxTest, TheBoxListsItsChoicesAndGivesTheOneChosenAsItIsUsedUp) {
  EXPECT_EQ(Choices(), (std::vector<std::pair<PlxOID, int>>{{Item("Chair"), 1}, {Item("Apple"), 3}}));
  // Kept from before the opening, since Box() finds nothing afterwards.
  const PlxOID box = Box();
  const int apples = Owned(sandbox, "ada", "Apple");
  Choose(box, Item("Chair"));
  Choose(box, Item("Apple"));  // The last choice counts.
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), apples) << "a choice alone gives nothing";

  const auto awards = Open(box);
  // One element stands for the whole award, though it brings three apples.
  ASSERT_EQ(awards.Count(), 1);
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), apples + 3);
  EXPECT_EQ(Owned(sandbox, "ada", "Chair"), 0);
  EXPECT_FALSE(Box()) << "the box is used up";
}

TEST_F(PickBoxTest, ABoxIsNotUsedUpBeforeAChoiceNorForWhatItDoesNotOffer) {
  const PlxOID box = Box();
  EXPECT_EQ(RefusalOf([&] { Choose(box, Item("Table")); }), PlxUserAC::ITEM_INVALID);
  // The refused Table was not kept as a choice, so opening is refused too.
  EXPECT_EQ(RefusalOf([&] { Open(box); }), PlxUserAC::ITEM_INVALID);
  EXPECT_TRUE(Box()) << "a refused opening keeps the box";
}

}  // namespace
}  // namespace pelluna::sandbox
