/*
 * Runs a game without its surroundings, answering its requests from public fields that the test
 * sets beforehand and recording what the game sends. Start copies the play settings into new
 * start-up data, which ShowEndScreen later compares with what the game hands back. Start resets
 * neither the records nor the accepted count, so a second play on one host goes on from the first.
 */
#include "tests/minigames/support/FakeGameHost.h"

#include <cmath>

#include "minigames/frame/GameEndStateObject.h"
#include "minigames/frame/GameView.h"
#include "world/quests/games/GameStartUpData.h"
#include "world/quests/games/IScoreData.h"

namespace pelluna {

void FakeGameHost::Start(GameView& view) {
  startUpData = New<GameStartUpData>();
  startUpData->replays = playsLeft;
  startUpData->isToken = tokenPlay;
  view.HostWith(this);
  view.Initialize(startUpData);
}

int FakeGameHost::CashForPoints(int points) {
  // Floor rounds down below zero too: -3 points at a ratio of 2 give -2, where integer division
  // would give -1.
  return pointRatio == 0 ? 0
                         : static_cast<int>(std::floor(static_cast<float>(points) / static_cast<float>(pointRatio)));
}

Promise<GameHost::Awards> FakeGameHost::Report(Ref<IScoreData> score) {
  if (score) reports.push_back(Of(*score, player));
  // A refusal leaves accepted alone, so a later report can still count once refusesReports is
  // cleared.
  if (refusesReports) return Promise<Awards>::Rejected();
  // Like the quest: one report a play, and none without score data.
  if (accepted > 0 || !score) return Promise<Awards>::Resolved(Awards());
  ++accepted;
  return Promise<Awards>::Resolved(awards);
}

void FakeGameHost::ShowEndScreen(Ref<GameEndStateObject> endState) {
  // The null test keeps an end state without start-up data from matching a host not yet started.
  endScreens.push_back({endState->gameData ? Of(*endState->gameData, player) : Sent{}, endState->awards.Count(),
                        endState->initialData && endState->initialData == startUpData});
}

FakeGameHost::Sent FakeGameHost::Of(const IScoreData& score, PlxOID player) {
  return {score.GetScore(player), score.GetLevel(), score.GetExit(), score.GetDifficulty()};
}

bool FakeGameHost::Switch(const String& name) const {
  // A name that was never set counts as on.
  const auto found = switches.find(name.View());
  return found == switches.end() || found->second;
}

Promise<List<Ref<PlxPlayerAvatar>>> FakeGameHost::Pets() { return Promise<List<Ref<PlxPlayerAvatar>>>::Resolved(pets); }

Promise<String> FakeGameHost::Configuration() {
  if (!configuration) return Promise<String>::Rejected("no configuration");
  return Promise<String>::Resolved(String(*configuration));
}

}  // namespace pelluna
