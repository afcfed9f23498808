/*
 * Checks the skills window against a sandbox server: which skills its slots show, which cards a
 * slot accepts, and what using a card changes. The fixture first rewrites the saved skills, then
 * fetches the pet, builds the window and picks the pet as a click on its card would. Using a card
 * goes through a slot's OnSuccess, after which the tests compare the slot, the pet held by the
 * client and the server's saved data. The last test checks the texts of the skill cards without a
 * server.
 */
#include <gtest/gtest.h>

#include "client/services/items/DockServices.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "sandbox/domains/players/Pets.h"
#include "tests/client/online/OnlineFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/world/pets/SetField.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
#include "world/pets/panels/SkillDescriptionCardItemController.h"
#include "world/pets/panels/SkillSlot.h"
#include "world/pets/panels/SkillsUI.h"

namespace pelluna {
namespace {

using Card = SkillDescriptionCardItemController;

sandbox::Settings WithCards() {
  sandbox::Settings settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/pets/world");
  return settings;
}

/// Ada's Tom runs a little and has once begun to sew; the window has three slots.
class SkillsTest : public OnlineFixture {
 protected:
  SkillsTest() : OnlineFixture(WithCards()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    // Written before the pet is fetched below, so the client's copy carries these skills. The
    // skill with 0 points comes first, to show that the window passes over it instead of leaving a
    // gap.
    auto& saved = server.Saved().Of<sandbox::Pets>(ada->oid).pets.First()->skills;
    saved = {New<PlxOIDIntPair>(Id("Needlework"), 0), New<PlxOIDIntPair>(Id("Speed"), 4)};
    tom = Await(ada->GetPlayerAvatars()).First();

    window = SpawnInactive<SkillsUI>("Skills");
    List<Weak<SkillSlot>> slots;
    for (int i = 0; i < 3; ++i) slots.Add(SpawnInactive<SkillSlot>("Slot", window->Object()));
    // The slots must be known before the window wakes, and the window awake before a pet is
    // chosen.
    SetField(*window, "slots", slots);
    window->Object()->SetActive(true);
    RunFrames(1);

    const auto card = SpawnInactive<MyPetsAvatarController>("Card");
    card->PlayerAvatar = tom;
    window->PetClickedOnInList(card);
    // The skill's template arrives some time after the click, and the tests read its name straight
    // away.
    driver.WaitUntil([&] { return Slot(0)->SkillType() != nullptr; }, "the skill's template");
  }

  PlxOID Id(std::string_view item) { return sandbox::IdOf(server, "items", item); }
  Weak<SkillSlot> Slot(int index) const { return window->GetSlots()[index]; }
  // Gives null when the player has no such item, which the tests use to see that a card was spent.
  Ref<PlxPlayerItem> Owned(std::string_view name) {
    const auto found = dock->GetInventoryByPredicate([&](const auto& item) { return item->itemID == Id(name); });
    return found.IsEmpty() ? nullptr : found.First();
  }

