// Mirabel's gem offer: what it says of a gem's offer, and selling and keeping a found gem against a real sandbox.

#include <gtest/gtest.h>

#include "client/services/items/ShopServices.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/places/LandingActions.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/client/online/OnlineFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "world/homes/clicks/InteractiveObject.h"
#include "world/items/awards/MirabelGemOffer.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/lists/PlayerQuestListController.h"
#include "world/quests/npcs/ClickOnNpc.h"

namespace pelluna {

/// The quests of one hierarchy, named by the list's object.
class GemOfferList : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  // SetUp creates the object with the name "Gem Offer" before adding this component, so that name
  // selects the quests to list.
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }

  // Empty until the list has finished initializing, then whether it succeeded. SetUp waits for a
  // value of either kind, so a failed build ends the wait too.
  std::optional<bool> built;

 private:
  void FinalizeInitialization(bool success) override { built = success; }
};

PELLUNA_COMPONENT(GemOfferList);

namespace {

// An offer with just the fields that the word and price checks vary. The defaults, a price of 120
// and an adjustment of 1, serve the rows that differ by tags alone.
Ref<PlxStoreItem> Offer(List<String> tags, int64_t price = 120, double adjustment = 1) {
  const auto offer = New<PlxStoreItem>();
  offer->dynamicTags = tags;
  offer->price = price;
  offer->skillPriceAdjustment = adjustment;
  return offer;
}

// Neither result follows the order of the tags. ITEM_OF_THE_DAY comes last in its row, yet its
// line beats the one for PRICE_AVERAGE; RARE before COMMON gives "Rare" just as COMMON before RARE
// does. A rarity with no price tag, or a price tag with no rarity, picks no line, so the line is
// empty.
TEST(GemOfferWords, TheFirstRowThatTheTagsMatchPicksTheLineAndTheLastRarityNamedWins) {
  const struct {
    List<String> tags;
    const char* line;
    const char* rarity;
  } rows[] = {
      {{"UNCOMMON", "PRICE_AVERAGE"}, "well_done_looks_like", "Uncommon"},
      {{"UNCOMMON", "PRICE_AVERAGE", "ITEM_OF_THE_DAY"}, "congratulations_youve_founfd", "Uncommon"},
      {{"RARE"}, "", "Rare"},
      {{"RARE", "PRICE_BEST"}, "you_dug_up_such_a_rare", "Rare"},
      {{"COMMON", "RARE"}, "", "Rare"},
      {{"PRICE_GOOD", "RARE", "COMMON"}, "a_pretty_common_gem", "Rare"},
      {{"UNCOMMON", "PRICE_TERRIBLE"}, "oh_dear_ive_already_bought", "Uncommon"},
      // "COMMON" is a whole tag, and not a part of "UNCOMMON".
      {{"UNCOMMON", "PRICE_BAD"}, "hey_not_bad", "Uncommon"},
      {{"COMMON", "PRICE_WORSE"}, "its_definitely_not_the_first", "Common"},
      {{"RARE", "PRICE_ABOVE_AVERAGE"}, "look_what_you_found", "Rare"},
      {{"PRICE_EXCELLENT"}, "", ""},
      {{}, "", ""},
  };
  for (const auto& row : rows) {
    const auto offer = Offer(row.tags);
    SCOPED_TRACE(row.line);
    EXPECT_EQ(MirabelGemOffer::VoiceForGemOffer(*offer), row.line);
    EXPECT_EQ(MirabelGemOffer::RarityOf(*offer), row.rarity);
  }
}

TEST(GemOfferWords, ThePriceIsTheAdjustedPriceWithItsFractionCutOff) {
  EXPECT_EQ(MirabelGemOffer::PriceOf(*Offer({}, 120, 1.05)), 126);
  // 120 * 1.004 is 120.48, which is cut to 120.
  EXPECT_EQ(MirabelGemOffer::PriceOf(*Offer({}, 120, 1.004)), 120);
  // The adjustment here is a float sum widened to double. The product is about 122.4, so the small
  // float error does not reach the whole coins.
  EXPECT_EQ(MirabelGemOffer::PriceOf(*Offer({}, 120, 1 + 0.02f)), 122);
}

sandbox::Settings GemWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/items/gemoffer");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

/// Ada has taken the gem offer, and Mirabel stands by with the lines that she says.
class GemOffer : public OnlineFixture {
 protected:
  // The base takes its settings while it is being constructed, before any member of this fixture
  // exists, which is why a free function makes them.
  GemOffer() : OnlineFixture(GemWorld()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    // The setting is cleared before and after each test, so that a gem kept in one test cannot
    // satisfy the check in another.
    StoredSettings::DeleteKey(MirabelGemOffer::kLastGemKept);
    Spawn<DownloadManager>("Downloads");
    root->AddService<ShopServices>();
    mirabel = content.Instantiate(
        "{NPCAnimationController: {name: mirabelOddment, audioList: Voice}, /Voice: {AudioList: }}");
    // Each line starts inactive, because Said takes an active child to mean that the line was
    // spoken. Only these three exist under Voice, so a test that expects another line must add it
    // here.
    for (const char* line : {"well_done_looks_like", "good_choice_now_ive_got", "no_sale_no_problem"})
      content.Instantiate(fmt::format("{{name: {}, active: false}}", line), mirabel->FindChild("Voice"));
    const auto list = SceneObject::Create("Gem Offer")->AddComponent<GemOfferList>();
    driver.WaitUntil([&] { return list->built.has_value(); }, "the list");
    driver.Advance(0.1f);
    quest = list->FindInChildren<QuestController>();
    ASSERT_TRUE(quest && quest->IsStarted());
  }
  void TearDown() override {
    StoredSettings::DeleteKey(MirabelGemOffer::kLastGemKept);
    OnlineFixture::TearDown();
  }

