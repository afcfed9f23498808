// The real three-peaks scene, hosted by a fake host and played through the view's own operations.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/solitaire/view/CardItem.h"
#include "minigames/solitaire/view/DanceIniter.h"
#include "minigames/solitaire/view/NewGameList.h"
#include "minigames/solitaire/view/StageManager.h"
#include "minigames/solitaire/view/Windows.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/solitaire/support/WinningSteps.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Target.h"

namespace pelluna::Solitaire {
namespace {

class SolitaireScene : public testing::Test {
 protected:
  SolitaireScene()
      : driver({.name = std::string("solitaire-") + testing::UnitTest::GetInstance()->current_test_info()->name(),
                .frameSeconds = Driver::kSceneTestFrame}) {
    Random::Shared().Seed(7);
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/solitaire/Solitaire}"));
    driver.Step();
    game = FindInScene<StageManager>();
    host->Start(*game);
    RunFrames(2);
  }

  // Plays as a child taps: after a play the table settles for 0.2 s, so the next touch waits a little longer; a draw
  // holds the next draw for only 0.02 s.
  static constexpr float kSettled = 0.25f, kDrawn = 0.05f;
  // The table takes plays once the deal is laid out and its first waste card shows.
  void WaitForTheDeal() {
    const Weak<SceneObject> waste = SceneObject::Find("Table")->FindChild("Waste");
    for (int frame = 0; frame < 300 && !waste->IsActive(); ++frame) RunFrames(1);
    ASSERT_TRUE(waste->IsActive());
  }
  void PlayAsAChild(const std::vector<int>& steps) {
    WaitForTheDeal();
    for (const int step : steps) {
      if (step < 0) {
        game->OnPressMoveCard();
        RunSeconds(kDrawn);
      } else {
        game->Tap(step);
        RunSeconds(kSettled);
      }
    }
  }
  Weak<CardItem> CardItemAt(int position) const {
    return SceneObject::Find("Table/Board")->Child(position)->GetComponent<CardItem>();
  }

  void Do(std::string_view steps) {
    std::istringstream lines{std::string(steps)};
    for (std::string line; std::getline(lines, line);) JourneyStep::Run(driver, line);
  }

  TestContent sources;
  Driver driver;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<StageManager> game;
};

// The hint's marker blinks up to full strength over the hinted card, whose face must still show through it.
TEST_F(SolitaireScene, TheHintsMarkerLeavesTheCardsFaceInSightAtItsBrightest) {
  Do("see no \"Three Peaks\"");
  game->OnHintsPressed();
  const Target marker = Target::Path("Hint");
  Weak<Graphic> graphic;
  for (int frame = 0; frame < 30; ++frame) {
    const auto objects = marker.Objects();
    if (!objects.empty() && objects[0]->IsActive()) graphic = objects[0]->GetComponent<Graphic>();
    if (graphic && graphic->GetColor().a > 0.95f) break;
    RunFrames(1);
  }
  ASSERT_TRUE(graphic);
  ASSERT_GT(graphic->GetColor().a, 0.95f);
  const auto seen = marker.Sightings();
  ASSERT_FALSE(seen.empty());
  const Rect area = seen[0].area;
  const Picture screen = Graphics::CaptureScreen();
  Do("screenshot hint-brightest");
  // The middle of the card, a fifth in from each side, sampled on a grid.
  int sampled = 0, golden = 0;
  for (float u = 0.2f; u <= 0.8f; u += 0.05f)
    for (float v = 0.2f; v <= 0.8f; v += 0.05f) {
      const Vector2 point = area.PointAt({u, v});
      const Color32 pixel = screen.At(static_cast<int>(point.x), static_cast<int>(point.y));
      ++sampled;
      if (pixel.r > 225 && pixel.g > 170 && pixel.g < 230 && pixel.b < 110) ++golden;
    }
  EXPECT_LT(golden * 4, sampled) << golden << " of " << sampled << " points of the card are the marker's gold";
}

// The marker goes as soon as the player plays, draws, takes a play back or deals again, not when its time is up; a
// tap on a face-down card is no touch of the table and leaves it.
TEST_F(SolitaireScene, TouchingTheTableTakesTheHintsMarkerAway) {
  const Target marker = Target::Path("Hint");
  const auto shown = [&] {
    const auto objects = marker.Objects();
    return !objects.empty() && objects[0]->IsActive();
  };
  for (const std::string_view touch : {"face-down", "play", "draw", "undo", "restart"}) {
    WaitForTheDeal();
    game->OnHintsPressed();
    RunSeconds(0.15f);  // the marker comes with the hint's shake, a tenth of a second after the press
    ASSERT_TRUE(shown()) << touch;
    const int hinted = game->logic.peaks.Hint();
    if (touch == "face-down") {
      ASSERT_TRUE(game->logic.peaks.At(0) && !game->logic.peaks.FaceUp(0));
      game->Tap(0);  // as the card's button does
    }
    if (touch == "play" && hinted >= 0) game->Tap(hinted);
    if (touch == "draw" || (touch == "play" && hinted < 0)) game->OnPressMoveCard();
    if (touch == "undo") game->OnUndoPressed();
    if (touch == "restart") game->OnRestartPressed();
    RunFrames(1);
    EXPECT_EQ(shown(), touch == "face-down") << touch;
  }
}

TEST_F(SolitaireScene, TheSplashStandsOverTheTableForASecondThenGives) {
  const Weak<SplashScreen> splash = FindInScene<SplashScreen>(Inactive::Include);
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->Object()->IsActive());
  Do("see \"Three Peaks\"\nscreenshot splash");
  RunSeconds(0.85f);
  EXPECT_TRUE(splash->Object()->IsActive()) << "gone before its second";
  RunSeconds(0.2f);
  EXPECT_FALSE(splash->Object()->IsActive());
  // The deal's first draw counted a move, and the play counts the next.
  Do("tap object \"card[20]\"\nsee \"Moves:2\"");
}

