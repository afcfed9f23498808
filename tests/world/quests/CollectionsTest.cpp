// Collections: their prices, texts and states, and a window that fills against a real sandbox.

#include <gtest/gtest.h>

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/quests/CollectionSettings.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxTier.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Awards.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/client/online/OnlineFixture.h"
#include "tools/content/TestContent.h"
#include "world/quests/collections/Collection.h"
#include "world/quests/collections/CollectionDetailsController.h"
#include "world/quests/collections/CollectionQuestController.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// Lists the quests of the hierarchy that its object is named after.
class CollectionsList : public PlayerQuestListController {
 public:
  // The template serves only as the row that the list makes for each quest; the tests need the
  // controllers under it, not its looks.
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }
  // A completed collection is left unredeemed by the list. The tests of the Redeem button rely on
  // this, since they look at a basket that is full but not yet paid out.
  bool RedeemOnCompletion() const override { return false; }

  // Tells Take() that the children exist. It turns true whatever success the list reports, so a
  // list that failed shows up in the step after the wait.
  bool built = false;

 private:
  void FinalizeInitialization(bool) override { built = true; }
};

PELLUNA_COMPONENT(CollectionsList);

namespace {

using Details = CollectionDetailsController;

// Rounding comes last, once for each price. 7 points at 20% off are 5.6, so one unit costs 6, but
// the 4 left cost 22.4, rounded to 23 and not 4 times 6. Likewise 2.5 points are 3 for one and 8
// for three, from 7.5. With nothing left the rest costs 0 while one unit still has its price.
TEST(CollectionPrices, OneUnitAndTheRestAreEachRoundedUp) {
  const struct {
    float points;
    int discount;
    float left;
    int one, rest;
  } cases[] = {{7, 20, 4, 6, 23}, {3, 0, 5, 3, 15}, {2.5f, 0, 3, 3, 8}, {2, 50, 0, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Details::UnitPrice(c.points, c.discount), c.one) << c.points << " points, " << c.discount << "% off";
    EXPECT_EQ(Details::RestPrice(c.points, c.discount, c.left), c.rest) << c.left << " left";
  }
}

// Not collected, the picture is 0 while STARTED and 1 once ACCEPTED or COMPLETED. Collected, it is
// 2 both while STARTED and when COMPLETED, and 3 once CLOSED. So COMPLETED alone does not settle
// the number: it gives 1 or 2 by the collected flag.
TEST(CollectionStates, ASharedCollectionsPictureFollowsWhetherThePlayerCollectedAndTheState) {
  using State = PlxQuestState::PlxValue;
  const struct {
    bool collected;
    State state;
    int number;
  } cases[] = {{false, State::STARTED, 0},  {false, State::ACCEPTED, 1}, {true, State::STARTED, 2},
               {true, State::COMPLETED, 2}, {true, State::CLOSED, 3},    {false, State::COMPLETED, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(Details::StatusNumber(c.collected, static_cast<int>(c.state)), c.number) << static_cast<int>(c.state);
}

// Months count from 1. A number outside 1 to 12 gives an empty name instead of failing, and 0 and
// 13 are the nearest such numbers on each side.
TEST(CollectionTexts, MonthsAreNamedInEnglish) {
  EXPECT_EQ(Details::MonthName(3), "March");
  EXPECT_EQ(Details::MonthName(12), "December");
  EXPECT_EQ(Details::MonthName(0), "");
  EXPECT_EQ(Details::MonthName(13), "");
}

// Adds this suite's quests to the small world. The folder has to be in the settings before the
// fixture's base is constructed with them, which is why this is a free function and not a step of
// SetUp.
sandbox::Settings CollectionWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/collections");
  return settings;
}

class Collections : public OnlineFixture {
 protected:
  Collections() : OnlineFixture(CollectionWorld()) {}

  // Puts the player's collection in the scene and returns its controller. The object's name is the
  // hierarchy, the list builds a child for each quest of it, and the first controller found is the
  // one returned, so a hierarchy given here should hold a single quest.
  Weak<CollectionQuestController> Take(const char* hierarchy) {
    const auto list = SceneObject::Create(hierarchy)->AddComponent<CollectionsList>();
    driver.WaitUntil([&] { return list->built; }, "the list");
    // Looked up only after the list is built, for before that there are no children to find. The
    // wait below then reads the controller at once.
    const auto collection = list->FindInChildren<CollectionQuestController>();
    driver.WaitUntil([&] { return collection->IsStarted(); }, "the collection's start");
    driver.Advance(0.2f);
    return collection;
  }

  PlxOID Item(const char* name) { return IdOf(server, "items", name); }

  // Belongs to the fixture, and gtest makes a new fixture for each test, so nothing added for one
  // test is seen by another.
  TestContent content;
};

TEST_F(Collections, AWindowFillsAsUnitsArriveAndCountsItsOpening) {
  const auto basket = Take("Basket");
  // The component's fields name children of the same template: gauge is the Bar below, collectible
  // the Icon under Icons. The icon starts inactive because it is the pattern for the icons that
  // fly in and is not one of them.
  const auto window = content.Instantiate(R"({
    CollectionDetailsController: {gauge: Bar, progressText: Text, collectible: Icons/Icon, prizes: [], prizeNames: []},
    /Bar: {Image: {}}, /Text: {Label: {}}, /Icons: {/Icon: {active: false, RawPicture: {}}}})");
  const auto details = window->GetComponent<Details>();
  details->Initialize(basket, nullptr);
  driver.Advance(0.2f);
  const auto text = [&] { return window->FindChild("Text")->GetComponent<Label>()->Text(); };
  EXPECT_EQ(text(), "0 / 10");

  Await(basket->AddQuestItem(Item("Collectable.Berry"), 3));
  driver.Advance(0.2f);
  EXPECT_EQ(text(), "3 / 10");
  // The text follows the count at once, but the gauge moves to its new fill over time. It is read
  // only after this longer wait, when it has come to rest at 3 of 10.
  driver.Advance(2.2f);
  EXPECT_NEAR(window->FindChild("Bar")->GetComponent<Image>()->Fill(), 0.3f, 1e-5f);
  // The inactive pattern is a child too, hence the 1 beside the three new icons.
  EXPECT_EQ(window->FindChild("Icons")->ChildCount(), 1 + 3) << "One icon flies in for each new unit";
  EXPECT_EQ(Await(basket->GetQuestItemsCount("Collection Visit")), 1) << "Opening the window counts a visit";
}

TEST_F(Collections, AnAwardOfWhatACollectionUnderWayWaitsForFillsItAndOtherwiseGoesToTheDock) {
  const PlxOID berry = Item("Collectable.Berry");
  // Grants straight on the server, past the client's collection, so what the tests below see is
  // the server's own split between the journal and the dock.
  const auto give = [&](int count) { Change([&] { sandbox::Grant(server, ada->oid, {{berry, count}}, {}); }); };
  // Reads the saved journal and not the client. It gives -1 when there is no attempt at the quest,
  // which keeps that apart from an attempt that holds no berries.
  const auto held = [&] {
    const auto attempt = server.Saved().Of<sandbox::Journal>(ada->oid).OfQuest(IdOf(server, "quests", "Basket"));
    return attempt ? attempt->Quantity(berry) : -1;
  };
  // No list has taken the basket yet, so the whole award goes to the dock. This berry stays there
  // and is part of the later sums.
  give(1);
  EXPECT_EQ(Owned(server, "ada", "Collectable.Berry"), 1) << "Before the collection is under way";

  const auto basket = Take("Basket");
  give(4);
  EXPECT_EQ(held(), 4);
  // Four are held and ten wanted, so six of these seven go in and one is over: the dock goes from
  // 1 to 2.
  give(7);
  EXPECT_EQ(held(), 10) << "It gathers only what it still waits for";
  EXPECT_EQ(Owned(server, "ada", "Collectable.Berry"), 2) << "The one over goes to the dock";
  driver.WaitUntil([&] { return basket->IsCompleted(); }, "the full basket to complete");

  // Both go to the dock, 2 and 2 making 4. The wait above matters, since this is about a
  // collection already completed and no longer one that is filling.
  give(2);
  EXPECT_EQ(held(), 10) << "A full collection waits for nothing more";
  EXPECT_EQ(Owned(server, "ada", "Collectable.Berry"), 4);
}

// Both a window that sees the collection fill and one opened on it once full offer only the redeeming: no price to
// finish it and no friends to ask.
TEST_F(Collections, AFullCollectionOffersItsRedeemAndNoLongerAPriceToFinish) {
  const auto basket = Take("Basket");
  // Opens a window as the game would, with Skip and Ask visible in the template and Redeem hidden.
  // Whatever differs from that afterwards was done by the controller.
  const auto open = [&] {
    const auto window = content.Instantiate(R"({
      CollectionDetailsController: {gauge: Bar, progressText: Text, skip: Skip, skipPrice: Skip/Price,
                                    redeemButton: Redeem, askFriends: Ask, prizes: [], prizeNames: []},
      /Bar: {Image: {}}, /Text: {Label: {}}, /Skip: {Button: {}, /Price: {Label: {}}},
      /Redeem: {active: false, Button: {}, /Caption: {Label: {}}}, /Ask: {Button: {}}})");
    window->GetComponent<Details>()->Initialize(basket, nullptr);
    driver.Advance(0.2f);
    return window;
  };
  // Lists the active buttons in a fixed order and then, if Redeem is active, its caption. A full
  // basket therefore gives "Redeem" twice: the first is the button's name, the second the text on
  // it.
  const auto offers = [](const Weak<SceneObject>& window) {
    std::vector<String> shown;
    for (const char* name : {"Skip", "Ask", "Redeem"})
      if (window->FindChild(name)->IsActive()) shown.push_back(name);
    if (window->FindChild("Redeem")->IsActive())
      shown.push_back(window->FindChild("Redeem/Caption")->GetComponent<Label>()->Text());
    return shown;
  };
  const auto filling = open();
  EXPECT_EQ(offers(filling), (std::vector<String>{"Skip", "Ask"}));
  // The price on the button is that of one berry and not of the ten still missing.
  EXPECT_EQ(filling->FindChild("Skip/Price")->GetComponent<Label>()->Text(), "2");

