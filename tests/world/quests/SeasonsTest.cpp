// Seasons: their ladder, claims and purchases, against a real sandbox, and the sums that their views show.

#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "sandbox/domains/players/Stats.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/quests/lists/SeasonQuestListController.h"
#include "world/quests/seasons/Season.h"
#include "world/quests/seasons/SeasonDetailsController.h"
#include "world/quests/seasons/SeasonProgressBar.h"
#include "world/quests/seasons/SeasonQuestController.h"
#include "world/quests/seasons/SeasonTask.h"

namespace pelluna {
namespace {

using Level = SeasonQuestController::AwardStatus;

// Makes an objective with a single id, where current and total give how far it has come. A claim
// is written as 0 of 1 while open and 1 of 1 once made.
Ref<RuledObject> Objective(PlxOID id, const char* expression, int64_t current, int64_t total) {
  const auto objective = New<RuledObject>();
  objective->oids = {id};
  objective->expression = expression;
  objective->currentAmount = current;
  objective->totalAmount = total;
  return objective;
}

Ref<RuledAssetSet> Set(const char* expression) {
  const auto set = New<RuledAssetSet>();
  set->expression = expression;
  // One blank asset keeps the set from being empty.
  set->ruledAssets.Add(New<RuledAsset>());
  return set;
}

constexpr PlxOID kItem{4, 6, 0, 1};

TEST(SeasonSums, ThePriceOfMissingPointsTakesTheMembersDiscount) {
  struct Case {
    int16_t discount;
    float pointsValue;
    int missing;
    int price;
  };
  // Three points at 10 cost 30, and a quarter off makes 22.5, which is charged as 23. 2.5 likewise
  // becomes 3, so halves go up and not to the even number. A negative discount raises the price:
  // 10 becomes 11.
  for (const Case& each : {Case{25, 10, 3, 23}, {0, 10, 3, 30}, {0, 2.5f, 1, 3}, {-10, 10, 1, 11}})
    EXPECT_EQ(SeasonProgressBar::PriceOf(each.discount, each.pointsValue, each.missing), each.price) << each.discount;
}

TEST(SeasonSums, ATaskCountsWhatItShowsAndTheLadderShowsTheLatestLevels) {
  // Just the first objective counts, giving 2 / 5 = 0.4. The second is marked as excluded from
  // display and the third has an id of another kind. Both are met, so counting either would raise
  // the result.
  EXPECT_FLOAT_EQ(
      SeasonTask::ProgressOf({Objective(kItem, "Do.Water", 2, 5), Objective(kItem, "Do.Visit@ExcludeDisplay", 7, 7),
                              Objective(PlxOID(4, 0, 0, 2), "Nothing", 9, 9)}),
      0.4f);
  bool complete = false;
  EXPECT_FLOAT_EQ(SeasonTask::ProgressOf({Objective(kItem, "Do.Water", 1, 1)}, &complete), 1);
  EXPECT_TRUE(complete) << "A single objective that is met shows the task as done";
  // No objectives give no progress, and the flag is written as false over the true left by the
  // call before.
  EXPECT_FLOAT_EQ(SeasonTask::ProgressOf({}, &complete), 0);
  EXPECT_FALSE(complete);

  // The index is two below the number given, so 7 scrolls to 5 and 2 stays at the start.
  EXPECT_EQ(SeasonDetailsController::ScrollIndex(2), 0);
  EXPECT_EQ(SeasonDetailsController::ScrollIndex(3), 1);
  EXPECT_EQ(SeasonDetailsController::ScrollIndex(7), 5);
}

TEST(SeasonSums, TheTimeLeftCountsDownToTheEndOfTheSeasonAndStopsAtNothing) {
  // A fixed present, passed in, keeps the result independent of the clock.
  const DateTime now(2025, 3, 1, 12, 0, 0);
  const DateTime start(2025, 2, 1);
  struct Case {
    DateTime end;
    String shown;
  };
  // Minutes are dropped, so 5 hours 30 shows as 5 hours and 59 minutes as none. A season already
  // over shows zeros, and one that ends on the last day of 9999 shows no time at all.
  for (const Case& each : {Case{now + TimeSpan(3, 5, 30, 0), "3 days 5 hours"},
                           {now + TimeSpan(0, 0, 59, 0), "0 days 0 hours"},
                           {now - TimeSpan(1, 3, 0, 0), "0 days 0 hours"},
                           {DateTime(9999, 12, 31), String()}})
    EXPECT_EQ(SeasonDetailsController::TimeLeftText({start, each.end}, now), each.shown)
        << each.end.ToString("yyyy-MM-dd HH:mm");
}

sandbox::Settings SeasonWorld() {
  auto settings = sandbox::SmallWorld();
  // The seasons live in the same folder as the pet requests.
  settings.worldFolders.push_back("tests/world/quests/requests");
  return settings;
}

class Seasons : public OnlineFixture {
 protected:
  Seasons() : OnlineFixture(SeasonWorld()) {}