TEST_F(SolitaireScene, ClearingThePeaksReachesLevelTwoAndABlockedDealReportsOnce) {
  ASSERT_TRUE(game);
  ASSERT_EQ(game->logic.deals.size(), 30u);  // the shipped deals
  ASSERT_EQ(game->logic.oneCardDeals.size(), 12u);
  // The first level's deal model is one of the known winnable deals, with the steps that win it.
  EXPECT_GE(game->logic.solitaire->GetSolution().size(), 180u);
  Do("see \"Level: 1\"\nsee \"02:00\"");
  PlayAsAChild(WinningSteps(game->logic.peaks.Dealt()));
  // The cards dance after the won deal until a tap cuts the show short; the points of the last plays go with the table.
  Do("advance 8\nscreenshot dance");
  EXPECT_FALSE(SceneObject::Find("ScorePop"));
  const auto dance = FindInScene<DanceIniter>(Inactive::Include);
  ASSERT_TRUE(dance);
  EXPECT_TRUE(dance->Showing());
  EXPECT_EQ(game->logic.Level(), 1);
  Do("tap object \"Dance\"\nadvance 1");
  EXPECT_FALSE(dance->Showing());
  Do("see \"Peaks cleared! Next level\"\nsee \"Level: 2\"\nsee \"01:45\"\nscreenshot level-2");
  // The game opens no window of its own, neither for a won deal nor for a lost one.
  EXPECT_EQ(game->PopUps()->Count(), 0);
  const int score = game->logic.Score();
  EXPECT_GE(score, 28 * 50);
  // Drawing the stock out, and playing only once it is empty, ends in a blocked deal sooner or later.
  for (int step = 0; step < 400 && !game->logic.isGameOver; ++step) {
    if (!game->logic.Draw() && game->logic.peaks.Hint() >= 0) game->Tap(game->logic.peaks.Hint());
    RunFrames(1);
  }
  Do("see \"Out of Moves!\"\nadvance 1\nscreenshot blocked");
  EXPECT_EQ(game->PopUps()->Count(), 0);
  Do("advance 4");
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].level, game->logic.Level());
  EXPECT_GE(host->reports[0].level, 2);
  EXPECT_EQ(host->reports[0].score, game->logic.Score());
  EXPECT_EQ(host->reports[0].exit, 1);
  EXPECT_EQ(host->endScreens.size(), 1u);
  // The banner that told why the deal is over goes with the rest of the HUD.
  EXPECT_FALSE(SceneObject::Find("GameOver"));
  // Leaving from the end screen keeps the exit that was reported.
  game->QuitGame();
  EXPECT_EQ(game->GetExit(), 1);
}

