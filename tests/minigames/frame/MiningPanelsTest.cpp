// The mining quest's strip: which finds fill its slots, when the notice of a find shows and goes, and when the strip
// hides itself.

#include <gtest/gtest.h>

#include "minigames/frame/mining/MiningQuestUIMapper.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

Ref<PlxPlayerQuestObject> Find(const char* category, int quantity = 1) {
  const auto item = New<PlxItem>();
  item->name = category;
  const auto kind = New<PlxItemCategory>();
  kind->name = category;
  item->itemCategories = {kind};
  const auto object = New<PlxPlayerQuestObject>();
  object->item = item;
  object->quantity = quantity;
  return object;
}

class MiningStrip : public testing::Test {
 protected:
  void SetUp() override {
    strip = content.Instantiate("from: UI/Controls/Quests/MiningQuest")->GetComponent<MiningQuestUIMapper>();
    RunFrames(1);
  }

  bool Shown(const char* notice) const { return strip->Object()->FindChild(notice)->IsActiveSelf(); }
  bool StripShown() const { return strip->Object()->IsActiveSelf(); }

  TestContent content;
  Weak<MiningQuestUIMapper> strip;
};

TEST_F(MiningStrip, OnlyGemsAndSlagFillSlotsAndTheSlotsNeverOverflow) {
  strip->QuestController_OnQuestItemAdded(Find("Hats"), 1);
  EXPECT_EQ(strip->CurrentGem(), 0);
  EXPECT_FALSE(strip->CurrentShownGem());
  strip->QuestController_OnQuestItemAdded(Find("Slag", 2), 2);
  EXPECT_EQ(strip->CurrentGem(), 2) << "a change of two fills two slots";
  strip->QuestController_OnQuestItemAdded(Find("Red Gems", 2), 2);
  EXPECT_EQ(strip->CurrentGem(), 3) << "with one slot left, one is filled";
  // Full, a fourth find shows no notice: the last one shown stays the gem's.
  strip->QuestController_OnQuestItemAdded(Find("Slag"), 1);
  EXPECT_EQ(strip->CurrentGem(), 3);
  EXPECT_EQ(strip->CurrentShownGem()->Name(), "Gem Notice");
  // A drop in a count, as a claim makes, takes nothing out of the slots.
  strip->QuestController_OnQuestItemAdded(Find("Slag"), -1);
  EXPECT_EQ(strip->CurrentGem(), 3);
}

TEST_F(MiningStrip, ANoticeShowsHalfASecondAfterTheFindForThreeSecondsAndTheStripHidesAfterTheThird) {
  strip->QuestController_OnQuestItemAdded(Find("Blue Gems"), 1);
  RunSeconds(0.4f);
  EXPECT_FALSE(Shown("Gem Notice"));
  RunSeconds(0.2f);
  EXPECT_TRUE(Shown("Gem Notice"));
  RunSeconds(2.7f);
  EXPECT_TRUE(Shown("Gem Notice"));
  RunSeconds(0.2f);
  EXPECT_FALSE(Shown("Gem Notice"));

  // Slag hides the gem's notice at once and shows its own.
  strip->QuestController_OnQuestItemAdded(Find("Blue Gems"), 1);
  RunSeconds(1);
  strip->QuestController_OnQuestItemAdded(Find("Slag"), 1);
  EXPECT_FALSE(Shown("Gem Notice"));
  RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Slag Notice"));
  EXPECT_TRUE(StripShown());
  RunSeconds(2.8f);
  EXPECT_TRUE(StripShown());
  RunSeconds(0.2f);
  EXPECT_FALSE(StripShown()) << "3.5 s after the third find";
}

TEST_F(MiningStrip, FindsAlreadyMadeFillTheSlotsWithoutNoticesAndTheStripStillHides) {
  strip->DisplayItem(Find("Slag", 2), 2, false);
  strip->DisplayItem(Find("Green Gems"), 1, false);
  EXPECT_EQ(strip->CurrentGem(), 3);
  RunSeconds(1);
  EXPECT_FALSE(Shown("Gem Notice"));
  EXPECT_FALSE(Shown("Slag Notice"));
  RunSeconds(2.6f);
  EXPECT_FALSE(StripShown());
}

}  // namespace
}  // namespace pelluna