  Await(basket->AddQuestItem(Item("Collectable.Berry"), 10));
  driver.WaitUntil([&] { return basket->IsCompleted(); }, "the full basket");
  driver.Advance(0.2f);
  EXPECT_EQ(offers(filling), (std::vector<String>{"Redeem", "Redeem"})) << "The window that saw it fill";
  EXPECT_EQ(offers(open()), (std::vector<String>{"Redeem", "Redeem"})) << "A window opened on the full basket";
}

// A player whose tier takes a tenth off is asked, and then charged, the price less the discount: the ten berries at 2
// each are 18 Diamonds, and one is 2, 1.8 rounded up.
TEST_F(Collections, PayingToFinishTakesOffTheTiersDiscountAsTheWindowAsks) {
  // The 30 Diamonds added below cover the 18 that finishing costs, so the payment cannot fail for
  // want of them.
  const PlxOID diamonds = IdOf(server, "stats", "Diamonds");
  const auto subscriber = server.GetCatalogue().Find(sandbox::kTiers, IdOf(server, "tiers", "Subscriber"));
  server.Transact([&] {
    server.Saved().Of<sandbox::Account>(ada->oid).tier = subscriber->oid;
    sandbox::AddToStat(server, ada->oid, diamonds, 30);
  });
  // The tier is needed on both sides: the account saved above is the server's, while the session's
  // tier is the client's. Were only one set, the price asked and the price charged could differ.
  root->SessionMgr()->SetCurrentTier(subscriber, std::nullopt);
  const auto basket = Take("Basket");
  const auto window = content.Instantiate(R"({
    CollectionDetailsController: {gauge: Bar, progressText: Text, skip: Skip, prizes: [], prizeNames: []},
    /Bar: {Image: {}}, /Text: {Label: {}}, /Skip: {Button: {}}})");
  const auto details = window->GetComponent<Details>();
  details->Initialize(basket, nullptr);
  driver.Advance(0.2f);
  details->OnSkip();
  driver.Advance(0.1f);
  const auto dialog = SceneObject::Find("PayToWinExtended(Clone)");
  ASSERT_TRUE(dialog);
  std::vector<String> shown;
  // Keeps only the labels that show one of the two expected prices, in the order of the dialog's
  // children. The price of one comes before that of the rest, and other texts in the dialog do not
  // matter.
  for (const auto& label : dialog->FindAllInChildren<Label>()) {
    if (label->Text() == "2" || label->Text() == "18") shown.push_back(label->Text());
  }
  EXPECT_EQ(shown, (std::vector<String>{"2", "18"}));
  // Read before the action, because the payment reaches the server later. The wait ends at the
  // first change of the level, and the difference must then be the full 18, taken in one go.
  const int64_t before = sandbox::StatLevel(server, ada->oid, diamonds);
  dialog->GetComponent<OkCancelUIScript>()->OnAction();
  driver.WaitUntil([&] { return sandbox::StatLevel(server, ada->oid, diamonds) != before; }, "the payment");
  EXPECT_EQ(before - sandbox::StatLevel(server, ada->oid, diamonds), 18);
}

// Covers the defaults a collection falls back on when its quest carries no settings: no window
// template, contribution from inside, no asset and no stage. Open() must cope with all of these
// and leave the view inactive.
TEST_F(Collections, ACollectionWithoutSettingsShowsNothingAndOpensNoWindow) {
  const auto bare = Take("Bare");
  EXPECT_TRUE(bare->Settings()->collectionUIPrefab.IsEmpty());
  EXPECT_TRUE(bare->Settings()->internalContribution);
  EXPECT_EQ(bare->AssetToSpawn(), nullptr);
  EXPECT_EQ(bare->CurrentStage(), nullptr);
  const auto view = bare->Object()->GetComponent<Collection>();
  ASSERT_TRUE(view);
  view->Open();
  driver.Advance(0.2f);
  EXPECT_FALSE(view->Active());
}

}  // namespace
}  // namespace pelluna