  PlxOID Item(const char* name) { return IdOf(server, "items", name); }
  PlxOID Ada() const { return root->SessionMgr()->Player()->oid; }

  /// Gives Ada diamonds, and buys points of the season with them.
  void BuyPoints(SeasonQuestController& season, int diamonds, int points) {
    // Read before the purchase, since the wait below looks for exactly this many points more. The
    // season must stay open meanwhile, so the purchase that ends a season does not go through
    // here.
    const int before = season.Points();
    server.Transact([&] { sandbox::AddToStat(server, Ada(), IdOf(server, "stats", "Diamonds"), diamonds); });
    season.PayToComplete(SeasonProgressBar::kPointsCollectible, points, true);
    driver.WaitUntil([&] { return season.Points() == before + points; }, "the bought points");
  }

  /// A season that is not on the server, for what the levels make of the season's points and pass.
  Weak<SeasonQuestController> Offline() {
    const auto holder = SceneObject::Create("Season");
    // Kept inactive, so that the component does not start and look for a quest it does not have.
    holder->SetActive(false);
    return holder->AddComponent<SeasonQuestController>();
  }

  /// The season as its list on the HUD takes it up, with its levels built.
  Weak<SeasonQuestController> Take() {
    const auto list = SceneObject::Create("Seasons")->AddComponent<SeasonQuestListController>();
    Weak<SeasonQuestController> season;
    driver.WaitUntil(
        [&] {
          // The quest may be found before its levels are built. Waiting for both lets callers
          // index AwardsStatus() straight away.
          season = list->FindInChildren<SeasonQuestController>();
          return season && !season->AwardsStatus().IsEmpty();
        },
        "the season's levels");
    return season;
  }
};

TEST_F(Seasons, ALevelIsClaimableOnceReachedAndItsPremiumOnlyWithThePass) {
  const auto season = Offline();
  // 40 points lie past the first level's limit of 25 and short of the second's 50.
  season->SetPoints(40);
  const auto first = New<Level>(Set("Season.Free.Level"), Set("Season.Premium.Level"), 0, 25,
                                Objective(kItem, "Season.Free.Level.0", 0, 1), nullptr, season);
  // The two sets are passed the other way round than for the first level, to show that the
  // position does not decide which is free.
  const auto second = New<Level>(Set("Season.Premium.Level"), Set("Season.Free.Level"), 25, 50,
                                 Objective(kItem, "Season.Free.Level.1", 1, 1), Objective(kItem, "P", 0, 1), season);
  EXPECT_TRUE(first->IsLevelAchieved());
  EXPECT_FALSE(second->IsLevelAchieved());
  EXPECT_TRUE(first->AreFreeUnredeemedItems());
  EXPECT_TRUE(first->isPremiumAwardRedeemed) << "A level without a premium objective counts as claimed";
  EXPECT_TRUE(second->isFreeAwardRedeemed) << "An objective that stands at 1 was claimed before";
  EXPECT_TRUE(second->freeAward && second->premiumAward) << "The sets go by their expressions, not their order";

  int updates = 0;
  // Marking the award as claimed must tell the season's listeners once, and the level stops
  // offering it at once.
  season->OnDataUpdated.Add(kNoOwner, [&] { ++updates; });
  first->SetIsFreeAwardRedeemed(true);
  EXPECT_FALSE(first->AreFreeUnredeemedItems());
  EXPECT_EQ(updates, 1);
}

Ref<RuledAssetSet> Numbered(const char* expression, int ordinal) {
  const auto set = Set(expression);
  set->ordinal = ordinal;
  return set;
}

// Changes the objective it is given and returns the same one, so that it can be used inside a
// list.
Ref<RuledObject> At(Ref<RuledObject> objective, int ordinal) {
  objective->ordinal = ordinal;
  return objective;
}

TEST_F(Seasons, TheLadderTakesOneOrTwoSetsToALevelAndSkipsThoseOutOfCount) {
  const auto season = Offline();
  // The points objectives cover levels 0 and 2 and leave out level 1 on purpose.
  const List<Ref<RuledObject>> limits = {At(Objective(kItem, "Season.Level", 0, 25), 0),
                                         At(Objective(kItem, "Season.Level", 0, 60), 2)};
  const List<Ref<RuledObject>> claims = {At(Objective(kItem, "Season.Free.Level.0", 1, 1), 0),
                                         At(Objective(kItem, "Season.Premium.Level.2", 0, 1), 2)};
  const auto levels =
      SeasonQuestController::BuildLevels({Numbered("Premium.2", 2), Numbered("Free.0", 0), Numbered("Premium.0", 0),
                                          Numbered("Free.1", 1), Numbered("Free.2", 2)},
                                         limits, claims, season);
  ASSERT_EQ(levels.Count(), 3);
  EXPECT_TRUE(levels[0]->freeAward && levels[0]->premiumAward);
  EXPECT_TRUE(levels[1]->freeAward && !levels[1]->premiumAward);
  EXPECT_EQ(levels[2]->premiumAward->expression, "Premium.2");
  EXPECT_EQ(levels.Select([](const auto& level) { return level->levelLimit; }), (List<int>{25, 0, 60}))
      << "A level without its points objective needs none";
  // Each value is the limit of the level before. Level 1 has no limit of its own and counts as 0,
  // so level 2 starts from 0 and not from 25.
  EXPECT_EQ(levels.Select([](const auto& level) { return level->previousLevelLimit; }), (List<int>{0, 25, 0}));
  // Claims are matched by ordinal too: the one at 0 stands at 1 of 1 and the premium one at 2 at 0
  // of 1.
  EXPECT_TRUE(levels[0]->isFreeAwardRedeemed);
  EXPECT_FALSE(levels[2]->isPremiumAwardRedeemed);

  // The count starts at 0. With no set of that ordinal, the ones at 1 and 2 are both out of step
  // and no level is built.
  EXPECT_TRUE(SeasonQuestController::BuildLevels({Numbered("Free.1", 1), Numbered("Free.2", 2)}, limits, claims, season)
                  .IsEmpty())
      << "Sets that begin past the count make no level";
}

TEST_F(Seasons, TheLadderComesFromTheRulesAndTasksGivePoints) {
  const auto season = Take();
  const auto& levels = season->AwardsStatus();
  ASSERT_EQ(levels.Count(), 3);
  // The limits are running totals and not the points each level adds: the top level needs 100 in
  // all, 50 more than the one before.
  EXPECT_EQ(levels.Select([](const auto& level) { return level->levelLimit; }), (List<int>{25, 50, 100}));
  EXPECT_EQ(levels.Select([](const auto& level) { return level->previousLevelLimit; }), (List<int>{0, 25, 50}));
  EXPECT_TRUE(levels.All([](const auto& level) { return level->freeAward && level->premiumAward; }));
  EXPECT_FALSE(season->Purchased());

  int levelUpdates = 0;
  levels[0]->OnLevelUpdated.Add(kNoOwner, [&] { ++levelUpdates; });
  // The season's first child is a week, itself a parent of tasks, so its own child has to load
  // before the event can be sent.
  const auto week = season->GetChildren()[0]->GetComponent<ParentQuestController>();
  driver.WaitUntil([&] { return week->GetChildren().Count() == 1; }, "the week's task");
  const auto task = week->GetChildren()[0]->GetComponent<QuestController>();
  Await(task->SendQuestEvent("Do.Click", task->GetQuest()->oid));
  driver.WaitUntil([&] { return season->Points() == 40; }, "the points");
  // The points went from 0 to 40 in one change, so the first level is told once.
  EXPECT_EQ(levelUpdates, 1);
  EXPECT_TRUE(levels[0]->IsLevelAchieved());
  EXPECT_EQ(sandbox::Owned(server, "ada", "Season.Level"), 0) << "Points belong to the season, not the dock";
}

TEST_F(Seasons, TheServerGivesAClaimOnceAndThePremiumOnlyWithThePass) {
  const auto season = Take();
  // 30 points reach the first level at 25 and not the second at 50. At ten diamonds a point they
  // use up the whole 300.
  BuyPoints(*season, 300, 30);
  EXPECT_EQ(sandbox::StatLevel(server, Ada(), IdOf(server, "stats", "Diamonds")), 0)
      << "The season sells only the points asked for";

  const auto& first = season->AwardsStatus()[0];
  EXPECT_EQ(Await(season->AddQuestItem(first->freeRule->oids[0], 1)).Count(), 1);
  EXPECT_EQ(sandbox::Owned(server, "ada", "Chair"), 1);
  // Five claims that the server must turn down: the free prize a second time, the premium one
  // without the pass, the pass and the points taken as if they were prizes, and the free prize of
  // a level not yet reached.
  for (const PlxOID refused : {first->freeRule->oids[0], first->premiumRule->oids[0], Item("Season.PremiumToken"),
                               Item("Season.Level"), season->AwardsStatus()[1]->freeRule->oids[0]}) {
    EXPECT_FALSE(Await(season->AddQuestItem(refused, 1).Succeeds())) << refused.ToString();
  }
  EXPECT_EQ(sandbox::Owned(server, "ada", "Table"), 1) << "Ada's own table, and no premium one";
  EXPECT_FALSE(season->Purchased());
  // A path to a template that is among the built-in ones comes back unchanged.
  EXPECT_EQ(SeasonDetailsController::TemplateFromServer("UI/Controls/HelpUI"), "UI/Controls/HelpUI");
}

TEST_F(Seasons, TheTopOfTheLadderEndsTheSeasonWithItsTasksOpenAndPaysWhatWasNotClaimed) {
  const auto season = Take();
  // 25 points reach the first level exactly and cost 250 of the 1000 diamonds, which leaves 750
  // for the 75 points bought below.
  BuyPoints(*season, 1000, 25);
  Await(season->AddQuestItem(season->AwardsStatus()[0]->freeRule->oids[0], 1));
  // Read after the first claim, so that the difference checked later holds just what the close
  // pays.
  const int coins = sandbox::Coins(server, "ada");

  // Its tile closes the season that has ended, which gives what it gives.
  int closes = 0;
  AwardList awards;
  // Starts as true, so the last check fails unless the handler has run and found nothing to claim.
  bool claimableAtClose = true;
  // A copy of the list keeps the levels at hand for the handler, whatever the season does with its
  // own list as it closes.
  const auto levels = season->AwardsStatus().Clone();
  // The levels are checked inside the handler, because they must already be settled when listeners
  // hear of the close, not some time later.
  season->OnQuestClosed.Add(kNoOwner, [&](AwardList given, Ref<PlxPlayerQuest>) {
    ++closes;
    awards = given;
    claimableAtClose = levels.Any(
        [](const auto& level) { return level->AreFreeUnredeemedItems() || level->ArePremiumUnredeemedItems(); });
  });
  // 25 + 75 = 100, the top level's limit, so this purchase ends the season.
  season->PayToComplete(SeasonProgressBar::kPointsCollectible, 75, true);
  driver.WaitUntil([&] { return closes == 1; }, "the season's end, with its task still to do");
  EXPECT_EQ(sandbox::Owned(server, "ada", "Apple"), 5 + 2) << "The top level's free prize, reached as the season ended";
  EXPECT_EQ(sandbox::Coins(server, "ada"), coins + 10) << "The middle level's";
  EXPECT_EQ(sandbox::Owned(server, "ada", "Chair"), 1) << "The first level's, claimed before, is not paid again";
  EXPECT_EQ(sandbox::Owned(server, "ada", "Table"), 1) << "Ada's own table, and no premium one without the pass";
  // One award for the middle level and one for the top. The first level's was claimed earlier, and
  // the premium ones need the pass.
  EXPECT_EQ(awards.Count(), 2);
  EXPECT_FALSE(claimableAtClose) << "A closed season offers nothing more to claim, paid or not";
}

TEST_F(Seasons, ALadderLeftOpenOnASeasonThatClosesOffersNoClaimAndShowsWhatItsPrizesWere) {
  const auto season = Take();
  const auto row = Instantiate(Resources::Load<Template>("UI/Controls/Seasons/SeasonProgressPanel"),
                               SceneObject::FindWithTag("MainCanvas"));
  const auto bar = row->GetComponent<SeasonProgressBar>();
  bar->Initialize(season, false);
  // The row shows the middle level, whose limit of 50 the purchase below meets exactly.
  bar->SetAwards(season->AwardsStatus()[1]);
  BuyPoints(*season, 1000, 50);
  EXPECT_TRUE(row->FindChild("Free/Claim/Text")->IsActiveSelf());
  EXPECT_TRUE(row->FindChild("Achieved")->IsActiveSelf());

  // The tile closes the season that the last points end, and its list then lets go of it.
  season->PayToComplete(SeasonProgressBar::kPointsCollectible, 50, true);
  // The handle turns empty once the season's object is gone. The row is still on the canvas and
  // has to do without it from here on.
  driver.WaitUntil([&] { return !season; }, "the season's end");
  EXPECT_FALSE(row->FindChild("Free/Claim/Text")->IsActiveSelf()) << "The close paid it";
  EXPECT_FALSE(row->FindChild("Achieved")->IsActiveSelf());
  EXPECT_FALSE(row->FindChild("Premium/Claim/Text")->IsActiveSelf());

  // A tap on the prize shows what it was, and asks the server for nothing.
  const int claims = server.CallCount(ServiceClass::UserServer, PlxAddQuestItemSvc::kType);
  // The call count is taken before the tap and compared after a step, so a claim sent late by a
  // frame would show as well.
  bar->OnRedeemFree();
  driver.Step();
  EXPECT_TRUE(SceneObject::Find("SeasonsItemPreview(Clone)"));
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxAddQuestItemSvc::kType), claims);
}

