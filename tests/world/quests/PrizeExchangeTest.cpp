// The prize exchange of a timed event: its buttons, the light over its prizes, and its claims against a real sandbox.

#include "world/quests/exchange/PrizeExchange.h"

#include <gtest/gtest.h>

#include "client/session/rules/RulePropertyParser.h"
#include "client/session/rules/RuledAsset.h"
#include "client/session/rules/RuledAssetSet.h"
#include "client/session/rules/RuledObject.h"
#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/hud/GUIStackController.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/templates/PlxItem.h"
#include "tests/client/online/OnlineFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "world/quests/inworld/BlitzEventDetail.h"
#include "world/quests/inworld/BlitzEventQuestController.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The quests of one hierarchy, named by the list's object.
class ExchangeList : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }

  // Empty until the list has finished, then true or false. Waiting for has_value therefore ends on
  // a failed build too, and the checks that follow report it.
  std::optional<bool> built;

 private:
  void FinalizeInitialization(bool success) override { built = success; }
};

PELLUNA_COMPONENT(ExchangeList);

namespace {

using Flash = PrizeExchange::Flash;
using Price = PrizeExchange::Price;

// The sign of the amount tells the two uses apart: a negative amount is a price to pay, a positive
// one a prize to win.
Ref<RuledAsset> Asset(const char* name, int amount) {
  const auto asset = New<RuledAsset>();
  asset->item = New<PlxItem>();
  asset->item->name = name;
  asset->amount = amount;
  return asset;
}

Ref<RuledAssetSet> Set(const char* expression, List<Ref<RuledAsset>> assets) {
  const auto set = New<RuledAssetSet>();
  set->expression = expression;
  set->ruledAssets = assets;
  return set;
}

TEST(PrizeExchangeButtons, OfferEachPriceInTurnAndOnlyWhatIsHeld) {
  // The first set is no claim set, so its -50 gives no button. In the last set the price stands
  // after the prize, so it has to be found by its sign and not by its place.
  const List<Ref<RuledAssetSet>> sets = {
      Set("Collectable", {Asset("Redeemable Star", -50)}),
      Set(PrizeExchange::kClaimSet, {Asset("Redeemable Star", -5), Asset("Hat", 1)}),
      Set(PrizeExchange::kClaimSet, {Asset("Lamp", 1), Asset("Redeemable Star", -10)}),
  };
  // With 7 held, 5 can be paid and 10 cannot. The third button has no claim set left and becomes a
  // disabled "0".
  EXPECT_EQ(PrizeExchange::PriceButtons(sets, 7, 3), (List<Price>{{"Use 5", true}, {"Use 10", false}, {"0", false}}));
  // Holding exactly the price is enough.
  EXPECT_EQ(PrizeExchange::PriceButtons(sets, 10, 3)[1], (Price{"Use 10", true}));
  // A price beyond the buttons is not shown.
  EXPECT_EQ(PrizeExchange::PriceButtons(sets, 7, 1), (List<Price>{{"Use 5", true}}));
}

TEST(PrizeExchangeLight, RunsTwiceOverAndComesToRestOnTheWinner) {
  // The opening is the same whoever wins: two flashes of all prizes, two rounds over the three,
  // then a dark step. It lasts 0.8 + 1.2 + 0.2 = 2.2 seconds.
  const List<Flash> opening = {{Flash::kAll, 0.4f}, {Flash::kAll, 0.4f}, {0, 0.2f}, {1, 0.2f},           {2, 0.2f},
                               {0, 0.2f},           {1, 0.2f},           {2, 0.2f}, {Flash::kNone, 0.2f}};
  List<Flash> first = opening.Clone();
  // The last round ends at the winner. For prize 0 that is a single slower step of 0.3, followed
  // by three flashes of 0.41, or 3.73 seconds in all.
  first.AddRange({{0, 0.3f}, {0, 0.41f}, {0, 0.41f}, {0, 0.41f}});
  EXPECT_EQ(PrizeExchange::ExchangeSteps(3, 0), first);

  List<Flash> last = opening.Clone();
  // For prize 2 the light passes 0 and 1 at full speed and slows on 2, which brings the whole run
  // to 4.13 seconds.
  last.AddRange({{0, 0.2f}, {1, 0.2f}, {2, 0.3f}, {2, 0.41f}, {2, 0.41f}, {2, 0.41f}});
  EXPECT_EQ(PrizeExchange::ExchangeSteps(3, 2), last);

  // A winner past the prizes runs over all of them and flashes none at the end.
  List<Flash> past = opening.Clone();
  // Index 5 is never reached among three prizes, so no step slows down and the closing flashes are
  // left out.
  past.AddRange({{0, 0.2f}, {1, 0.2f}, {2, 0.2f}});
  EXPECT_EQ(PrizeExchange::ExchangeSteps(3, 5), past);
}

TEST(PrizeExchangeTimeLeft, GivesWholeDaysThenWholeHours) {
  // Units are cut off, not rounded: 5 hours 59 minutes reads as 5 hours. A negative span, for an
  // event already over, reads as zero.
  const struct {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {TimeSpan(2, 5, 59, 0), "2 days 5 hours"},
      {TimeSpan(0, 0, 59, 59), "0 days 0 hours"},
      {TimeSpan(1, 23, 0, 0), "1 days 23 hours"},
      {-TimeSpan(0, 3, 0, 0), "0 days 0 hours"},
  };
  for (const auto& each : cases) EXPECT_EQ(PrizeExchange::TimeLeftText(each.left), each.text);
  // An event whose rules give no end has no time left to tell, rather than thousands of years.
  const DateTime now(2024, 6, 1, 12, 0, 0);
  EXPECT_TRUE(PrizeExchange::TimeLeftText(DateTime(9999, 1, 1), now).IsEmpty());
  // From noon on the 1st to 6:30 on the 4th is 2 days and 18.5 hours; the half hour is dropped.
  EXPECT_EQ(PrizeExchange::TimeLeftText(DateTime(2024, 6, 4, 6, 30, 0), now), "2 days 18 hours");
}

sandbox::Settings ExchangeWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/exchange");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

class Exchange : public OnlineFixture {
 protected:
  Exchange() : OnlineFixture(ExchangeWorld()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    Spawn<DownloadManager>("Downloads");
    const auto list = SceneObject::Create("Moon Blitz")->AddComponent<ExchangeList>();
    driver.WaitUntil([&] { return list->built.has_value(); }, "the list");
    driver.Advance(0.1f);
    blitz = list->FindInChildren<BlitzEventQuestController>();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a missing
    // blitz.
    ASSERT_TRUE(blitz && blitz->IsStarted());
    // The settings can arrive after the quest has started, and the tests below depend on them.
    driver.WaitUntil([&] { return static_cast<bool>(blitz->GetQuestSettings()); }, "the settings");
  }

