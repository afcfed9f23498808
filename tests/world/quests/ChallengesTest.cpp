// Challenges: their order, prices and templates, and a board, a window and its rows against a real sandbox.

#include <gtest/gtest.h>

#include "client/session/settings/quests/ChallengeSettings.h"
#include "client/shell/assets/DownloadAgent.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/hud/GUIStackElement.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/model/quests/PlxQuest.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/client/online/OnlineFixture.h"
#include "tools/content/TestContent.h"
#include "world/characters/pets/ThoughtBubble.h"
#include "world/items/awards/AwardController.h"
#include "world/items/awards/TopBarAddCash.h"
#include "world/quests/challenges/Challenge.h"
#include "world/quests/challenges/ChallengeDetailsController.h"
#include "world/quests/challenges/ChallengeList.h"
#include "world/quests/challenges/ChallengeQuestController.h"
#include "world/quests/challenges/ChallengeQuestListController.h"
#include "world/quests/challenges/ChallengeRoot.h"
#include "world/quests/challenges/ChallengeStepController.h"
#include "world/quests/challenges/ChallengeStepListController.h"
#include "world/quests/inworld/ActOnInitialization.h"

namespace pelluna {
namespace {

// A record with nothing set but its accepted date, a day in June 2024. Without a day the date
// stays unset.
Ref<PlxPlayerQuest> AcceptedAt(std::optional<int> day) {
  const auto record = New<PlxPlayerQuest>();
  if (day) record->acceptedDate = DateTime(2024, 6, *day);
  return record;
}

TEST(ChallengeOrder, InstancesGoByTheirAcceptedDateAndOneWithoutIsEqualToAny) {
  // The first two cases swap the same dates to check the sign both ways. Equality is not
  // transitive here: days 3 and 5 each equal a missing date, yet differ from each other, so a sort
  // over such records has no single right order.
  const struct {
    std::optional<int> a, b;
    int order;
  } cases[] = {{3, 5, -1}, {5, 3, 1}, {4, 4, 0}, {std::nullopt, 3, 0}, {3, std::nullopt, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChallengeQuestListController::PlayerQuestCompare(AcceptedAt(c.a), AcceptedAt(c.b)), c.order)
        << c.a.value_or(0) << " against " << c.b.value_or(0);
  }
}

TEST(ChallengeSkip, ThePriceOfTheRestRoundsHalvesToEven) {
  // The price is points times what the discount leaves times the units left, rounded once at the
  // end. 2.5 for one unit gives 2 and 7.5 for three gives 8, both halves going to the even number.
  // 7 points at 20% off for 4 units is 22.4, so 22; rounding the 5.6 for one unit first would give
  // 24.
  const struct {
    float points;
    int discount;
    int64_t left;
    int price;
  } cases[] = {{2.5f, 0, 1, 2}, {2.5f, 0, 3, 8}, {2.5f, 0, 2, 5}, {7, 20, 4, 22}, {3, 50, 3, 4}, {5, 0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChallengeStepController::SkipPrice(c.points, c.discount, c.left), c.price)
        << c.points << " points, " << c.discount << "% off, " << c.left << " left";
  }
}

TEST(ChallengeTexts, ThePetSaysTheAmountWithoutASpaceBeforeIt) {
  // The exact text is pinned here once; the tests further down compare with EarnedLine itself.
  EXPECT_EQ(Challenge::EarnedLine(25), "We just earned25 PibbCash!");
}

TEST(ChallengeTemplates, ServerTextNamesOnlyTheProgramsOwnTemplates) {
  TestContent content;
  const char* fallback = ChallengeQuestController::kDetailsResource;
  // A kept path comes back just as it was written, so the lower-case one stays in lower case. The
  // paths with dots, a leading or doubled slash, or backslashes are refused for their spelling,
  // even where they seem to lead to the same template as the first case.
  const struct {
    const char* path;
    bool kept;
  } cases[] = {{"UI/Controls/ChallengeStep", true},
               {"ui/controls/challengestep", true},
               {"UI/Controls/../Controls/ChallengeStep", false},
               {"../resources/UI/Controls/ChallengeStep", false},
               {"/UI/Controls/ChallengeStep", false},
               {"UI\\Controls\\ChallengeStep", false},
               {"UI//Controls/ChallengeStep", false},
               {"UI/Controls/NoSuchWindow", false},
               {"", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChallengeQuestController::TemplateOr(c.path, fallback), c.kept ? String(c.path) : String(fallback))
        << c.path;
  }
}

TEST(ChallengeTemplates, AChallengeWithoutSettingsHasTheDefaults) {
  TestContent content;
  // Nothing gives this component any settings, so the getters, Settings() included, have to answer
  // with defaults rather than with null.
  const auto challenge = SceneObject::Create("Challenge")->AddComponent<ChallengeQuestController>();
  EXPECT_EQ(challenge->ChallengeDetails(), "UI/Controls/ChallengeDetails");
  EXPECT_EQ(challenge->ChallengeStepListResource(), "UI/Controls/ChallengeStep");
  EXPECT_TRUE(challenge->Settings()->showChallengeCounterIcon);
  EXPECT_FALSE(challenge->Settings()->autoOpen);
  // Destroyed by hand, so that the object is gone before the content declared above it leaves
  // scope.
  DestroyNow(challenge->Object());
}

// The sandbox's small world with the challenge quests added. The delivered folder lies under the
// built content, so these tests need that content to have been built. OnlineBoard starts from the
// same settings and adds one more quest folder.
sandbox::Settings ChallengeWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/challenges");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

// A board in the HUD over the challenge world, ready with one challenge of two steps when a test
// begins. Tests act through the quest controllers, as the server would see it, and read the result
// from the scene objects that a player would see.
class Challenges : public OnlineFixture {
 protected:
  Challenges() : OnlineFixture(ChallengeWorld()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    // The manager goes into the scene before the board, so that it is there for whatever the board
    // begins to download.
    SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
    // The ready-made board template is used as it is, except that its list gets this parentId, the
    // same one that OnlineBoard::Board gives.
    hud = content.Instantiate(
        "{from: UI/Controls/ChallengeBoard, /Tray/Viewport/Board: {ChallengeQuestListController: {parentId: "
        "311029849274693470}}}");  // 4-81-0-9418590
    board = hud->FindInChildren<ChallengeRoot>();
    // Step() indexes the challenge's children without a check, so no test may start before both
    // are there. The short advance afterwards lets the views catch up.
    driver.WaitUntil([&] { return Trial() && Trial()->GetChildren().Count() == 2; }, "the challenge's steps");
    driver.Advance(0.1f);
  }