TEST(SeasonViews, AnInstructionsTemplateFromTheServerStaysAmongTheBuiltInOnes) {
  // Among these are paths that climb out with two dots, start at a slash, use backslashes, or are
  // well formed and name no template. Each gives an empty result.
  for (const char* refused : {"", "../scenes/Login", "UI/../../secret", "UI/Controls/..", "/UI/Controls/HelpUI",
                              "UI\\Controls\\HelpUI", "UI/Controls/NoSuchThing"})
    EXPECT_EQ(SeasonDetailsController::TemplateFromServer(refused), String()) << refused;
}

}  // namespace
}  // namespace pelluna

namespace pelluna {
namespace {

class SeasonScreens : public Seasons {
 protected:
  Weak<SceneObject> Make(const char* path) {
    return Instantiate(Resources::Load<Template>(path), SceneObject::FindWithTag("MainCanvas"));
  }
  // The views are given a season with a quest, which a plain Offline() season lacks. The quest is
  // blank and has no server behind it.
  Weak<SeasonQuestController> OfflineWithQuest() {
    const auto season = Offline();
    season->quest = New<PlxQuest>();
    return season;
  }
};

TEST_F(SeasonScreens, ALevelsRowFillsWithPointsAndOffersToBuyWhatIsMissing) {
  const auto season = OfflineWithQuest();
  const auto level = New<Level>(Set("Season.Free.Level"), Set("Season.Premium.Level"), 25, 50,
                                Objective(kItem, "Season.Free.Level.1", 0, 1),
                                Objective(kItem, "Season.Premium.Level.1", 0, 1), season);
  const auto row = Make("UI/Controls/Seasons/SeasonProgressPanel");
  const auto bar = row->GetComponent<SeasonProgressBar>();
  bar->Initialize(season, false);
  season->SetPoints(40);
  bar->SetAwards(level);
  // The bar fills between the two limits: (40 - 25) / (50 - 25) = 0.6.
  EXPECT_FLOAT_EQ(row->FindChild("Progress")->GetComponent<Image>()->Fill(), 0.6f);
  EXPECT_TRUE(row->FindChild("Buy")->IsActiveSelf());
  EXPECT_FALSE(row->FindChild("Free/Reached")->IsActiveSelf());

  season->SetPoints(50);
  // The row hears of new points through its level, so the points are set first and the level's
  // update is raised after.
  level->LevelUpdated();
  EXPECT_FALSE(row->FindChild("Buy")->IsActiveSelf());
  EXPECT_TRUE(row->FindChild("Free/Reached")->IsActiveSelf());
  EXPECT_TRUE(row->FindChild("Free/Claim/Text")->IsActiveSelf());
  EXPECT_FALSE(row->FindChild("Premium/Claim/Text")->IsActiveSelf()) << "The premium prize needs the pass";
  EXPECT_TRUE(row->FindChild("Premium/Lock")->IsActiveSelf());

  // The pass turns the reached premium prize from locked to claimable without a change in points.
  season->SetPurchased(true);
  level->LevelUpdated();
  EXPECT_TRUE(row->FindChild("Premium/Claim/Text")->IsActiveSelf());
  EXPECT_FALSE(row->FindChild("Premium/Lock")->IsActiveSelf());
}

TEST_F(SeasonScreens, ALevelWithNoPointsOfItsOwnIsFullOnceReachedAndEmptyBefore) {
  const auto season = OfflineWithQuest();
  // Both limits are 50, so the span between them is 0 and cannot be divided by. The fill has to
  // come from whether the level is reached: empty at 40 points and full at 50.
  const auto level = New<Level>(Set("Season.Free.Level"), nullptr, 50, 50,
                                Objective(kItem, "Season.Free.Level.2", 0, 1), nullptr, season);
  const auto row = Make("UI/Controls/Seasons/SeasonProgressPanel");
  const auto bar = row->GetComponent<SeasonProgressBar>();
  bar->Initialize(season, false);
  const auto fill = [&] { return row->FindChild("Progress")->GetComponent<Image>()->Fill(); };
  season->SetPoints(40);
  bar->SetAwards(level);
  EXPECT_FLOAT_EQ(fill(), 0.0f);
  EXPECT_TRUE(row->FindChild("Buy")->IsActiveSelf());
  season->SetPoints(50);
  level->LevelUpdated();
  EXPECT_FLOAT_EQ(fill(), 1.0f) << "Reached, as its hidden buy button says";
  EXPECT_FALSE(row->FindChild("Buy")->IsActiveSelf());
}

TEST_F(SeasonScreens, TheTileFliesUpWhatWasGainedAndMarksAPrizeToClaim) {
  const auto season = OfflineWithQuest();
  const auto tile = Make("UI/Controls/Seasons/Season");
  tile->GetComponent<Season>()->Initialize(season, false);
  const auto shown = [&] { return tile->FindChild("Button/Points/Text")->GetComponent<Label>()->Text(); };
  season->SetPoints(30);
  // The level's limit of 40 lies above the 30 points, so there is no prize to claim yet.
  season->SetAwardsStatus({New<Level>(Set("Free"), nullptr, 0, 40, Objective(kItem, "F", 0, 1), nullptr, season)});
  // Raised by hand, in place of the season's own loading, to tell the tile that the levels have
  // come.
  season->OnDataAvailable.Raise(season->AwardsStatus());
  EXPECT_EQ(shown(), "30");
  EXPECT_FALSE(tile->FindChild("Gained")->IsActiveSelf()) << "Levels that arrive set the points without a fly-up";
  EXPECT_FALSE(tile->FindChild("Button/Claim")->IsActiveSelf());

  // 42 - 30 = 12 is the amount that flies up. 42 also passes the limit of 40, so the free prize
  // becomes claimable in the same refresh.
  season->SetPoints(42);
  season->RefreshAwardStatus();
  EXPECT_EQ(shown(), "42");
  EXPECT_TRUE(tile->FindChild("Gained")->IsActiveSelf());
  EXPECT_EQ(tile->FindChild("Gained/Amount")->GetComponent<Label>()->Text(), "12");
  EXPECT_TRUE(tile->FindChild("Button/Claim")->IsActiveSelf());
}

}  // namespace
}  // namespace pelluna
