/*
 * Carries a player from the queue into a game. SetData creates the quest instance, the start of
 * that quest leads to LoadGame, and LeaveQueue abandons the instance instead. Pet requests are
 * paused from enabling until destruction.
 */
#include "world/quests/groups/LFGOverlay.h"

#include "client/session/SessionContext.h"
#include "world/quests/games/GameLoader.h"
#include "world/quests/groups/LFGTurnbaseGameQuestController.h"
#include "world/quests/requests/PetRequestUIMapper.h"

namespace pelluna {

PELLUNA_COMPONENT(LFGOverlay);

void LFGOverlay::Describe(Type<LFGOverlay>& type) {
  type.Operation("LeaveQueue", +[](LFGOverlay& self) { self.LeaveQueue(); });
}

void LFGOverlay::SetData(const Ref<GameStartUpData>& data, const CallbackDelegate<>& cancelled) {
  gameStartupData = data;
  onCancel = cancelled;
  // Subscribed before the quest is created, so that a start that follows at once is not missed.
  data->questController->OnQuestStarted.Add(this, [this](const auto&) { LoadGame(); });
  // Without an instance there is no queue to leave, so the button could never close the overlay.
  data->questController->CreateQuest(false, 0).Fail(this, [this] {
    // The failure can arrive after the overlay has gone; then there is nothing left to cancel or
    // destroy.
    if (IsDestroyed()) return;
    if (onCancel) onCancel();
    Destroy(Object());
  });
}

Promise<> LFGOverlay::LoadGame() {
  // The opponent is awaited first: if that is rejected, the loader is not added and the overlay
  // stays.
  co_await gameStartupData->questController.As<LFGTurnbaseGameQuestController>()->PopulateOtherPlayer();
  GetSessionContext()->Object()->AddComponent<GameLoader>()->LoadGame(gameStartupData);
  Destroy(Object());
}

Promise<> LFGOverlay::LeaveQueue() {
  // Held in a local because the quest is still refreshed and reset after the overlay's object has
  // been given up for destruction.
  const Ref<QuestController> game = gameStartupData->questController;
  if (!game->playerQuest) co_return;
  co_await game->AbandonQuest(true);
  co_await game->CloseQuest();
  if (onCancel) onCancel();
  Destroy(Object());
  game->RemoveAndRefresh();
  game->Reset();
}

void LFGOverlay::OnEnable() { PausePetRequests(true); }

void LFGOverlay::OnDestroy() { PausePetRequests(false); }

void LFGOverlay::PausePetRequests(bool paused) {
  for (const auto& requests : FindAllInScene<PetRequestUIMapper>()) requests->Pause(paused);
}

}  // namespace pelluna