  // Looked up anew at each call, so the result is empty once no challenge is left on the board.
  // Step() and Finish() therefore need the challenge to be present and the index to be 0 or 1.
  Weak<ChallengeQuestController> Trial() const { return board->FindInChildren<ChallengeQuestController>(); }
  Weak<QuestController> Step(int index) const { return Trial()->GetChildren()[index]->GetComponent<QuestController>(); }
  // The awaited call covers the completion only. The step closes itself afterwards, so the close
  // is waited for separately, and a tenth of a second more lets the badge and the tiles follow.
  void Finish(int index) {
    const auto step = Step(index);
    Await(step->SendCompletionEvent(true));
    driver.WaitUntil([&] { return step->IsClosedSuccessfully(); }, "the step's close");
    driver.Advance(0.1f);
  }
  /// The badge's number and colour, or none while it is hidden.
  std::optional<std::pair<String, Color>> Badge() const {
    const auto badge = hud->FindChild("Show/Badge");
    if (!badge->IsActive()) return std::nullopt;
    return std::pair(badge->FindChild("Text")->GetComponent<Label>()->Text(),
                     badge->GetComponent<Graphic>()->GetColor());
  }

  TestContent content;
  Weak<SceneObject> hud;
  Weak<ChallengeRoot> board;
};

TEST_F(Challenges, TheBadgeCountsStepsDoneSinceTheDialogWasLeftInRedAndChallengesToRedeemInGreen) {
  using Shown = std::optional<std::pair<String, Color>>;
  const Color red = ChallengeRoot::kRecentColour;
  const Color green = ChallengeRoot::kWaitingColour;
  EXPECT_EQ(board->Object()->LocalScale(), Vector3::One()) << "A board with a challenge shows";
  EXPECT_EQ(Badge(), Shown());

  // One step done since the dialog was last left shows a red 1. Leaving the dialog sets that count
  // back, and as no challenge waits to be redeemed yet, the badge hides.
  Finish(0);
  EXPECT_EQ(Badge(), Shown({"1", red}));
  board->ExitDialog();
  EXPECT_EQ(Badge(), Shown());

  // The second step needs four units, so this one event completes it, and the challenge with it.
  // The red 2 that follows is one recent step plus one challenge to redeem; red wins while a
  // recent step is counted. Leaving the dialog drops the step and keeps the challenge, which gives
  // the green 1.
  Await(Step(1)->SendQuestEvent("Do.Water", Step(1)->GetQuest()->oid, 4));
  driver.WaitUntil([&] { return Trial()->IsCompleted(); }, "the challenge's completion");
  driver.Advance(0.1f);
  EXPECT_EQ(Badge(), Shown({"2", red}));
  board->ExitDialog();
  EXPECT_EQ(Badge(), Shown({"1", green}));

  Await(Trial()->CloseQuest());
  EXPECT_EQ(Badge(), Shown()) << "Redeeming the only challenge that waited hides the badge";
}

// A step redeems itself as it completes, and a view that finishes it, as a character's window does, closes it too.
TEST_F(Challenges, AStepThatAViewAlsoClosesAsItCompletesIsClosedAndCountedOnce) {
  using Shown = std::optional<std::pair<String, Color>>;
  // Taken before the step is finished, so that closes made during set-up do not count.
  const int closesBefore = server.CallCount(ServiceClass::UserServer, PlxCloseQuestSvc::kType);
  const auto step = Step(0);
  int closedNotices = 0;
  step->OnQuestClosed.Add(kNoOwner, [&](const auto&, const auto&) { ++closedNotices; });
  // This view completes the step in place of Finish(), which sets its own close against the one
  // the step makes for itself.
  SceneObject::Create("Window")->AddComponent<ActOnInitialization>()->Initialize(step, false);
  driver.WaitUntil([&] { return step->IsClosedSuccessfully(); }, "the step's close");
  // Half a second leaves room for a second close call or a second notice to arrive before the
  // counts are read.
  driver.Advance(0.5f);
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxCloseQuestSvc::kType), closesBefore + 1);
  EXPECT_EQ(closedNotices, 1);
  EXPECT_EQ(Badge(), Shown({"1", ChallengeRoot::kRecentColour}));
}

