/*
 * Runs the sequence after a game: it sorts the awards, reports the result, counts the play, and
 * then steps through the award windows to the score. TrophyOkClicked is the engine of that
 * sequence, called once by SetData and then by each window as it closes. The score comes with the
 * ways to play again, chosen by the plays left and the tokens owned. The start-up data inside the
 * end state is shared throughout: its replays and token flag are changed here.
 */
#include "minigames/frame/endscreens/MinigameEndScreen.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

#include <algorithm>

#include "client/session/AnalyticsUtility.h"
#include "client/shell/places/InteriorBuildingController.h"
#include "minigames/frame/ArcadePet.h"
#include "minigames/frame/GameTokens.h"
#include "minigames/frame/GameView.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "world/homes/placement/ExitLocationController.h"
#include "world/items/awards/AwardController.h"
#include "world/social/leaderboards/LeaderboardController.h"

namespace pelluna {

namespace {

constexpr PlxOID kTicketStat{4, 60, 0, 9220389};
constexpr PlxOID kCashStat{4, 60, 0, 2582108};

// One category with exactly this name is enough. An owned item without its template is not a
// trophy.
bool IsTrophy(const PlxPlayerItem& owned) {
  return owned.item && owned.item->itemCategories.Any([](const auto& category) { return category->name == "Trophy"; });
}

}  // namespace

PELLUNA_COMPONENT(MinigameEndScreen);

void MinigameEndScreen::Describe(Type<MinigameEndScreen>& type) {
  using Self = MinigameEndScreen;
  type.Field("replayButton", &Self::replayButton)
      .Field("tokenButton", &Self::tokenButton)
      .Field("moreTokenScreen", &Self::moreTokenScreen);
  type.Field("scoreButtons", &Self::scoreButtons).Field("title", &Self::title).Field("scorePanel", &Self::scorePanel);
  type.Field("playsLeft", &Self::playsLeft).Field("playsLeftContainer", &Self::playsLeftContainer);
  type.Field("freePlay", &Self::freePlay).Field("numTokens", &Self::numTokens);
  type.Operation("Replay", &Self::Replay).Operation("OnTokenPlay", +[](Self& self) { self.OnTokenPlay(); });
  type.Operation("KillGame", &Self::KillGame).Operation("ShowLeaderboard", &Self::ShowLeaderboard);
  type.Operation("TrophyOkClicked", &Self::TrophyOkClicked);
}

// The order matters. StartUp reads through gameEndData, so that is set first, and CountAwards must
// precede both the analytics and CountPlay, which use its totals.
void MinigameEndScreen::SetData(const Ref<GameEndStateObject>& data) {
  gameEndData = data;
  gameController = StartUp().questController;
  arcadePet = Object()->AddComponent<ArcadePet>();
  CountAwards();
  if (const auto interior = FindInScene<InteriorBuildingController>())
    interior->LoadGameOverComponents(Object()->Parent());

  const Ref<PlxRuleProperty> rules = gameController->GetQuest()->ruleProperty;
  // The last component of the quest's rule serves as the game's name; without a rule the name is
  // empty.
  const String name = rules && !rules->components.IsEmpty() ? rules->components.Last() : String();
  AnalyticsUtility::GameFinished(name, data->gameData->GetScore({}), cash, ticketsAwarded, StartUp().isToken,
                                 Time::SinceSceneLoad());

  // Must come before the award windows: with no awards TrophyOkClicked goes straight to the score,
  // which reads the replays that are changed here.
  CountPlay();
  TrophyOkClicked();
}

// Sorts gains into trophies, other items, tickets and cash, and passes over anything else. Cash
// awards of 50 and 20 with one of -10 make 70, since losses are skipped. The totals are added to
// the fields, so a second call would double them.
void MinigameEndScreen::CountAwards() {
  for (const Ref<PlxQuestAwardElement>& award : gameEndData->awards) {
    if (award->delta < 0) continue;
    if (award->playerItem) {
      (IsTrophy(*award->playerItem) ? trophies : itemsAwarded).Add(award);
    } else if (award->oid == kTicketStat) {
      ticketsAwarded += award->delta;
    } else if (award->oid == kCashStat) {
      cash += award->delta;
    }
  }
}

// A play is used up only by a game that earned cash or by leaving a two-player game early. A game
// that ends with no cash otherwise leaves the count alone.
void MinigameEndScreen::CountPlay() {
  const bool quitAnOpponent =
      gameController->GetQuest()->isMultiplayer && gameEndData->gameData->GetExit() == GameView::QUIT_GAME;
  if (cash > 0 || quitAnOpponent) --StartUp().replays;
  if (playsLeftContainer) playsLeftContainer->SetActive(true);
  // The count can fall below zero, from 0 to -1 for example, and is then shown as 0.
  playsLeft->SetText(
      fmt::format("{} / {}", std::max(StartUp().replays, 0), gameController->GetGameStat("Game.MaxPlays")));
}

/// Goes on to the next of the award windows, and after the last to the score.
void MinigameEndScreen::TrophyOkClicked() {
  // The award windows call back later, when this screen may already have gone.
  if (IsDestroyed()) return;
  using Display = AwardController::AwardDisplayType;
  Weak<AwardController> window;
  if (trophyIterator < trophies.Count()) {
    // Each trophy has a window of its own, while the other items share one. The iterator moves on
    // before the window opens, so the callback finds the next trophy. Two trophies and three items
    // make three windows, then the score.
    window = AwardController::Instantiate({trophies[trophyIterator++]}, Display::Trophy);
    arcadePet->PetAnimationAccent(AnimationAccent::Dance);
  } else if (!itemsAwarded.IsEmpty()) {
    // The list is emptied as it is handed over, so the next call goes on to the score instead of
    // showing the items again.
    window = AwardController::Instantiate(std::exchange(itemsAwarded, {}), Display::GameOver);
  } else {
    return ShowScore();
  }
  // A window that could not be made is passed over. The repeated calls come to an end because each
  // one has used up a trophy or the item list.
  if (!window) return TrophyOkClicked();
  window->callbackDelegate = {this, &MinigameEndScreen::TrophyOkClicked};
}

// The count of tokens is not waited for, so the score is visible while the ways to play again are
// still being worked out.
void MinigameEndScreen::ShowScore() {
  scorePanel->SetActive(true);
  title->SetActive(true);
  ShowReplays();
}

// With replays left only the ordinary button shows, and tokens are not asked for. With none left,
// 3 tokens give an enabled token button. With 0 tokens a single-player game shows that button
// disabled, and a two-player game shows the ordinary one marked as free.
Promise<> MinigameEndScreen::ShowReplays() {
  scoreButtons->SetActive(true);
  replayButton->Object()->SetActive(StartUp().replays >= 1);
  if (StartUp().replays >= 1) co_return;

  const int tokens = co_await GameTokens::Count();
  if (IsDestroyed()) co_return;
  if (tokens == 0 && gameController->GetQuest()->isMultiplayer) {
    replayButton->Object()->SetActive(true);
    freePlay->SetActive(true);
    co_return;
  }
  tokenButton->Object()->SetActive(true);
  tokenButton->SetInteractable(tokens > 0);
  numTokens->SetText(tokens);
}

// Counts the tokens afresh, as the number shown with the button may be out of date. With none it
// opens the screen that offers more.
Promise<> MinigameEndScreen::OnTokenPlay() {
  const int tokens = co_await GameTokens::Count();
  if (IsDestroyed()) co_return;
  if (tokens < 1) co_return moreTokenScreen->SetActive(true);
  // Set before Replay, so that an override which reads the start-up data finds the new game marked
  // as a token play.
  StartUp().isToken = true;
  Replay();
}

// Needs an ExitLocationController on the same object. Without an action the start-up data leads
// the way back. With one, the landing data is set before the return begins, and the position
// passed is only zero because the pet lands at a spawn point.
void MinigameEndScreen::KillAndExitGame(const std::optional<LandingActionData>& data) {
  const Weak<ExitLocationController> exit = GetComponent<ExitLocationController>();
  if (!data) return StartUp().ReturnThrough(*exit);
  exit->landingData = data;
  exit->ReturnToPosition(Vector3::Zero(), StartUp().returnRotation, nullptr, gameController->IsLocation());
}

void MinigameEndScreen::ShowLeaderboard() {
  LeaderboardController::Open(gameController->GetQuest()->oid, LeaderboardController::kArcadeVotes);
}

}  // namespace pelluna