TEST_F(SolitaireScene, TheNewGameListDealsAgainOrStartsTheRunAfresh) {
  const auto list = FindInScene<PopUpWindow>(Inactive::Include);
  ASSERT_TRUE(list);
  Do("tap NewGame\nsee \"Random Shuffle\"\nsee \"Winning Deal\"\nsee \"Restart This Game\"\nscreenshot new-game-list");
  Do("tap NewGame");  // a second press closes it again
  EXPECT_FALSE(list->isOpened());
  const std::vector<Card> dealt = game->logic.peaks.Dealt();
  game->Tap(game->logic.peaks.Hint());
  game->logic.gameWinStreak = 3;  // as if three deals had been won
  Do("tap NewGame\ntap \"Restart This Game\"");
  EXPECT_EQ(game->logic.peaks.Dealt(), dealt);
  EXPECT_EQ(game->logic.Score(), 0);
  EXPECT_EQ(game->logic.Level(), 4);
  Do("tap NewGame\ntap \"Winning Deal\"\nsee \"Level: 1\"\nsee \"Score:0\"");
  EXPECT_FALSE(list->isOpened());
  EXPECT_FALSE(game->logic.randomDeal);
  Do("tap NewGame\ntap \"Random Shuffle\"\nsee \"02:00\"");
  EXPECT_TRUE(game->logic.randomDeal);
  EXPECT_TRUE(host->reports.empty());
}

TEST_F(SolitaireScene, PointsStillWaitingToShowGoWithTheirDeal) {
  // Three cards played in quick succession queue their points; a restart lays other cards in their places.
  const std::vector<int> steps = WinningSteps(game->logic.peaks.Dealt());
  std::vector<int> firstThree;
  for (size_t k = 0;
       k < steps.size() && std::count_if(
                               firstThree.begin(), firstThree.end(), [](int step) { return step >= 0; }) < 3;
       ++k)
    firstThree.push_back(steps[k]);
  PlayAsAChild(firstThree);
  const Weak<SceneObject> pop = SceneObject::Find("ScorePop");
  ASSERT_TRUE(pop);
  EXPECT_TRUE(pop->IsActive());
  game->OnRestartPressed();
  RunSeconds(0.7f);
  EXPECT_FALSE(pop->IsActive()) << "points of the old deal pop up over the new one";
}

// The action buttons take no press while a deal is laid out, 0.3 s, a card every 0.03 s and 0.1 s more, after a
// restart as after a new deal; once a deal is blocked, the stock takes none either.
TEST_F(SolitaireScene, TheButtonsWaitForTheDealAndABlockedDealStopsTheStock) {
  const auto usable = [](const char* name) {
    return SceneObject::Find(std::string("Table/") + name)->GetComponent<Control>()->IsInteractable();
  };
  const char* const buttons[] = {"Restart", "NewGame", "Undo", "HintButton"};
  RunSeconds(1.3f);
  for (const char* name : buttons) ASSERT_TRUE(usable(name)) << name;
  game->OnRestartPressed();
  RunSeconds(1.15f);
  for (const char* name : buttons) EXPECT_FALSE(usable(name)) << name;
  RunSeconds(0.15f);
  for (const char* name : buttons) EXPECT_TRUE(usable(name)) << name;
  EXPECT_TRUE(usable("Stock"));
  for (int step = 0; step < 400 && !game->logic.isGameOver; ++step) {
    if (!game->logic.Draw() && game->logic.peaks.Hint() >= 0) game->Tap(game->logic.peaks.Hint());
    RunFrames(1);
  }
  ASSERT_TRUE(game->logic.isGameOver);
  RunSeconds(0.7f);
  EXPECT_FALSE(usable("Stock"));
}

// A deal's cards stay on the stock for 0.3 s, then leave it one by one, 0.03 s apart, so that the last of the 28
// lands as the buttons come back.
TEST_F(SolitaireScene, TheDealsCardsLeaveTheStockAfterAPauseOneByOne) {
  RunSeconds(1.5f);
  const Weak<SceneObject> stock = SceneObject::Find("Table/Stock");
  const Weak<SceneObject> board = SceneObject::Find("Table/Board");
  const auto onStock = [&](int position) {
    return (board->Child(position)->Position() - stock->Position()).Magnitude() < 0.01f;
  };
  const int last = game->logic.peaks.GetLayout().Count() - 1;
  ASSERT_EQ(last, 27);
  game->OnRestartPressed();
  RunSeconds(0.25f);
  EXPECT_TRUE(onStock(0)) << "the first card left before the pause was over";
  RunSeconds(0.1f);
  EXPECT_FALSE(onStock(0));
  EXPECT_TRUE(onStock(5));
  RunSeconds(0.7f);  // 1.05 s
  EXPECT_TRUE(onStock(last));
  // The cards of the bottom row leave the stock face down and turn face up as they land.
  const auto faceShown = [&](int position) {
    return !board->Child(position)->FindChild("Text")->GetComponent<Label>()->Text().Str().empty();
  };
  ASSERT_TRUE(game->logic.peaks.FaceUp(last));
  EXPECT_FALSE(faceShown(last)) << "showed its face on the stock";
  RunSeconds(0.1f);
  EXPECT_FALSE(onStock(last));
  EXPECT_FALSE(faceShown(last)) << "showed its face in flight";
  RunSeconds(0.4f);
  EXPECT_TRUE(faceShown(last));
  EXPECT_TRUE(CardItemAt(last)->Turning() || CardItemAt(last)->Object()->LocalScale().x == 1);
  for (int position = 0; position <= last; ++position)
    EXPECT_EQ(faceShown(position), game->logic.peaks.FaceUp(position)) << position;
}

