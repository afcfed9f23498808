/*
 * Reports finished plays of a mini-game and reads values from its statistics by item name.
 * GameFinished is the way into a report: it goes on to OnEndGame, or to QuitSharedGame when a
 * shared game is left. After a report, RestartGame must be called before another is accepted.
 */
#include "world/quests/games/GameQuestController.h"

#include <cmath>

#include "client/session/SessionManager.h"
#include "client/session/rules/RuleData.h"
#include "core/math/Math.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/world/PlxBuilding.h"

namespace pelluna {

PELLUNA_COMPONENT(GameQuestController);

int GameQuestController::GetStat(const QuestItems& stats, const String& type) {
  const auto stat = stats.Find([&](const auto& object) { return object->item && object->item->name == type; });
  return stat ? stat->quantity : 0;
}

void GameQuestController::NoteScore(int score) {
  const auto best =
      gameData.Find([](const auto& object) { return object->item && object->item->name == "Game.TopScore"; });
  if (best && best->quantity < score) best->quantity = score;
}

int GameQuestController::CalculateCashForPoints(int scoreCount) {
  // A ratio of 0 is not kept, so it is looked up again on the next call and counts as 1 meanwhile.
  // With a ratio of 50, 120 points give 2.
  if (pointsConversion == 0) pointsConversion = GetGameStat("Game.PointRatio");
  const auto ratio = static_cast<float>(pointsConversion != 0 ? pointsConversion : 1);
  return Math::FloorToInt(static_cast<float>(scoreCount) / ratio);
}

Promise<> GameQuestController::ReadSeed() {
  if (GetQuest()->isMultiplayer) co_return;
  const auto isSeed = [](const Ref<RuleData>& entry) { return entry && entry->hierarchy == "Game.Seed"; };
  // Old seeds go before the request, so that a failed read cannot leave the last play's seed
  // behind; other entries stay.
  gameRuleData.RemoveAll(isSeed);
  try {
    // Without an answer the play draws a seed of its own.
    const List<Ref<RuleData>> entries =
        co_await GetPlayerQuestData({"Game.Seed"}, RuleDataSourceType::COMMITTED_OBJECTS, true);
    if (entries) gameRuleData.AddRange(entries.Where(isSeed));
  } catch (const Rejected&) {
  }
}

Promise<AwardList> GameQuestController::GameFinished(Ref<IScoreData> score) {
  // The flag is set before the score is looked at, so even a call without score data uses up the
  // report.
  if (std::exchange(finishing, true)) co_return {};
  if (GetQuest()->isMultiplayer && (!score || score->GetExit() == GameExit::QUIT_GAME))
    co_return co_await QuitSharedGame();
  if (!score) co_return {};
  co_return co_await OnEndGame(score);
}

Promise<AwardList> GameQuestController::OnEndGame(Ref<IScoreData> score) {
  const std::vector<PromiseBase> report = {
      AddQuestItem(ScoreItemType(), score->GetScore(GetSession()->Player()->oid)),
      AddQuestItem(LevelItemType(), score->GetLevel()),
      AddQuestItem(ExitFlagItemType(), score->GetExit()),
      AddQuestItem(DifficutlyItemType(), score->GetDifficulty()),
  };
  // The completion event goes out only once all four items have been added.
  co_await All(report);
  co_return co_await SendCompletionEvent(GetQuest()->isMultiplayer);
}

Promise<AwardList> GameQuestController::QuitSharedGame() {
  co_await AddQuestItem(ExitFlagItemType(), GameExit::QUIT_GAME);
  // The awards come from closing the quest; what this event yields is dropped.
  co_await SendCompletionEvent(false);
  co_await AbandonQuest(false);
  co_return co_await CloseQuest();
}

}  // namespace pelluna
