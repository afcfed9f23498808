/*
 * Runs a race on the local player's screen, from taking the seats to reporting the end. A press
 * goes onto the local board at once and then to the quest through the game's view, while the
 * quest's item events bring counts back into the same board. The race ends when the countdown runs
 * out or the opponent leaves, and both ways go through GameOver, which reports it once. A player
 * who gives up goes through Leave instead, which stops the race without a report from here.
 */
#include "minigames/buttonsmash/MultiPlayerGame.h"

#include "client/session/SessionManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/buttonsmash/ButtonGameController.h"
#include "minigames/buttonsmash/MultiPlayerEnd.h"
#include "minigames/frame/GameEndStateObject.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"

namespace pelluna::ButtonSmash {

PELLUNA_COMPONENT(MultiPlayerGame);

void MultiPlayerGame::Describe(Type<MultiPlayerGame>& type) {
  type.Field("Clicks1p", &MultiPlayerGame::Clicks1p).Field("Clicks2p", &MultiPlayerGame::Clicks2p);
  type.Field("Score1p", &MultiPlayerGame::Score1p).Field("Score2p", &MultiPlayerGame::Score2p);
  type.Field("TimeLeft", &MultiPlayerGame::TimeLeft).Field("redButton", &MultiPlayerGame::redButton);
  type.Field("redYou", &MultiPlayerGame::redYou).Field("blueButton", &MultiPlayerGame::blueButton);
  type.Field("blueYou", &MultiPlayerGame::blueYou).Field("gameTopScreen", &MultiPlayerGame::gameTopScreen);
  type.Field("gameScreen", &MultiPlayerGame::gameScreen).Field("endScreen", &MultiPlayerGame::endScreen);
  type.Field("gameController", &MultiPlayerGame::gameController);
  type.Field("countdownSeconds", &MultiPlayerGame::countdownSeconds);
  type.Operation("RedButtonClick", &MultiPlayerGame::RedButtonClick);
  type.Operation("BlueButtonClick", &MultiPlayerGame::BlueButtonClick);
}

void MultiPlayerGame::OnCreate() {
  const auto quest = gameController ? gameController->Quest() : Weak<GameQuestController>();
  if (quest) {
    // A player's count comes as a new item of the race at first and as changes to it later: the opponent's, and the
    // quest's count of the local player's presses.
    quest->OnQuestItemAdded.Add(this, &MultiPlayerGame::OnQuestItemUpdated);
    quest->OnQuestItemUpdated.Add(this, &MultiPlayerGame::OnQuestItemUpdated);
    quest->OnPlayerLeft.Add(this, &MultiPlayerGame::OnPlayerLeft);
    quest->OnQuestCompleted.Add(this, &MultiPlayerGame::OnRaceCompleted);
    // The seats must be taken before anything asks for a side: MySide, the button to lock and the
    // counts to take up all depend on them.
    race.Seat(quest->JoinedPlayers(), GetSession()->Player()->oid);
  }
  if (race.IsSeated()) {
    const bool red = race.MySide() == Race::Side::Red;
    // Only the local player's colour can be pressed, so the opponent's button is locked and the
    // mark beside it hidden. A red player keeps redButton and redYou, and loses blueButton and
    // blueYou.
    SetInteractable(red ? blueButton : redButton, false);
    if (const auto otherMark = red ? blueYou : redYou) otherMark->SetActive(false);
    TakeUpCounts();
  }
  countdown = Countdown(countdownSeconds);
  UpdateTopBar();
}

void MultiPlayerGame::OnDestroy() {
  // The view or its quest may already be gone by now, and then there is nothing to unsubscribe
  // from.
  if (const auto quest = gameController ? gameController->Quest() : Weak<GameQuestController>()) {
    quest->OnQuestItemAdded.Remove(this, &MultiPlayerGame::OnQuestItemUpdated);
    quest->OnQuestItemUpdated.Remove(this, &MultiPlayerGame::OnQuestItemUpdated);
    quest->OnPlayerLeft.Remove(this, &MultiPlayerGame::OnPlayerLeft);
    quest->OnQuestCompleted.Remove(this, &MultiPlayerGame::OnRaceCompleted);
  }
  BaseController::OnDestroy();
}

void MultiPlayerGame::Update() {
  // The countdown stands still once the race is over or left, because the test stops before
  // Advance is called. A frame for which Advance gives 0 leaves the label alone.
  if (isOver || hasLeft || countdown.Advance(Time::Delta()) == 0) return;
  if (TimeLeft) TimeLeft->SetText(countdown.Counter());
  if (countdown.IsOver()) GameOver();
}

void MultiPlayerGame::SetInteractable(const Weak<SceneObject>& button, bool on) {
  if (const auto control = button ? button->GetComponent<Control>() : Weak<Control>()) control->SetInteractable(on);
}

void MultiPlayerGame::RedButtonClick() { Press(Race::Side::Red); }

void MultiPlayerGame::BlueButtonClick() { Press(Race::Side::Blue); }

void MultiPlayerGame::Press(Race::Side side) {
  // The side is checked here as well as by the locked button, so a click on the opponent's colour
  // is neither counted nor sent.
  if (isOver || hasLeft || !race.Presses(side)) return;
  // Counted on the board first, so the player sees the press without waiting for the quest's
  // answer.
  race.Press(side);
  UpdateTopBar();
  gameController->SendEvent();
}

void MultiPlayerGame::UpdateTopBar() {
  for (const auto& [label, value] :
       {std::pair{Clicks1p, race.Clicks(Race::Side::Red)}, std::pair{Clicks2p, race.Clicks(Race::Side::Blue)},
        std::pair{Score1p, race.Score(Race::Side::Red)}, std::pair{Score2p, race.Score(Race::Side::Blue)}}) {
    if (label) label->SetText(value);
  }
}

// A player who comes back to a race under way, in a new client, finds the presses made before on the board, both
// theirs, which their score then holds, and the opponent's, which no push brings again.
void MultiPlayerGame::TakeUpCounts() {
  gameController->GetQuestItems().Done(this, [this](const GameQuestController::QuestItems& items) {
    // The answer may come after the race has ended or been left, and must not change the board by
    // then.
    if (!items || isOver || hasLeft) return;
    race.TakeUp(
        items.Select([](const auto& item) { return Race::Count{item->playerId, item->objectId, item->quantity}; }),
        gameController->scoreItemType);
    UpdateTopBar();
  });
}

void MultiPlayerGame::OnQuestItemUpdated(Ref<PlxPlayerQuestObject> item, int) {
  // The top bar is redrawn only when the board reports that it took the count, as not every item
  // need concern this race.
  if (race.OnQuestCount({item->playerId, item->objectId, item->quantity}, gameController->scoreItemType))
    UpdateTopBar();
}

void MultiPlayerGame::OnPlayerLeft(PlxOID player) {
  // A race without the opponent is over for the one who stayed, who is told why it ended early.
  if (isOver || hasLeft || !GetSession() || player == GetSession()->Player()->oid) return;
  // The race must be ended first: this opens the end screen, and ShowLeft then replaces its
  // time-up object with the one for the seat that was left.
  GameOver();
  if (const auto end = endScreen ? endScreen->GetComponent<MultiPlayerEnd>() : Weak<MultiPlayerEnd>())
    end->ShowLeft(race.Seats().IndexOf(player));
}

void MultiPlayerGame::ShowEnd() {
  if (gameTopScreen) gameTopScreen->SetActive(false);
  if (gameScreen) gameScreen->SetActive(false);
  if (endScreen) endScreen->SetActive(true);
}

void MultiPlayerGame::GameOver() {
  if (isOver || hasLeft) return;
  // Set before the report, because OnRaceCompleted copies this flag into isDecided: a completion
  // that arrived while it was still false would leave the race undecided, and GetExit at 0.
  isOver = true;
  SetInteractable(redButton, false);
  SetInteractable(blueButton, false);
  const auto record = New<GameEndStateObject>();
  // The record points to this race rather than to a copy of its numbers, so GetExit and IsTie can
  // answer differently once the quest has completed.
  record->gameData = Ref<IScoreData>(this);
  if (const auto end = endScreen ? endScreen->GetComponent<MultiPlayerEnd>() : Weak<MultiPlayerEnd>()) {
    // The end screen starts listening before the race is reported, so that a completion following
    // the report finds it ready.
    end->SetCompleteListener(race.Seats());
    end->ShowCounts(race.Clicks(Race::Side::Red), race.Clicks(Race::Side::Blue));
  }
  gameController->GameFinished(record);
  ShowEnd();
}

void MultiPlayerGame::Leave() {
  // Kept apart from isOver: after a leave, GameOver does nothing and a completion leaves isDecided
  // false, so the race counts as neither won nor lost.
  hasLeft = true;
  SetInteractable(redButton, false);
  SetInteractable(blueButton, false);
}

int MultiPlayerGame::GetExit() const {
  if (!isDecided || !race.IsSeated() || race.Leader() == Race::Result::Tie) return 0;
  const bool redWon = race.Leader() == Race::Result::RedWins;
  // Win or loss is seen from the local side, by comparing two yes-or-no answers. If blue leads and
  // the local player is blue, both are false, they match, and it is a win. If red leads, a blue
  // player gets true against false, a loss.
  return redWon == (race.MySide() == Race::Side::Red) ? GameExit::WIN_GAME : GameExit::LOSE_GAME;
}

bool MultiPlayerGame::IsTie() const { return isDecided && race.IsSeated() && race.Leader() == Race::Result::Tie; }

// The report asks for the local player's score, the end screen also for the opponent's, whose coins it shows.
int MultiPlayerGame::GetScore(PlxOID player) const { return race.ScoreOf(player); }

}  // namespace pelluna::ButtonSmash