TEST_F(Challenges, TheBoardShowsATileForEachChallengeAndFoldsAwayUntilItsButtonBringsItBack) {
  const auto child = [&](const char* path) { return hud->FindChild(path); };
  ASSERT_TRUE(child("Show")->IsActive()) << "the button shows while there are challenges";
  ASSERT_TRUE(child("Tray")->IsActive());
  const auto tile = board->Object()->FindInChildren<Challenge>();
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->GetQuestController(), Trial());
  EXPECT_EQ(tile->Object()->FindChild("Card/Counter")->ChildCount(), 2) << "a mark for each step";

  // Folding hides the row and the fold button, but not the button that holds them both together
  // with the badge. That one has to stay, as it is the way to bring the row back.
  child("Show/Fold")->GetComponent<Button>()->Click();
  EXPECT_FALSE(child("Tray")->IsActive());
  EXPECT_FALSE(child("Show/Fold")->IsActive());
  EXPECT_TRUE(child("Show")->IsActive());

  // A step done while the row is folded still counts on the badge, which stays in view.
  Finish(0);
  EXPECT_TRUE(Badge().has_value());

  child("Show")->GetComponent<Button>()->Click();
  driver.Advance(0.2f);
  EXPECT_TRUE(child("Tray")->IsActive());
  EXPECT_TRUE(child("Show/Fold")->IsActive());
  EXPECT_TRUE(SceneObject::Find("ChallengeList(Clone)")) << "the button also opens the board's dialog";

  // A list that has no challenge left hides the button.
  board->Object()->SendUp("UpdateViewComponents", 0);
  EXPECT_FALSE(child("Show")->IsActive());
}

TEST_F(Challenges, TheButtonGoesWithTheLastChallengeThatTheServerTakesAway) {
  ASSERT_TRUE(hud->FindChild("Show")->IsActive());
  const auto list = board->GetComponent<ChallengeQuestListController>();
  // The record is taken out of the client's own data service, which plays the part of a removal by
  // the server. The list has to drop its entry and the button has to hide without being told by
  // the test.
  list->GetPlayerQuestServices()->RemoveDataObject(Trial()->GetPlayerQuest());
  driver.Advance(0.1f);
  EXPECT_EQ(list->GetObjectsCount(), 0);
  EXPECT_FALSE(hud->FindChild("Show")->IsActive()) << "no button is left beside an empty board";
}