  PlxOID Item(const char* name) { return sandbox::IdOf(server, "items", name); }
  // The caches are dropped first, so the number is fetched anew instead of repeating what the
  // client already believes.
  int Held(const char* name) {
    blitz->InvalidateCaches();
    return Await(blitz->GetQuestItemsCount(name));
  }
  // Each moon also counts towards the day's tally, which is read under "Collectable"; spending
  // moons lowers only "Redeemable".
  void Gather(int moons) { Await(blitz->AddQuestItem(Item("Redeemable Moon"), moons)); }

  Weak<BlitzEventQuestController> Take(const char* hierarchy) {
    const auto list = SceneObject::Create(hierarchy)->AddComponent<ExchangeList>();
    driver.WaitUntil([&] { return list->built.has_value(); }, "the list");
    driver.Advance(0.1f);
    const auto quest = list->FindInChildren<BlitzEventQuestController>();
    // The quest is looked up just once, above. If it is not there by then, this wait cannot
    // succeed.
    driver.WaitUntil([&] { return quest && quest->GetQuestSettings(); }, "the settings");
    return quest;
  }

  // Without an argument the window shows the fixture's own blitz. The second that passes lets its
  // counts and texts arrive before a test reads them.
  Weak<PrizeExchange> Open(Weak<BlitzEventQuestController> quest = nullptr) {
    const auto window = pelluna::Instantiate(Resources::Load<Template>(BlitzEventDetail::kPrizeWindow), root->Object());
    const auto panel = window->FindInChildren<PrizeExchange>(Inactive::Include);
    panel->Initialize(quest ? quest : blitz, false);
    driver.Advance(1);
    return panel;
  }
  // The paths follow the object names in the window's template, so renaming an object there breaks
  // the tests that read it.
  String TextAt(const Weak<PrizeExchange>& panel, const char* path) {
    return panel->Object()->FindChild(path)->GetComponent<Label>()->Text();
  }