  PlxOID Id(const char* section, const char* name) { return sandbox::IdOf(server, section, name); }

  // The gem goes into the quest's own count and not among Ada's items. That is why her two Topazes
  // stay two when the found one is sold.
  void Find(const char* item) { Await(quest->AddQuestItem(Id("items", item), 1)); }

  /// The offer, once it shows a price.
  Weak<MirabelGemOffer> Open() {
    const auto panel = LoadControl::Instantiate("UI/Controls/MirabelGemOffer", false);
    offer = panel->GetComponent<MirabelGemOffer>();
    offer->Initialize(quest, false);
    // An offer may close itself instead of showing a price, so the wait ends on either. The test
    // for a closed offer must come first, since Shown reads through the offer. Callers assert on
    // the result to tell the two apart.
    driver.WaitUntil([&] { return !offer || !Shown("Price/Text").empty(); }, "the price");
    return offer;
  }

  std::string Shown(const char* path) const {
    return std::string(
        offer->Object()->FindChild(fmt::format("Panel/Body/{}", path))->GetComponent<Label>()->Text().View());
  }
  bool Said(const char* line) const { return mirabel->FindChild("Voice")->FindChild(line)->IsActiveSelf(); }
  // Reads the quest's count from the server's saved journal. GetQuestItemsCount asks the client's
  // quest instead, and the tests check both so that the two sides agree.
  int QuestHolds(const char* item) {
    const auto attempt =
        server.Saved().Of<sandbox::Journal>(sandbox::FindPlayer(server, "ada")).Find(quest->GetPlayerQuest()->oid);
    return attempt->Quantity(Id("items", item));
  }