// The waste stays empty while the deal is laid out: its first card turns onto it from the stock as the last dealt card
// lands, 0.3 s, a card every 0.03 s and 0.1 s more after the deal began, with the sounds of a draw, and counts a move.
// Until then the cards take no play; a draw asked for meanwhile waits for the first waste card and is then made once.
TEST_F(SolitaireScene, TheFirstWasteCardTurnsOnceTheDealIsLaidOut) {
  const Weak<SoundSheduler> sounds = FindInScene<SoundSheduler>();
  ASSERT_TRUE(sounds);
  const auto playing = [&](const char* name) { return sounds->IsSoundPlaying(name); };
  const Weak<SceneObject> waste = SceneObject::Find("Table")->FindChild("Waste");
  const Weak<Label> count = SceneObject::Find("Table/Stock/Count/Text")->GetComponent<Label>();
  const Weak<Label> moves = SceneObject::Find("Top/Moves/Text")->GetComponent<Label>();
  RunSeconds(3);
  ASSERT_FALSE(playing("card_fly_into_deck") || playing("card_impact"));
  game->OnRestartPressed();
  RunSeconds(1.1f);
  EXPECT_FALSE(waste->IsActive()) << "the first waste card showed before the deal was laid out";
  EXPECT_EQ(count->Text().Str(), "24");
  EXPECT_EQ(moves->Text().Str(), "Moves:0");
  EXPECT_FALSE(playing("card_fly_into_deck"));
  const size_t stock = game->logic.peaks.Stock().size();
  const int wasteCard = game->logic.peaks.Waste().back().id;
  const int hint = game->logic.peaks.Hint();
  if (hint >= 0) game->Tap(hint);
  game->OnPressMoveCard();
  RunSeconds(0.05f);
  game->OnPressMoveCard();  // a second request while the first waits is ignored
  RunSeconds(0.05f);
  EXPECT_EQ(game->logic.moves, 0) << "played or drew while the deal was laid out";
  EXPECT_EQ(game->logic.peaks.Stock().size(), stock);
  if (hint >= 0) EXPECT_TRUE(game->logic.peaks.At(hint));
  // The first waste card shows at 1.24 s, and the draw that waited for it follows once it has settled (0.02 s).
  for (int frame = 0; frame < 3 && !waste->IsActive(); ++frame) RunFrames(1);
  EXPECT_TRUE(waste->IsActive());
  EXPECT_EQ(count->Text().Str(), "23");
  EXPECT_TRUE(playing("card_fly_into_deck"));
  EXPECT_TRUE(playing("card_impact"));
  EXPECT_EQ(moves->Text().Str(), "Moves:1") << "the first waste card's draw counts a move";
  RunSeconds(0.2f);
  EXPECT_EQ(game->logic.peaks.Stock().size(), stock - 1) << "the draw asked for during the deal was not made";
  EXPECT_EQ(game->logic.peaks.Waste().size(), 2u);
  EXPECT_EQ(game->logic.peaks.Waste().front().id, wasteCard);
  EXPECT_EQ(count->Text().Str(), "22");
  EXPECT_EQ(moves->Text().Str(), "Moves:2");
  RunSeconds(0.5f);
  EXPECT_EQ(game->logic.peaks.Stock().size(), stock - 1) << "a second request made a second draw";
  EXPECT_EQ(game->logic.moves, 2);
}