TEST_F(Challenges, TheCashJustEarnedShowsBesideTheTopBarForThreeSecondsThenFadesAndMoreStartsItAgain) {
  // The label starts out inactive and is tied to the component by its name, so the first amount
  // has to switch it on.
  const auto bar = content.Instantiate(
      "{TopBarAddCash: {addCashUiTxt: Earned, fadeTextSpeed: 2}, /Earned: {active: false, Label: {}}}");
  const auto text = bar->FindChild("Earned");
  const auto label = text->GetComponent<Label>();
  TopBarAddCash::Find()->AddCashPopUpUI(20);
  EXPECT_TRUE(text->IsActive());
  EXPECT_EQ(label->Text(), "+ 20");
  driver.Advance(2.5f);
  EXPECT_EQ(label->GetColor().a, 1);
  // 3.25 seconds after the amount came: the wait of three seconds is over and the fade has begun,
  // but the text is not gone yet.
  driver.Advance(0.75f);
  EXPECT_LT(label->GetColor().a, 1);
  EXPECT_TRUE(text->IsActive());

  // The second amount comes in the middle of the fade. It replaces the first, "+ 5" and not "+
  // 25", and brings back full opacity. The wait counts from here, so the text is still opaque
  // after 2.5 seconds and is switched off by the fourth.
  TopBarAddCash::Find()->AddCashPopUpUI(5);
  EXPECT_EQ(label->Text(), "+ 5");
  driver.Advance(2.5f);
  EXPECT_EQ(label->GetColor().a, 1) << "more cash starts the wait again";
  driver.Advance(1.5f);
  EXPECT_FALSE(text->IsActive());
}

/// Keeps what the pet is told to think.
struct Thoughts : Counted {
  // The kind of thought is dropped, as the tests look only at the text.
  void Hear(ThoughtBubble::Thought, String text) { heard.Add(text); }
  List<String> heard = List<String>::Create();
};

TEST_F(Challenges, CashThatAStepPaysIsToldOnceAndShownInOneWindowWhileTheDialogShowsTheChallengeAgain) {
  // This gives the pet something else to say, so the check below counts the lines about the cash
  // instead of expecting a single thought.
  Trial()->Settings()->petSpeechList = {"Gardening is fun!"};
  board->OnClick();
  // From here two tiles show the same challenge, the board's and the dialog's. Each could tell of
  // the cash or open a window for it, which is what the two counts of one rule out.
  driver.WaitUntil([&] { return FindAllInScene<Challenge>().size() == 2; }, "the dialog's tile");
  // The listener points at this local object, so it has to be removed, with the same object and
  // method, before the test returns.
  Thoughts thoughts;
  NotificationService<ThoughtBubble::Thought, String>::AddListener(ThoughtBubble::kChannel,
                                                                   {&thoughts, &Thoughts::Hear});
  Finish(0);
  driver.Advance(4);
  NotificationService<ThoughtBubble::Thought, String>::RemoveListener(ThoughtBubble::kChannel,
                                                                      {&thoughts, &Thoughts::Hear});
  EXPECT_EQ(thoughts.heard.Count([](const String& line) { return line == Challenge::EarnedLine(5); }), 1);
  EXPECT_EQ(FindAllInScene<AwardController>(Inactive::Include).size(), 1u);
}

// Folded away, the board's tile is inactive: a step finished then still marks it for a while and sets the pet talking.
TEST_F(Challenges, AStepFinishedWhileTheBoardIsFoldedStillMarksTheTileAndTellsOfTheCash) {
  Trial()->Settings()->petSpeechList = {"Gardening is fun!"};
  hud->FindChild("Show/Fold")->GetComponent<Button>()->Click();
  // The search has to include inactive objects, because folding the row has already hidden the
  // tile.
  const auto tile = board->Object()->FindInChildren<Challenge>(Inactive::Include);
  ASSERT_FALSE(tile->Object()->IsActive());
  const auto mark = tile->Object()->FindChild("Card/StepDone");
  Thoughts thoughts;
  NotificationService<ThoughtBubble::Thought, String>::AddListener(ThoughtBubble::kChannel,
                                                                   {&thoughts, &Thoughts::Hear});
  Finish(0);
  // The mark's own flag is read, since the mark cannot be active in the scene while the tile above
  // it is hidden.
  EXPECT_TRUE(mark->IsActiveSelf());
  driver.Advance(4);
  NotificationService<ThoughtBubble::Thought, String>::RemoveListener(ThoughtBubble::kChannel,
                                                                      {&thoughts, &Thoughts::Hear});
  EXPECT_EQ(thoughts.heard.Count([](const String& line) { return line == Challenge::EarnedLine(5); }), 1);
  // With the tenth of a second in Finish() and the four seconds above, this comes to 11.1 seconds,
  // just past the mark's ten.
  driver.Advance(7);
  EXPECT_FALSE(mark->IsActiveSelf()) << "the mark goes after ten seconds, also while the tile is hidden";
}