  Weak<BlitzEventQuestController> blitz;
};

TEST_F(Exchange, ThePanelShowsWhatIsHeldTodaysCountAndThePricesThatCanBePaid) {
  Gather(3);
  const auto panel = Open();
  EXPECT_EQ(TextAt(panel, "Panel/Body/Header/Total/Text"), "3");
  EXPECT_EQ(TextAt(panel, "Panel/Body/Header/Today/Text"), "3/10");
  // The exact text holds only while the clock and the event's end are equally far apart on every
  // run.
  EXPECT_EQ(TextAt(panel, "Panel/Body/Header/Left"), "2 days 18 hours");
  const auto button = [&](const char* name) { return panel->Object()->FindChild(name)->GetComponent<Button>(); };
  // Three moons cover the price of 2 but not that of 5.
  EXPECT_TRUE(button("Panel/Body/Prices/Use1")->IsInteractable());
  EXPECT_EQ(TextAt(panel, "Panel/Body/Prices/Use1/Text"), "Use 2");
  EXPECT_FALSE(button("Panel/Body/Prices/Use2")->IsInteractable());
  EXPECT_EQ(TextAt(panel, "Panel/Body/Prices/Use2/Text"), "Use 5");
  EXPECT_EQ(panel->Object()->FindChild("Panel/Body/Prizes/First")->Children().size(), 2u);
  EXPECT_EQ(panel->Object()->FindChild("Panel/Body/Prizes/Second")->Children().size(), 1u);
}

TEST_F(Exchange, TheDockStaysWithinReachWhileThePanelIsOpenAndTheRestOfTheHudComesBackAfter) {
  root->Object()->AddComponent<GUIStackController>();
  TestContent content;
  // The two elements differ only in their names, so it is the name ItemDock that keeps the first
  // one visible.
  const auto dock = content.Instantiate("{GUIStackElement: {Name: ItemDock, directionToHide: None}}", root->Object());
  const auto topBar = content.Instantiate("{GUIStackElement: {Name: TopBar, directionToHide: None}}", root->Object());
  const auto panel = Open();
  EXPECT_TRUE(dock->IsActive());
  EXPECT_FALSE(topBar->IsActive());
  DestroyNow(panel->Object());
  driver.Advance(0.1f);
  EXPECT_TRUE(dock->IsActive());
  EXPECT_TRUE(topBar->IsActive());
}

TEST_F(Exchange, AnEventThatTradesNothingShowsNoEmptyPrizesOrPrices) {
  const auto shown = [](const Weak<PrizeExchange>& panel, const char* path) {
    return panel->Object()->FindChild(path)->IsActive();
  };
  // An event that does trade is opened first, to show that the two parts are not simply hidden in
  // the template.
  const auto trading = Open();
  EXPECT_TRUE(shown(trading, "Panel/Body/Prizes") && shown(trading, "Panel/Body/Prices"));

  const auto nothing = Open(Take("Sun Blitz"));
  EXPECT_FALSE(shown(nothing, "Panel/Body/Prizes"));
  EXPECT_FALSE(shown(nothing, "Panel/Body/Prices"));
  EXPECT_TRUE(shown(nothing, "Panel/Body/Header"));
  EXPECT_EQ(TextAt(nothing, "Panel/Body/Footer"), "Collect stars in the town while the blitz lasts!");
}

// A prize of coins names the statistic, which has no picture: it shows the currency that keeps it, as other prizes
// show themselves.
TEST_F(Exchange, APrizeOfCoinsIsPicturedByItsCurrency) {
  const auto stat = New<PlxAssetContainer>();
  stat->oid = IdOf(server, "stats", "Coins");
  // Given the statistic's id, the lookup answers with a container for the currency, which has an
  // id of its own.
  const auto pictured = RuledAsset::PicturedBy(stat);
  ASSERT_TRUE(pictured);
  EXPECT_EQ(pictured->oid, IdOf(server, "currencies", "Coins"));
  const auto hat = New<PlxAssetContainer>();
  hat->oid = IdOf(server, "items", "Moon Hat");
  // An ordinary item stands for itself and comes back unchanged.
  EXPECT_EQ(RuledAsset::PicturedBy(hat), hat);
}

TEST_F(Exchange, EachClaimIsPaidForAndRedeemedOnce) {
  Gather(3);
  // The first claim costs 2 of the 3 moons and leaves 1.
  const auto hat = Await(blitz->SendEvent(PrizeExchange::kClaimEvent, {}, {}, 1, false));
  ASSERT_EQ(hat.Count(), 1);
  EXPECT_EQ(hat[0]->oid, Item("Moon Hat"));
  driver.Advance(0.5f);
  // Must come before the first call to Held, which drops the caches and would hide a client that
  // had not heard of the price.
  EXPECT_EQ(Await(blitz->GetQuestItemsCount("Redeemable")), 1) << "the client hears of the price";
  EXPECT_EQ(Held("Redeemable"), 1);
  EXPECT_EQ(Held("Collectable"), 3) << "what was gathered today stays counted";

  // The first claim is spent, and one moon pays for nothing else.
  EXPECT_TRUE(Await(blitz->SendEvent(PrizeExchange::kClaimEvent, {}, {}, 1, false)).IsEmpty());
  EXPECT_EQ(Held("Redeemable"), 1);

  // 1 + 4 = 5 moons, exactly the price of the second claim, so the lamp leaves none.
  Gather(4);
  const auto lamp = Await(blitz->SendEvent(PrizeExchange::kClaimEvent, {}, {}, 1, false));
  ASSERT_EQ(lamp.Count(), 1);
  EXPECT_EQ(lamp[0]->oid, Item("Moon Lamp"));
  EXPECT_EQ(Held("Redeemable"), 0);
  EXPECT_TRUE(Await(blitz->SendEvent(PrizeExchange::kClaimEvent, {}, {}, 1, false)).IsEmpty());
}

// Every moon picked comes back with the day's tally, and the blitz counts both as copies to replace: settings that
// placed a few moons at a time and replaced the rest as they were picked would spend half the replacements on the
// tally, which has no model to place, and leave some of the day's moons out of the visit.
TEST_F(Exchange, AVisitPlacesEveryMoonOfTheDayThoughEachPickAlsoBringsTheTally) {
  int spentOnTheTally = 0;
  // Counts the log lines that betray a replacement spent on the tally. The listener is in place
  // before the first moon is spawned, so no such line is missed.
  const Log::Listener listener([&](Log::Level, std::string_view line) {
    if (line.find("expression is null") != std::string_view::npos) ++spentOnTheTally;
  });
  const auto objectives = Await(blitz->GetPlayerQuestRuledObjects({"Collectable"}, RuleType::RegularRules));
  ASSERT_EQ(objectives.Count(), 1);
  // What is still to be gathered today: the day's total less what the player already has.
  const int64_t theDays = objectives[0]->totalAmount - objectives[0]->currentAmount;
  // Spawn returns how many it placed. The full remainder must fit within maxSpawn, or some moons
  // would wait for replacements.
  EXPECT_EQ(blitz->Spawn(objectives, "Collectable", blitz->Settings()->maxSpawn), theDays);
  // Gathered one by one, so that every pick brings its own update of the tally.
  for (int pick = 0; pick < 3; ++pick) Gather(1);
  driver.Advance(1);
  EXPECT_EQ(Held("Collectable"), 3) << "each pick counts on the tally";
  EXPECT_EQ(spentOnTheTally, 0);
  // With the whole day's moons placed at the start, no replacement is left to hand out.
  EXPECT_EQ(blitz->RemainingReplacements(), 0);
}

TEST_F(Exchange, AClaimLightsThePrizesThenClosesThePanelAndShowsTheAward) {
  Gather(2);
  const auto panel = Open();
  Await(panel->OnRedeemPrize(0));
  EXPECT_TRUE(panel) << "the light runs first";
  // A run over three prizes lasts between 3.73 and 4.13 seconds, so 2 seconds fall within it and
  // the 6 reached below lie beyond it.
  driver.Advance(2);
  EXPECT_TRUE(panel);
  driver.Advance(4);
  EXPECT_FALSE(panel) << "the panel closes when the light has stopped";
}

// A second press while the first claim is on its way or its light runs claims nothing: the panel shows one prize won.
TEST_F(Exchange, APressWhileAClaimIsUnderWayClaimsNoMore) {
  // Seven moons would pay for both prices, 2 and 5, so a second claim is not refused merely for
  // want of moons.
  Gather(7);
  const auto panel = Open();
  const auto first = panel->OnRedeemPrize(0);
  // Pressed before the first claim is awaited, so the two overlap. The press after both awaits
  // falls in the time when the light runs.
  const auto second = panel->OnRedeemPrize(1);
  Await(first);
  Await(second);
  Await(panel->OnRedeemPrize(1));
  // 7 - 2 = 5; had the second price been paid as well, nothing would be left.
  EXPECT_EQ(Held("Redeemable"), 5) << "only the first price is paid";
  driver.Advance(6);
  EXPECT_FALSE(panel);
}

TEST_F(Exchange, AClaimThatWinsNothingLeavesThePanelOpen) {
  const auto panel = Open();
  // Nothing was gathered, so the price cannot be paid and the claim brings no prize.
  Await(panel->OnRedeemPrize(0));
  // The same six seconds after which a winning panel is gone, so a panel still open here was never
  // set to close.
  driver.Advance(6);
  EXPECT_TRUE(panel);
}

}  // namespace
}  // namespace pelluna