// Taking back a draw shows the drawn card gliding back from the waste onto the stock, turned face down on its way.
TEST_F(SolitaireScene, AnUndoneDrawGlidesBackOntoTheStock) {
  RunSeconds(1.5f);
  ASSERT_TRUE(game->logic.Draw());
  RunSeconds(1);
  const Weak<SceneObject> flyer = SceneObject::Find("Table")->FindChild("Flyer");
  ASSERT_TRUE(flyer);
  ASSERT_FALSE(flyer->IsActive());
  const Card drawn = game->logic.peaks.Waste().back();
  game->OnUndoPressed();
  ASSERT_EQ(game->logic.peaks.Stock().back().id, drawn.id);
  RunFrames(1);
  EXPECT_TRUE(flyer->IsActive()) << "no card glided back";
  const Vector3 stock = SceneObject::Find("Table/Stock")->Position();
  const float start = (flyer->Position() - stock).Magnitude();
  EXPECT_GT(start, 0.5f * (SceneObject::Find("Table/Waste")->Position() - stock).Magnitude());
  RunSeconds(0.05f);
  EXPECT_TRUE(flyer->IsActive());
  EXPECT_LT((flyer->Position() - stock).Magnitude(), start);
  EXPECT_EQ(flyer->FindChild("Text")->GetComponent<Label>()->Text().Str(), "") << "still face up";
  RunSeconds(1);
  EXPECT_FALSE(flyer->IsActive());
}

// A card turns face up over 0.05 s when the last card that covered it goes, and straight back face down when that play
// is taken back.
TEST_F(SolitaireScene, AnUncoveredCardTurnsUpAndAnUndoTurnsItDownAtOnce) {
  const std::vector<int> steps = WinningSteps(game->logic.peaks.Dealt());
  WaitForTheDeal();
  int uncovered = -1;
  for (size_t k = 0; k < steps.size() && uncovered < 0; ++k) {
    if (steps[k] < 0) {
      PlayAsAChild({steps[k]});
      continue;
    }
    std::vector<bool> before;
    for (int position = 0; position < 18; ++position) before.push_back(game->logic.peaks.FaceUp(position));
    game->Tap(steps[k]);
    RunFrames(1);
    for (int position = 0; position < 18 && uncovered < 0; ++position)
      if (!before[position] && game->logic.peaks.FaceUp(position)) uncovered = position;
    if (uncovered >= 0) EXPECT_TRUE(CardItemAt(uncovered)->Turning());
    RunSeconds(kSettled);
  }
  ASSERT_GE(uncovered, 0);
  game->OnUndoPressed();
  RunFrames(1);
  EXPECT_FALSE(game->logic.peaks.FaceUp(uncovered));
  EXPECT_FALSE(CardItemAt(uncovered)->Turning()) << "turned face down over time";
  EXPECT_EQ(CardItemAt(uncovered)->Object()->LocalScale().x, 1);
}

// A card on its way shows only where it flies: a drawn or played card lands on the waste over the card that it covers,
// and a play taken back leaves its place empty until the card is back on it.
TEST_F(SolitaireScene, AGlidingCardShowsOnlyOnItsWay) {
  const Weak<SceneObject> flyer = SceneObject::Find("Table")->FindChild("Flyer");
  const Weak<SceneObject> waste = SceneObject::Find("Table")->FindChild("Waste");
  const auto face = [](const Weak<SceneObject>& object) {
    return object->IsActive() ? object->FindChild("Text")->GetComponent<Label>()->Text().Str() : std::string();
  };
  WaitForTheDeal();
  RunSeconds(0.5f);
  const std::string covered = face(waste);
  game->OnPressMoveCard();
  RunFrames(1);
  ASSERT_TRUE(flyer->IsActive());
  const std::string drawn = face(flyer);
  EXPECT_NE(drawn, covered);
  EXPECT_EQ(face(waste), covered) << "the drawn card showed on the waste before it landed";
  RunSeconds(0.5f);
  EXPECT_FALSE(flyer->IsActive());
  EXPECT_EQ(face(waste), drawn);
  for (int draws = 0; game->logic.peaks.Hint() < 0 && draws < 30; ++draws) PlayAsAChild({-1});
  const int position = game->logic.peaks.Hint();
  ASSERT_GE(position, 0);
  const Weak<SceneObject> place = SceneObject::Find("Table/Board")->Child(position);
  const std::string played = face(place), under = face(waste);
  game->Tap(position);
  RunFrames(1);
  ASSERT_TRUE(flyer->IsActive());
  EXPECT_EQ(face(waste), under) << "the played card showed on the waste before it landed";
  RunSeconds(0.5f);
  EXPECT_EQ(face(waste), played);
  ASSERT_FALSE(place->IsActive());
  game->OnUndoPressed();
  RunFrames(1);
  ASSERT_TRUE(flyer->IsActive());
  EXPECT_FALSE(place->IsActive()) << "the card showed on its place before it was back";
  RunSeconds(0.5f);
  EXPECT_FALSE(flyer->IsActive());
  EXPECT_TRUE(place->IsActive());
}

