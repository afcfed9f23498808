/*
 * Shows how a race ended, in two steps. The race first hands over its seats and the counts seen on
 * this screen, which stand in while the quest is still open. When the quest completes, its own
 * items are fetched, the winner is decided from them, and the labels and one of the result objects
 * are set. Until then the screen can say that a player left or that the result is on its way.
 */
#include "minigames/buttonsmash/MultiPlayerEnd.h"

#include "engine/ui/graphics/Label.h"
#include "minigames/buttonsmash/ButtonGameController.h"
#include "minigames/buttonsmash/rules/Race.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"

namespace pelluna::ButtonSmash {

PELLUNA_COMPONENT(MultiPlayerEnd);

void MultiPlayerEnd::Describe(Type<MultiPlayerEnd>& type) {
  type.Field("gameController", &MultiPlayerEnd::gameController).Field("winner1", &MultiPlayerEnd::winner1);
  type.Field("winner2", &MultiPlayerEnd::winner2).Field("tieGame", &MultiPlayerEnd::tieGame);
  type.Field("scoreText1", &MultiPlayerEnd::scoreText1).Field("scoreText2", &MultiPlayerEnd::scoreText2);
  type.Field("timeUp", &MultiPlayerEnd::timeUp).Field("left1", &MultiPlayerEnd::left1);
  type.Field("left2", &MultiPlayerEnd::left2).Field("waiting", &MultiPlayerEnd::waiting);
}

void MultiPlayerEnd::ShowLeft(int seat) {
  // The seat is an index into the race's seats: 0 picks left1 and 1 picks left2. For any other
  // value nothing changes, and the time-up object stays as it is.
  const auto shown = seat == 0 ? left1 : seat == 1 ? left2 : Weak<SceneObject>();
  if (!shown) return;
  if (timeUp) timeUp->SetActive(false);
  shown->SetActive(true);
}

void MultiPlayerEnd::ShowWaiting() {
  // A result that has already come must not be covered again by the waiting object.
  if (waiting && !hasResult) waiting->SetActive(true);
}

void MultiPlayerEnd::SetCompleteListener(const List<PlxOID>& seats) {
  joined = seats.Clone();
  gameController->Quest()->OnQuestCompleted.Add(this, &MultiPlayerEnd::DisplayComplete);
}

void MultiPlayerEnd::ShowCounts(int red, int blue) {
  if (scoreText1) scoreText1->SetText(red);
  if (scoreText2) scoreText2->SetText(blue);
}

void MultiPlayerEnd::OnDestroy() {
  if (const auto quest = gameController ? gameController->Quest() : Weak<GameQuestController>())
    quest->OnQuestCompleted.Remove(this, &MultiPlayerEnd::DisplayComplete);
}

void MultiPlayerEnd::DisplayComplete(Ref<PlxPlayerQuest>) {
  // Set before the items are asked for, so a ShowWaiting call while they are under way does
  // nothing.
  hasResult = true;
  for (const auto& result : {winner1, winner2, tieGame, waiting}) {
    if (result) result->SetActive(false);
  }
  gameController->GetQuestItems().Done(this, [this](const GameQuestController::QuestItems& items) {
    // Without items the counts seen during the race stay on the labels and no winner is shown.
    if (!items) return;
    const List<Race::Count> counts =
        items.Select([](const auto& item) { return Race::Count{item->playerId, item->objectId, item->quantity}; });
    const Race::Outcome outcome = Race::Decide(counts, joined, gameController->scoreItemType);
    if (scoreText1) scoreText1->SetText(outcome.red);
    if (scoreText2) scoreText2->SetText(outcome.blue);
    const auto shown = outcome.result == Race::Result::RedWins ? winner1
                       : outcome.result == Race::Result::Tie   ? tieGame
                                                               : winner2;
    if (shown) shown->SetActive(true);
  });
}

}  // namespace pelluna::ButtonSmash