  TestContent content;
  Weak<SceneObject> mirabel;
  Weak<QuestController> quest;
  // Goes empty when the panel is destroyed, which is how the tests see that the offer has closed.
  Weak<MirabelGemOffer> offer;
};

// A pebble is found first, yet the offer is for the Topaz. The held count of 2 is what Ada already
// owns and leaves out the gem just found.
TEST_F(GemOffer, ShowsTheFoundGemAndSellsItOutOfTheQuestForThePriceShown) {
  Find("Pebble Stone");
  Find("Topaz");
  ASSERT_TRUE(Open());
  EXPECT_EQ(Shown("Price/Text"), "120");
  EXPECT_EQ(Shown("Rarity"), "Uncommon");
  EXPECT_EQ(Shown("Held/Count"), "2");
  EXPECT_EQ(offer->NpcId(), Id("npcs", "Mirabel")) << "the object of the keep event, from the quest's rules";
  EXPECT_TRUE(Said("well_done_looks_like"));

  const int coins = sandbox::Coins(server, "ada");
  offer->OnSell();
  driver.WaitUntil([&] { return Said("good_choice_now_ive_got"); }, "the sale");
  EXPECT_EQ(sandbox::Coins(server, "ada"), coins + 120);
  EXPECT_EQ(QuestHolds("Topaz"), 0);
  EXPECT_EQ(sandbox::Owned(server, "ada", "Topaz"), 2) << "the gem sold is the one found, not one held";
  EXPECT_EQ(Await(quest->GetQuestItemsCount("Topaz")), 0) << "the quest hears that its gem is gone";
  // Closing could come late, so a second passes before the offer is checked to be still open.
  driver.Advance(1);
  EXPECT_TRUE(offer) << "selling leaves the offer open";

  // Sold, the gem is not there to sell again.
  offer->OnSell();
  // A refused sale gives no event to wait for, so time passes and the coins must still show one
  // payment of 120.
  driver.Advance(1);
  EXPECT_EQ(sandbox::Coins(server, "ada"), coins + 120);
}

TEST_F(GemOffer, AGoodNegotiatorIsPaidMoreAsTheOfferSays) {
  // The skill is added on the server before the offer opens, so the price shown already includes
  // it: 120 * 1.02 is 122.4, cut to 122. The sale must pay the same whole number.
  server.Transact([&] {
    auto& pets = server.Saved().Of<sandbox::Pets>(sandbox::FindPlayer(server, "ada"));
    const auto pet = pets.Pet(pets.current);
    // Its first level, which gives it a fiftieth more.
    pet->skills.Add(New<PlxOIDIntPair>(PlxOID(4, PlxZqObjectTypes::ITEM, 0, 9618031), 1));
  });
  Find("Topaz");
  ASSERT_TRUE(Open());
  EXPECT_EQ(Shown("Price/Text"), "122");
  const int coins = sandbox::Coins(server, "ada");
  offer->OnSell();
  // Waits for any change in the coins, so that a wrong payment fails the exact check below and not
  // the wait.
  driver.WaitUntil([&] { return sandbox::Coins(server, "ada") != coins; }, "the sale");
  EXPECT_EQ(sandbox::Coins(server, "ada"), coins + 122);
}

TEST_F(GemOffer, KeepingTheGemPutsItInTheDockAndClosesAtTheBoxThreeSecondsLater) {
  // The box stands in the scene before the gem is kept, and its counter shows both that the click
  // comes and that it does not come early.
  const auto box = content.Instantiate("{tag: Box, position: [3, 0, 4], InteractiveObject: }");
  int clicks = 0;
  box->GetComponent<InteractiveObject>()->OnClicked.Add(kNoOwner, [&] { ++clicks; });
  Find("Topaz");
  ASSERT_TRUE(Open());
  offer->OnKeep();
  driver.WaitUntil([&] { return Said("no_sale_no_problem"); }, "the keep");
  // The kept gem is stored as the decimal text of its whole id.
  EXPECT_EQ(StoredSettings::GetString(MirabelGemOffer::kLastGemKept), std::to_string(Id("items", "Topaz").ToLong()));
  EXPECT_EQ(sandbox::Owned(server, "ada", "Topaz"), 3);
  EXPECT_EQ(QuestHolds("Topaz"), 0) << "the hunt begins again";
  EXPECT_EQ(Await(quest->GetQuestItemsCount("Topaz")), 0);
  EXPECT_FALSE(quest->IsCompleted());
  EXPECT_TRUE(offer);
  EXPECT_EQ(clicks, 0);
  // Until this time has passed the offer is open and the box unclicked; afterwards both have
  // changed.
  driver.Advance(MirabelGemOffer::kKeepSeconds);
  EXPECT_FALSE(offer);
  EXPECT_EQ(clicks, 1) << "the gem box opens again";
}

TEST_F(GemOffer, WithoutAFoundGemTheOfferStartsTheHuntAgainAndCloses) {
  Find("Pebble Stone");
  const auto panel = LoadControl::Instantiate("UI/Controls/MirabelGemOffer", false);
  offer = panel->GetComponent<MirabelGemOffer>();
  offer->Initialize(quest, false);
  // No price is expected here, so the test waits for the offer to go away by itself. The pebble
  // leaves the quest as well.
  driver.WaitUntil([&] { return !offer; }, "the close");
  EXPECT_EQ(QuestHolds("Pebble Stone"), 0);
}

// Arriving at the shop to sell a gem puts the pet at Mirabel's mark, even where another character's mark came first.
TEST_F(GemOffer, ArrivingToSellAGemPutsThePetAtMirabelsMarkAndNotAnotherCharacters) {
  // This mark is made first and belongs to no named character, so an action that took the first
  // ClickOnNpc it met would put the pet at x = -8.
  content.Instantiate("{position: [-8, 0, 0], /Mark: {ClickOnNpc: }}");
  // The anchor's position is relative to its parent: 5, 0, 2 plus 0, 2.4, 2.8 puts the mark at 5,
  // 2.4, 4.8 in the world. The pet must match it in height too.
  const auto keeper = content.Instantiate(
      "{position: [5, 0, 2], NPCAnimationController: {name: mirabelOddment}, /anchor: {position: [0, 2.4, 2.8], "
      "ClickOnNpc: }}");
  const auto mark = keeper->FindChild("anchor");
  const auto pet = content.Instantiate("{tag: Player, PetController: }");
  SceneObject::Create("Landing")->AddComponent<MirabelGemOfferLandingAction>()->Execute();
  driver.Advance(1);
  EXPECT_EQ(pet->Position(), mark->Position());
}

}  // namespace
}  // namespace pelluna