// Points that pop up one after another each bring a burst of stars: a burst that is still playing when the next points
// come is joined by another, and one where it is wanted.
TEST_F(SolitaireScene, EachPopUpHasABurstOfItsOwn) {
  const std::vector<int> steps = WinningSteps(game->logic.peaks.Dealt());
  std::vector<int> plays;
  for (size_t k = 0; k < steps.size() && steps[k] >= 0; ++k) plays.push_back(steps[k]);
  ASSERT_GE(plays.size(), 2u) << "the deal does not begin with two plays";
  WaitForTheDeal();
  const auto playing = [] {
    std::vector<Vector3> places;
    for (const Weak<ParticleSystem>& system : FindAllInScene<ParticleSystem>())
      if (system->IsPlaying()) places.push_back(system->Object()->Position());
    return places;
  };
  PlayAsAChild({plays[0], plays[1]});  // the second points wait for the first until 0.6 s after the first play
  RunSeconds(0.15f);
  const auto bursts = playing();
  ASSERT_EQ(bursts.size(), 2u) << "the second points came without a burst of their own";
  EXPECT_GT((bursts[0] - bursts[1]).Magnitude(), 0.01f) << "both bursts where the second card lay";
}

// A played card sounds as it leaves and lands 0.2 s later, however short its flight; a press on the stock sounds both
// at once, also once the stock is empty.
TEST_F(SolitaireScene, APlayLandsWithItsSoundAfterAFifthOfASecondAndADrawAtOnce) {
  const Weak<SoundSheduler> sounds = FindInScene<SoundSheduler>();
  ASSERT_TRUE(sounds);
  const auto playing = [&](const char* name) { return sounds->IsSoundPlaying(name); };
  RunSeconds(1.5f);
  for (int draws = 0; game->logic.peaks.Hint() < 0 && draws < 30; ++draws) game->logic.Draw();
  const int position = game->logic.peaks.Hint();
  ASSERT_GE(position, 0);
  RunSeconds(2);
  ASSERT_FALSE(playing("card_impact"));
  game->Tap(position);
  EXPECT_TRUE(playing("card_fly_into_deck"));
  RunSeconds(0.15f);
  EXPECT_FALSE(playing("card_impact")) << "landed before its 0.2 s";
  RunSeconds(0.1f);
  EXPECT_TRUE(playing("card_impact"));

  while (!game->logic.peaks.Stock().empty()) game->logic.Draw();
  RunSeconds(2);
  ASSERT_FALSE(playing("card_fly_into_deck") || playing("card_impact"));
  const int moves = game->logic.moves;
  game->OnPressMoveCard();
  EXPECT_TRUE(playing("card_fly_into_deck"));
  EXPECT_TRUE(playing("card_impact"));
  EXPECT_EQ(game->logic.moves, moves) << "an empty stock gives no move";
}

// After a play the table settles for 0.2 s: a tap on a card meanwhile does nothing, not even the shake of a card that
// does not fit, and one just after plays; a draw asked for meanwhile waits and is made once, however often it is asked.
TEST_F(SolitaireScene, ATapWhileAPlayedCardSettlesDoesNothingAndADrawWaitsForIt) {
  const std::vector<int> steps = WinningSteps(game->logic.peaks.Dealt());
  size_t k = 0;
  while (k + 1 < steps.size() && (steps[k] < 0 || steps[k + 1] < 0)) ++k;
  ASSERT_LT(k + 1, steps.size()) << "no two plays in a row";
  RunSeconds(1.5f);
  PlayAsAChild(std::vector<int>(steps.begin(), steps.begin() + static_cast<long>(k)));
  game->Tap(steps[k]);
  const int moves = game->logic.moves;
  RunSeconds(0.13f);
  game->Tap(steps[k + 1]);
  EXPECT_TRUE(game->logic.peaks.At(steps[k + 1])) << "played while the last card settled";
  EXPECT_EQ(game->logic.moves, moves);
  EXPECT_FALSE(CardItemAt(steps[k + 1])->Shaking());
  RunSeconds(0.1f);  // 0.23 s
  game->Tap(steps[k + 1]);
  EXPECT_FALSE(game->logic.peaks.At(steps[k + 1])) << "not played once the table had settled";
  EXPECT_EQ(game->logic.moves, moves + 1);

  const size_t stock = game->logic.peaks.Stock().size();
  ASSERT_GE(stock, 2u);
  game->OnPressMoveCard();
  RunSeconds(0.1f);
  game->OnPressMoveCard();
  EXPECT_EQ(game->logic.peaks.Stock().size(), stock) << "drew while the played card settled";
  RunSeconds(0.15f);  // 0.25 s
  EXPECT_EQ(game->logic.peaks.Stock().size(), stock - 1);
  EXPECT_EQ(game->logic.moves, moves + 2);
  RunSeconds(0.5f);
  EXPECT_EQ(game->logic.peaks.Stock().size(), stock - 1) << "a second request made a second draw";
}