  Ref<PlxPlayerAvatar> tom;
  Weak<SkillsUI> window;
};

TEST_F(SkillsTest, SlotsShowTheSkillsThatHavePointsInOrderAndTheRestStayEmpty) {
  EXPECT_EQ(Slot(0)->GetSkill()->a, Id("Speed"));
  // Speed's 4 points make level 1; the 9 points in a later test make level 2.
  EXPECT_EQ(Slot(0)->Level(), 1);
  EXPECT_EQ(Slot(0)->SkillType()->name, "Speed");
  // Needlework is on the pet but has 0 points, so it takes up no slot.
  EXPECT_FALSE(Slot(1)->GetSkill());
  EXPECT_FALSE(Slot(2)->GetSkill());
  EXPECT_EQ(window->GetCurrentAvatar(), tom);
}

TEST_F(SkillsTest, ACardGoesOnItsOwnSkillOrWhereItsSkillIsInNoOtherSlot) {
  const auto running = Owned("Running Card"), stitching = Owned("Stitching Card"), apple = Owned("Apple");
  struct Row {
    Ref<PlxPlayerItem> card;
    int slot;
    bool takes;
  };
  const std::vector<Row> rows = {
      {running, 0, true},    // raises its own skill
      {running, 1, false},   // its skill is in the first slot
      {stitching, 0, true},  // replaces speed
      {stitching, 1, true},  // teaches sewing
      {apple, 1, false},     // is no skill card
  };
  // Asking changes nothing, so the rows share one state. The stitching card fits both slots
  // because its skill, at 0 points, is shown in neither.
  for (const Row& row : rows) {
    EXPECT_EQ(Slot(row.slot)->ContainerValidItem(row.card), row.takes)
        << row.card->item->name.View() << " " << row.slot;
  }
  EXPECT_TRUE(SkillsUI::MatchCategory(Slot(0)->SkillType(), running));
  EXPECT_FALSE(SkillsUI::MatchCategory(nullptr, running));
  // Level 1 is that of speed in the first slot; a skill shown in no slot counts as 0.
  EXPECT_EQ(window->HasSkillLevelInSlot(running), 1);
  EXPECT_EQ(window->HasSkillLevelInSlot(stitching), 0);
}

TEST_F(SkillsTest, UsingACardRaisesOrReplacesTheSlotsSkillOnTheServerAndInTheSlot) {
  // An empty id means that no skill is replaced. The card adds 5 points, 4 + 5 = 9, and is used
  // up.
  EXPECT_TRUE(Await(Slot(0)->OnSuccess(Owned("Running Card"), {})));
  EXPECT_EQ(Slot(0)->GetSkill()->b, 9);
  EXPECT_EQ(Slot(0)->Level(), 2);
  EXPECT_TRUE(window->IsUpgradePurchased());
  EXPECT_FALSE(Owned("Running Card"));

  // The stitching card takes the place of speed: the slot shows sewing, not the speed that went.
  EXPECT_TRUE(Await(Slot(0)->OnSuccess(Owned("Stitching Card"), Id("Speed"))));
  EXPECT_EQ(Slot(0)->GetSkill()->a, Id("Needlework"));
  EXPECT_EQ(Slot(0)->SkillType()->name, "Needlework");
  // Speed must be gone from both sides, the server's saved pet and the client's copy, or the two
  // would disagree about what the slot replaced.
  const auto& saved = server.Saved().Of<sandbox::Pets>(ada->oid).pets.First()->skills;
  EXPECT_FALSE(saved.Any([&](const auto& skill) { return skill->a == Id("Speed"); }));
  EXPECT_FALSE(tom->skills.Any([&](const auto& skill) { return skill->a == Id("Speed"); }));
}

TEST_F(SkillsTest, AFailedUseLeavesTheSlotAsItWas) {
  const auto running = Owned("Running Card");
  // The sandbox knows no such skill on Tom to be replaced.
  EXPECT_FALSE(Await(Slot(0)->OnSuccess(running, Id("Chair"))));
  // A refused use must leave the 4 points, the purchase flag and the card itself untouched.
  EXPECT_EQ(Slot(0)->GetSkill()->b, 4);
  EXPECT_FALSE(window->IsUpgradePurchased());
  EXPECT_TRUE(Owned("Running Card"));
}

TEST(SkillCardTest, TheTextsAreThoseOfTheLevelAndTheNextOrTheMaximum) {
  const List<String> five = {"one", "two", "three", "four", "five"};
  // Levels count from 1, so level 4 reads the fourth text and the fifth as next. Level 0 reads
  // like level 1. At the last level the next text gives way to the maximum one, and a level beyond
  // the list, 3 with a single text, has an empty text of its own.
  const std::vector<std::tuple<List<String>, int, String, String>> rows = {
      {five, 0, "one", "two"},
      {five, 1, "one", "two"},
      {five, 4, "four", "five"},
      {five, 5, "five", Card::kMaximumLevelText},
      {{"one"}, 3, "", Card::kMaximumLevelText},
  };
  for (const auto& [lines, level, now, next] : rows) {
    EXPECT_EQ(Card::LevelTexts(lines, level), std::pair(now, next)) << level;
  }
}

}  // namespace
}  // namespace pelluna