// Folded away, the board's tile is inactive: a challenge redeemed then still shrinks away once its prize is claimed, so
// that the board does not bring it back.
TEST_F(Challenges, AChallengeRedeemedWhileTheBoardIsFoldedGoesOnceItsPrizeIsClaimed) {
  // Claims whatever windows are open, four times over and half a second apart, so that a window
  // which opens only after an earlier claim is claimed too.
  const auto claimAll = [&] {
    for (int round = 0; round < 4; ++round) {
      for (const auto& window : FindAllInScene<AwardController>()) window->ClaimClicked();
      driver.Advance(0.5f);
    }
  };
  Finish(0);
  Await(Step(1)->SendQuestEvent("Do.Water", Step(1)->GetQuest()->oid, 4));
  driver.WaitUntil([&] { return Trial()->IsCompleted(); }, "the challenge's completion");
  // Clears away the windows for the steps' own pay, so that the window waited for below can only
  // be the challenge's prize.
  claimAll();

  hud->FindChild("Show/Fold")->GetComponent<Button>()->Click();
  // The weak handle does not keep the tile alive. It turns empty when the tile is destroyed, and
  // the last check relies on that.
  const Weak<Challenge> tile = board->Object()->FindInChildren<Challenge>(Inactive::Include);
  ASSERT_TRUE(tile);
  ASSERT_FALSE(tile->Object()->IsActive());
  Await(Trial()->CloseQuest());
  driver.WaitUntil([&] { return bool(FindInScene<AwardController>()); }, "the prize's window");
  EXPECT_TRUE(tile) << "the tile waits for the prize to be claimed";
  claimAll();
  EXPECT_FALSE(tile) << "the tile is gone, though it was hidden";
}

TEST_F(Challenges, TheWindowShowsEachStepsPictureAndProgressAndPricesTheRest) {
  // One unit of four is done on the second step and the first step is finished, so the window has
  // a closed row and a half-done one. The three units left at 2.5 come to 7.5, which the skip
  // dialog further down shows as 8.
  Await(Step(1)->SendQuestEvent("Do.Water", Step(1)->GetQuest()->oid, 1));
  Finish(0);
  Trial()->LoadDetails();
  driver.Advance(0.5f);
  const auto list = SceneObject::Find("ChallengeDetails(Clone)")->FindInChildren<ChallengeStepListController>();
  ASSERT_EQ(list->GetObjectsCount(), 2);
  const auto row = [&](int index) { return list->Object()->Child(index)->GetComponent<ChallengeStepController>(); };
  const auto text = [&](int index, const char* child) {
    return row(index)->Object()->FindChild(child)->GetComponent<Label>()->Text();
  };
  const auto picture = [&](int index) {
    return row(index)->Object()->FindChild("Picture")->GetComponent<RawPicture>();
  };
  // The picture arrives some time after the row, so the test waits for it. Only then does an empty
  // second picture mean that there is none, rather than that nothing has loaded.
  driver.WaitUntil([&] { return bool(picture(0)->GetTexture()); }, "the first step's picture");
  EXPECT_FALSE(picture(1)->GetTexture()) << "A step without a picture of its own shows none";
  EXPECT_TRUE(row(0)->Object()->FindChild("Done")->IsActive());
  EXPECT_FALSE(row(0)->Object()->FindChild("Skip")->IsActive()) << "A step without a price has no skip";
  EXPECT_EQ(text(1, "Progress/Count"), "1");
  EXPECT_EQ(text(1, "Progress/Total"), "/ 4");
  // The count reads as one with its meter: it follows the meter's end on its line, "1 / 4" close behind it.
  const auto inkLeft = [&](const char* child) {
    const auto label = row(1)->Object()->FindChild(child)->GetComponent<Label>();
    const Weak<UiRect> rect = UiRect::Of(label->Object());
    const Rect local = rect->Area();
    const Rect screen = rect->ScreenArea();
    return screen.x + (label->InkArea().x - local.x) * screen.width / local.width;
  };
  const Rect meter = UiRect::Of(row(1)->Object()->FindChild("Meter"))->ScreenArea();
  EXPECT_GT(inkLeft("Progress/Count"), meter.XMax());
  EXPECT_LT(inkLeft("Progress/Count"), meter.XMax() + 20);
  EXPECT_LT(inkLeft("Progress/Total") - inkLeft("Progress/Count"), 30) << "the count and what it needs go together";
  const Rect progress = UiRect::Of(row(1)->Object()->FindChild("Progress"))->ScreenArea();
  EXPECT_NEAR(progress.y + progress.height / 2, meter.y + meter.height / 2, 4) << "on the meter's line";
  EXPECT_EQ(row(1)->CollectibleId(), Step(1)->GetQuest()->oid);

  // While the dialog is open the row's skip button takes no clicks, so one step cannot be paid for
  // twice. Cancelling has to hand the button back.
  row(1)->OnSkip();
  driver.Advance(0.1f);
  const auto dialog = SceneObject::Find("PayToWin(Clone)");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->FindChild("Panel/Body/Price/Text")->GetComponent<Label>()->Text(), "8");
  EXPECT_FALSE(row(1)->Object()->FindChild("Skip")->GetComponent<Button>()->IsInteractable());
  dialog->GetComponent<OkCancelUIScript>()->OnCancel();
  driver.Advance(0.1f);
  EXPECT_TRUE(row(1)->Object()->FindChild("Skip")->GetComponent<Button>()->IsInteractable());

  // The first step is closed and the second is open, so the second has to move up to the front.
  list->SetSortOrder(ChallengeStepListController::SortOrder::CompletedLast);
  const auto reordered = list->GetObjects(list->GetSortOrder());
  EXPECT_EQ(reordered[0], list->GetObject(Step(1)->GetQuest()->oid)) << "The closed step goes last";
}