// The hint button's shake, and the shake after a draw of the card that could have gone onto the covered waste card,
// come a tenth of a second after the press.
TEST_F(SolitaireScene, TheHintsShakeAndTheMissedMovesShakeComeATenthOfASecondLater) {
  RunSeconds(1.5f);
  for (int draws = 0; game->logic.peaks.Hint() < 0 && draws < 30; ++draws) game->logic.Draw();
  const int position = game->logic.peaks.Hint();
  ASSERT_GE(position, 0);
  RunSeconds(2);
  for (const std::string_view press : {"hint", "draw"}) {
    ASSERT_FALSE(CardItemAt(position)->Shaking()) << press;
    if (press == "hint")
      game->OnHintsPressed();
    else
      game->OnPressMoveCard();
    RunSeconds(0.07f);
    EXPECT_FALSE(CardItemAt(position)->Shaking()) << press << " shook at once";
    RunSeconds(0.06f);  // 0.13 s
    EXPECT_TRUE(CardItemAt(position)->Shaking()) << press;
    RunSeconds(1);
  }
}

// A sound that the scene does not carry is named in the log.
TEST_F(SolitaireScene, ASoundThatTheTableDoesNotHoldIsNamedInTheLogAndPlaysNothing) {
  const Weak<SoundSheduler> sounds = FindInScene<SoundSheduler>();
  ASSERT_TRUE(RunUntil([&] { return sounds->IsSoundPlaying("tripeaks_solitaire_bgmusic"); }, 5));
  std::vector<std::string> errors;
  Weak<AudioSource> played;
  {
    const Log::Listener log([&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
    played = sounds->PlaySound("card_shuffle");
  }
  EXPECT_FALSE(played);
  EXPECT_EQ(errors, std::vector<std::string>{"Can't find card_shuffle sound"});
}

TEST_F(SolitaireScene, QuittingReportsExitTwo) {
  game->QuitGame();
  game->QuitGame();
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{0, 1, 2, 0}));
}

// The end screen stands alone: the table and every piece of the HUD go as the game ends, however it ends.
TEST_F(SolitaireScene, LeavingTakesTheTableAndTheHudAway) {
  const char* const pieces[] = {"Table", "Top", "Cash", "Leave", "NewGameList"};
  Do("tap NewGame\nsee \"Winning Deal\"");
  for (const char* name : pieces) ASSERT_TRUE(SceneObject::Find(name)) << name;
  game->QuitGame();
  RunFrames(2);
  ASSERT_EQ(host->endScreens.size(), 1u);
  for (const char* name : pieces) EXPECT_FALSE(SceneObject::Find(name)) << name;
  const auto backdrop = SceneObject::Find("Backdrop");
  ASSERT_TRUE(backdrop);
  EXPECT_EQ(backdrop->GetComponent<Canvas>()->Order(), 0);
  Do("see no \"Moves:0\"\nsee no \"Quit\"");
}

