/*
 * Shows the result of a game played alone: score, cash, tickets, praise for a good or best score,
 * and the bonus of a featured building. SetData hides the praise first, and ShowScore then turns
 * on what was earned. Replay loads the same game again from its initial data.
 */
#include "minigames/frame/endscreens/SinglePlayerEndScreen.h"

#include "client/shell/loaders/BaseLoader.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/frame/ArcadePet.h"
#include "minigames/frame/GameEndStateObject.h"
#include "protocol/model/world/PlxBuilding.h"
#include "world/quests/games/GameLoader.h"

namespace pelluna {
PELLUNA_COMPONENT(SinglePlayerEndScreen);

void SinglePlayerEndScreen::Describe(Type<SinglePlayerEndScreen>& type) {
  using Self = SinglePlayerEndScreen;
  type.Field("scoreText", &Self::scoreText).Field("cashText", &Self::cashText).Field("ticketText", &Self::ticketText);
  type.Field("gameOfDay", &Self::gameOfDay)
      .Field("gameOfDayPercent", &Self::gameOfDayPercent)
      .Field("greatScore", &Self::greatScore);
  type.Field("highscoreText", &Self::highscoreText).Field("highScoreObject", &Self::highScoreObject);
}

void SinglePlayerEndScreen::SetData(const Ref<GameEndStateObject>& data) {
  // ShowScore leaves both marks untouched for a play that was given up, so they have to be hidden
  // beforehand.
  greatScore->SetActive(false);
  highScoreObject->SetActive(false);
  MinigameEndScreen::SetData(data);
}

void SinglePlayerEndScreen::Replay() { BaseLoader::Add<GameLoader>()->LoadGame(gameEndData->initialData); }

void SinglePlayerEndScreen::ShowScore() {
  MinigameEndScreen::ShowScore();
  const int score = gameEndData->gameData->GetScore({});
  scoreText->SetText(score);
  cashText->SetText(cash);
  ticketText->SetText(ticketsAwarded);

  // Read before NoteScore below, so that the score is compared with the earlier best and the label
  // shows that one.
  const int topScore = gameController->GetGameStat("Game.TopScore");
  const int goodScore = gameController->GetGameStat("Game.GoodScore");
  highscoreText->SetText(topScore);
  // A play that was left gave up its attempt: its score is neither praised nor the best to beat next time.
  if (!gameEndData->gameData->WasGivenUp()) {
    // A good score of 0 or less turns the praise off. Both comparisons are strict: with a best of
    // 500, a score of 500 earns no high score mark, while 501 does.
    greatScore->SetActive(goodScore > 0 && score > goodScore);
    if (score > topScore) {
      highScoreObject->SetActive(true);
      arcadePet->PetAnimationAccent(AnimationAccent::Dance);
    }
    gameController->NoteScore(score);
  }

  if (const Ref<PlxBuilding> building = gameController->parent.As<PlxBuilding>();
      building && building->featured == 1 && building->bonus > 0) {
    gameOfDayPercent->SetText(building->bonus);
    gameOfDay->SetActive(true);
  }
}

}  // namespace pelluna