// The server takes what the step's window asked: one unit left at 2.5 is 2, its half rounded to even, not 3.
TEST_F(Challenges, PayingForTheRestOfAStepCostsWhatItsWindowAsked) {
  const PlxOID diamonds = IdOf(server, "stats", "Diamonds");
  // The player gets diamonds enough for the price. The level is read after the gift, so that the
  // difference at the end is the payment alone.
  server.Transact([&] { sandbox::AddToStat(server, ada->oid, diamonds, 10); });
  const int64_t before = sandbox::StatLevel(server, ada->oid, diamonds);
  // Three of the four units are done, which leaves one to pay for.
  Await(Step(1)->SendQuestEvent("Do.Water", Step(1)->GetQuest()->oid, 3));
  Trial()->LoadDetails();
  driver.Advance(0.5f);
  const auto list = SceneObject::Find("ChallengeDetails(Clone)")->FindInChildren<ChallengeStepListController>();
  list->Object()->Child(1)->GetComponent<ChallengeStepController>()->OnSkip();
  driver.Advance(0.1f);
  const auto dialog = SceneObject::Find("PayToWin(Clone)");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->FindChild("Panel/Body/Price/Text")->GetComponent<Label>()->Text(), "2");
  dialog->GetComponent<OkCancelUIScript>()->OnOK();
  driver.WaitUntil([&] { return Step(1)->IsClosedSuccessfully(); }, "the paid step's close");
  EXPECT_EQ(before - sandbox::StatLevel(server, ada->oid, diamonds), 2);
}

/// The HUD's challenge board online, over the challenge world and the quests of one more folder.
class OnlineBoard : public OnlineFixture {
 protected:
  explicit OnlineBoard(const char* quests) : OnlineFixture(WorldWith(quests)) {}
  // Static, because it runs to make the base class's argument, before this object exists.
  static sandbox::Settings WorldWith(const char* quests) {
    auto settings = ChallengeWorld();
    settings.worldFolders.push_back(quests);
    return settings;
  }
  // Tests call this themselves rather than having it done in SetUp, so that they can plan refusals
  // or failed downloads before the board asks for anything. The list member is empty until then.
  Weak<SceneObject> Board() {
    const auto hud = content.Instantiate(
        "{from: UI/Controls/ChallengeBoard, /Tray/Viewport/Board: {ChallengeQuestListController: {parentId: "
        "311029849274693470}}}");
    list = hud->FindInChildren<ChallengeQuestListController>();
    return hud;
  }

  TestContent content;
  Weak<ChallengeQuestListController> list;
};

/// A board of two challenges that the player has not begun, so that the list makes an instance of each.
class ChallengePair : public OnlineBoard {
 protected:
  ChallengePair() : OnlineBoard("tests/world/quests/challengepair") {}
};