// The cards dance in the table's area: from the fly-in to the fly-off none runs over the counters along the top, the
// quit button or the cash, while a tap anywhere on the screen still cuts the show short.
TEST_F(SolitaireScene, TheCardsDanceOverTheTableClearOfTheCounters) {
  WaitForTheDeal();
  // The dancing cards are the table's cards, at their size.
  const Vector2 cardSize = Target::Path("Table/Waste").Sightings().at(0).area.Size();
  PlayAsAChild(WinningSteps(game->logic.peaks.Dealt()));
  const auto dance = FindInScene<DanceIniter>(Inactive::Include);
  ASSERT_TRUE(dance);
  for (int frame = 0; frame < 600 && !dance->Showing(); ++frame) RunFrames(1);
  ASSERT_TRUE(dance->Showing());
  const Rect top = Target::Path("Top").Sightings().at(0).area, leave = Target::Path("Leave").Sightings().at(0).area;
  const Rect cash = Target::Path("Cash").Sightings().at(0).area;
  int seen = 0;
  for (float at = 0; at < 22.5f && dance->Showing(); at += 0.5f) {
    for (const Weak<SceneObject>& card : Target::Path("DanceCard(Clone)").Objects()) {
      const auto sightings = Target::Object(card).Sightings();
      if (sightings.empty()) continue;
      ++seen;
      EXPECT_NEAR(sightings[0].area.Size().x, cardSize.x, 1);
      EXPECT_NEAR(sightings[0].area.Size().y, cardSize.y, 1);
      EXPECT_FALSE(sightings[0].area.Overlaps(top)) << card->Name().Str() << " over the counters at " << at << " s";
      EXPECT_FALSE(sightings[0].area.Overlaps(leave))
          << card->Name().Str() << " over the quit button at " << at << " s";
      EXPECT_FALSE(sightings[0].area.Overlaps(cash)) << card->Name().Str() << " over the cash at " << at << " s";
    }
    RunSeconds(0.5f);
  }
  EXPECT_GT(seen, 52 * 10);
  Do("tap 640,60");
  RunSeconds(1);
  EXPECT_FALSE(dance->Showing());
}

// The dance moves its cards at the physics steps: with a step of half a second, a third of a second into a show no card
// has left the centre yet, and the first ones have after the first step.
TEST_F(SolitaireScene, TheDanceMovesItsCardsAtThePhysicsSteps) {
  const auto dance = FindInScene<DanceIniter>(Inactive::Include);
  ASSERT_TRUE(dance);
  Time::SetPhysicsDelta(0.5f);
  RunFrames(1);
  dance->Show([] {});
  const auto away = [&] {
    int count = 0;
    for (const Vector2 place : dance->manager.Positions()) count += place != dance->manager.Positions()[51];
    return count;
  };
  RunSeconds(0.33f);
  const int early = away();
  RunSeconds(0.9f);
  const int later = away();
  Time::SetPhysicsDelta(Time::kDefaultPhysicsStep);
  EXPECT_EQ(early, 0) << "cards moved between physics steps";
  EXPECT_GT(later, 0);
}

// Leaving while the cards dance ends the dance with the game: its cards go at once, and the end of the show that
// would have come brings neither the table nor a next deal back behind the end screen.
TEST_F(SolitaireScene, LeavingDuringTheDanceTakesItsCardsAndKeepsTheTableAway) {
  PlayAsAChild(WinningSteps(game->logic.peaks.Dealt()));
  Do("advance 4");
  const auto dance = FindInScene<DanceIniter>(Inactive::Include);
  ASSERT_TRUE(dance);
  ASSERT_TRUE(dance->Showing());
  game->QuitGame();
  RunFrames(2);
  EXPECT_FALSE(dance->Showing());
  EXPECT_FALSE(SceneObject::Find("DanceCard(Clone)"));
  Do("advance 25");
  EXPECT_FALSE(SceneObject::Find("Table"));
  EXPECT_FALSE(SceneObject::Find("DanceCard(Clone)"));
  EXPECT_EQ(game->logic.Level(), 1);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].exit, 2);
  EXPECT_EQ(host->endScreens.size(), 1u);
}

TEST_F(SolitaireScene, TheBackKeyClosesARecordedWindowAndOtherwiseLeavesTheGame) {
  const auto back = FindInScene<BackScreen>();
  ASSERT_TRUE(back);
  game->PopUps()->ShowWin(nullptr);
  ASSERT_EQ(game->PopUps()->Count(), 1);
  back->windows = {7, 8};
  Do("press Escape");
  RunFrames(2);
  EXPECT_EQ(game->PopUps()->Count(), 0);
  EXPECT_EQ(back->windows, std::vector<int>{8});
  EXPECT_TRUE(host->reports.empty());
  back->windows.clear();
  Do("press Escape");
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].exit, 2);
  // Once reported, the run keeps its exit.
  Do("press Escape");
  EXPECT_EQ(game->GetExit(), 2);
}

}  // namespace
}  // namespace pelluna::Solitaire