TEST_F(ChallengePair, TheButtonShowsForAChallengeMadeAfterTheOtherWasRefused) {
  // The first instance asked for is refused, and the other's answer comes after the list was built.
  server.Plan({.type = PlxCreateQuestSvc::kType, .refusal = PlxUserAC::QUEST_STATE_INVALID});
  const auto hud = Board();
  driver.WaitUntil([&] { return list->GetObjectsCount() == 1; }, "the challenge that was made");
  driver.Advance(0.5f);
  EXPECT_EQ(FindAllInScene<Challenge>().size(), 1u);

  // The refused challenge is not asked for again, and the sandbox holds just what the board shows.
  const auto made = list->Object()->FindInChildren<ChallengeQuestController>();
  ASSERT_TRUE(made);
  const PlxOID trial = sandbox::IdOf(server, "quests", "Trial");
  const PlxOID chore = sandbox::IdOf(server, "quests", "Chore");
  // Which challenge was asked for first, and so refused, is not fixed. It is worked out from the
  // one that was made, and the checks hold either way.
  const PlxOID refused = made->GetQuest()->oid == trial ? chore : trial;
  const auto& journal = server.Saved().Of<sandbox::Journal>(sandbox::FindPlayer(server, "ada"));
  EXPECT_FALSE(journal.OfQuest(refused));
  ASSERT_TRUE(journal.OfQuest(made->GetQuest()->oid));
  // The board has to hold the very instance that the server saved, not merely one of the same
  // quest.
  EXPECT_EQ(journal.OfQuest(made->GetQuest()->oid)->record->oid, made->GetInstanceId());
  // Trial has two steps and Chore has one, so four creation calls are expected if Trial was made
  // and three if Chore was. Asking again for the refused challenge would raise the number.
  const int steps = made->GetQuest()->oid == trial ? 2 : 1;
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxCreateQuestSvc::kType), 2 + steps)
      << "one for each challenge, and one for each step of the challenge that was made";
  EXPECT_TRUE(hud->FindChild("Show")->IsActive()) << "the board's button follows the challenge it holds";
  EXPECT_EQ(list->Object()->LocalScale(), Vector3::One()) << "and so does the board";
}

TEST_F(ChallengePair, TheButtonShowsForChallengesMadeWhileTheHudHidTheBoard) {
  // The HUD hides the board at once, before the list has heard from the server, and brings it back once both
  // challenges are on it: the count that the list sent meanwhile did not reach the button.
  const auto hud = Board();
  const auto stacked = hud->GetComponent<GUIStackElement>();
  // Hidden straight after being built, with no frame between, so that the list's answers arrive
  // while the HUD is inactive.
  stacked->Hide();
  ASSERT_FALSE(hud->IsActive());
  driver.WaitUntil([&] { return list->GetObjectsCount() == 2; }, "both challenges");
  driver.Advance(0.5f);
  EXPECT_FALSE(hud->FindChild("Show")->IsActive()) << "the button waits while the board is hidden";
  // No frame passes between this call and the checks, so showing the HUD has to bring the button
  // and the board up to date by itself.
  stacked->Show();
  EXPECT_TRUE(hud->FindChild("Show")->IsActive()) << "the board's button follows the challenges it holds";
  EXPECT_EQ(list->Object()->LocalScale(), Vector3::One()) << "and so does the board";
}

/// A board whose challenge has settings to download.
class ChallengeLeft : public OnlineBoard {
 protected:
  ChallengeLeft() : OnlineBoard("tests/world/quests/challengesettings") {}
};

// Leaving a place cancels the downloads under way, a challenge's settings too: the challenge, which goes with the
// place, neither starts without them nor is reported as going without.
TEST_F(ChallengeLeft, AChallengeWhoseSettingsALeavingCancelsStaysQuiet) {
  SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
  std::vector<std::string> warned;
  // Gathers each line of warning level or above while this object lives. It is declared after the
  // vector it fills, so it goes first.
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level >= Log::Level::Warning) warned.emplace_back(line);
  });
  Board();
  // The place is left while the settings are on their way, before any other frame.
  const auto cancelled = std::make_shared<bool>(false);
  // Cancels once, on the first frame that finds a download agent in the scene. The flag is shared
  // and captured by value, so the callback can outlive this test's locals.
  driver.OnFrame([cancelled] {
    if (*cancelled || FindAllInScene<DownloadAgent>(Inactive::Include).empty()) return;
    *cancelled = true;
    DownloadManager::CancelDownloads();
  });
  driver.WaitUntil([&] { return *cancelled; }, "the settings' download");
  // A second more gives a late start or a late warning time to show itself.
  driver.Advance(1);
  EXPECT_EQ(warned, std::vector<std::string>());
  int running = 0;
  for (const auto& challenge : FindAllInScene<ChallengeQuestController>()) running += challenge->questName == "Errand";
  EXPECT_EQ(running, 0) << "the challenge does not start without its settings";
}

// A challenge whose settings fail to download is left out: no tile shows it, on the board or in its dialog, no instance
// of it is made, and the board goes on with the others.
TEST_F(ChallengeLeft, AChallengeWhoseSettingsFailToDownloadIsLeftOutAndTheOthersShow) {
  SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
  // One failure is planned for each try that a download makes, so the whole download fails and not
  // just its first request.
  for (int attempt = 0; attempt < DownloadAgent::kDefaultReconnectRetries; ++attempt)
    server.Assets().FailNext("GardenHelper");
  const auto hud = Board();
  // Both parts are needed: the last request may already be counted while its agent is still
  // dealing with the failure. The exact count also shows that the settings were not asked for
  // beyond those tries.
  const auto tried = [&] {
    return server.Assets().RequestCount("GardenHelper") == DownloadAgent::kDefaultReconnectRetries &&
           FindAllInScene<DownloadAgent>(Inactive::Include).empty();
  };
  driver.WaitUntil([&] { return tried() && list->GetObjectsCount() > 0; }, "the board's challenges");
  driver.Advance(1);
  EXPECT_EQ(list->GetObjectsCount(), 1);

  // Inactive objects are searched too, so a controller that was only hidden would be found.
  for (const auto& challenge : FindAllInScene<ChallengeQuestController>(Inactive::Include))
    EXPECT_NE(challenge->questName, "Errand") << "no controller is kept for the challenge, shown or not";
  const auto& journal = server.Saved().Of<sandbox::Journal>(sandbox::FindPlayer(server, "ada"));
  EXPECT_FALSE(journal.OfQuest(sandbox::IdOf(server, "quests", "Errand"))) << "nor is an instance made of it";
  EXPECT_TRUE(journal.OfQuest(sandbox::IdOf(server, "quests", "Trial")));
  EXPECT_TRUE(hud->FindChild("Show")->IsActive());

  hud->FindInChildren<ChallengeRoot>()->OnClick();
  driver.Advance(0.5f);
  const auto tiles = FindAllInScene<Challenge>(Inactive::Include);
  EXPECT_EQ(tiles.size(), 2u) << "the board's tile and the dialog's, of the other challenge";
  for (const auto& tile : tiles)
    EXPECT_EQ(tile->GetQuestController()->GetQuest()->oid, sandbox::IdOf(server, "quests", "Trial"));
}

/// A board whose challenge has a step with settings to download.
class StepLeft : public OnlineBoard {
 protected:
  StepLeft() : OnlineBoard("tests/world/quests/stepsettings") {}
};

// A step whose settings fail to download holds its challenge up while it is tried again, so that the challenge never
// shows fewer steps than it has, nor looks done while one is still to do.
TEST_F(StepLeft, AStepWhoseSettingsFailToDownloadHoldsItsChallengeUpUntilTheyCome) {
  SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
  // As above, there are just enough failures to use up one download's tries. A later download of
  // the same settings succeeds.
  for (int attempt = 0; attempt < DownloadAgent::kDefaultReconnectRetries; ++attempt) server.Assets().FailNext("Water");
  Board();
  Weak<ChallengeQuestController> chores;
  driver.WaitUntil(
      [&] {
        // The challenge is looked for at each poll, as it may appear at any frame. The wait ends
        // in the gap where the first step is there, the second's settings have failed, and no new
        // try is running.
        for (const auto& challenge : FindAllInScene<ChallengeQuestController>())
          if (challenge->questName == "Chores") chores = challenge;
        return chores && !chores->GetChildren().IsEmpty() &&
               server.Assets().RequestCount("Water") == DownloadAgent::kDefaultReconnectRetries &&
               FindAllInScene<DownloadAgent>(Inactive::Include).empty();
      },
      "the first step and the tries of the second's settings");
  Weak<Challenge> tile;
  for (const auto& each : FindAllInScene<Challenge>())
    if (each->GetQuestController() == chores) tile = each;
  ASSERT_TRUE(tile);
  // The only child at this point is the step without settings to wait for, so closing it leaves no
  // open step in sight. That is the moment when the challenge could be taken for done.
  const auto sweep = chores->GetChildren()[0]->GetComponent<QuestController>();
  Await(sweep->SendCompletionEvent(true));
  driver.WaitUntil([&] { return sweep->IsClosedSuccessfully(); }, "the first step's close");
  driver.Advance(1);
  EXPECT_EQ(tile->Object()->FindChild("Card/Counter")->ChildCount(), 0) << "no counter while a step is missing";
  EXPECT_FALSE(tile->Object()->FindChild("Card/AllDone")->IsActiveSelf()) << "and the challenge is not done";

  // Passes the pause before the settings are asked for again, with a second to spare for the
  // download and the new step.
  driver.Advance(PlayerQuestListController::kFirstSettingsWait + 1);
  ASSERT_EQ(chores->GetChildren().Count(), 2);
  EXPECT_EQ(tile->Object()->FindChild("Card/Counter")->ChildCount(), 2);
  EXPECT_FALSE(tile->Object()->FindChild("Card/AllDone")->IsActiveSelf());
  // One step of two is closed, so the late step has to keep the challenge open.
  EXPECT_FALSE(chores->IsCompleted());
}

}  // namespace
}  // namespace pelluna
