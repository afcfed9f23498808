#include "minigames/buttonsmash/ButtonGameController.h"

#include "client/services/world/SyncingServices.h"
#include "client/session/SessionManager.h"
#include "core/diagnostics/Log.h"
#include "minigames/buttonsmash/GameMainMenu.h"
#include "minigames/buttonsmash/MultiPlayerEnd.h"
#include "minigames/buttonsmash/MultiPlayerGame.h"
#include "minigames/buttonsmash/SinglePlayerGame.h"
#include "minigames/buttonsmash/rules/RoomText.h"
#include "minigames/frame/GameEndStateObject.h"
#include "protocol/messages/world/pushes/PlxPlayerActionNotify.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/world/PlxActionState.h"
#include "world/quests/games/GameStartUpData.h"

namespace pelluna::ButtonSmash {

PELLUNA_COMPONENT(ButtonGameController);

void ButtonGameController::Describe(Type<ButtonGameController>& type) {
  type.Operation("LeaveGame", &ButtonGameController::LeaveGame).Operation("QuitGame", &ButtonGameController::QuitGame);
}

void ButtonGameController::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  // The single-player screens report through this view, and need what it was started with.
  for (const auto& game : FindAllInChildren<SinglePlayerGame>(Inactive::Include)) game->TakeStartUpData(data, this);
  const Weak<GameMainMenu> played = MenuOfQuest();
  for (const auto& menu : FindAllInChildren<GameMainMenu>(Inactive::Include))
    if (menu != played) menu->HideMenu();
  if (played) played->Initialize(IsMultiplayerQuest());
}

Weak<GameMainMenu> ButtonGameController::MenuOfQuest() const {
  const auto menus = FindAllInChildren<GameMainMenu>(Inactive::Include);
  const auto quest = Quest();
  if (quest && quest->GetQuest()) {
    // The racing game's screens are the ones whose menu names the quest; every other quest plays button smash.
    for (const auto& menu : menus)
      if (menu->Names(quest->GetQuest()->oid)) return menu;
  }
  for (const auto& menu : menus)
    if (menu->IsExactly<GameMainMenu>()) return menu;
  return menus.empty() ? nullptr : menus.front();
}

bool ButtonGameController::IsMultiplayerQuest() const {
  const auto quest = Quest();
  return quest && quest->GetQuest() && quest->GetQuest()->isMultiplayer;
}

Weak<GameQuestController> ButtonGameController::Quest() const {
  return startUpData ? startUpData->questController : Weak<GameQuestController>();
}

void ButtonGameController::OnEnable() {
  if (syncService) return;
  Log::Info("start :: {}", Object()->Name());
  syncService = FindInScene<SyncingServices>();
  if (!syncService) syncService = Object()->AddComponent<SyncingServices>();
  ListenToRoom();
}

void ButtonGameController::OnDestroy() {
  if (isListening) UnSubscribe(PlxPlayerActionNotify::kChannel, {this, &ButtonGameController::MessageFromRoom});
  isListening = false;
  GameView::OnDestroy();
}

void ButtonGameController::ListenToRoom() {
  if (isListening) return;
  Subscribe(PlxPlayerActionNotify::kChannel, {this, &ButtonGameController::MessageFromRoom});
  isListening = true;
}

void ButtonGameController::MessageFromRoom(Ref<PlxClientNotify> notification) {
  const auto push = notification.As<PlxPlayerActionNotify>();
  const auto body = push ? push->Body() : nullptr;
  if (!body || !body->actionState || !GetSession() || !GetSession()->Player()) return;
  if (body->actionState->pid != GetSession()->Player()->oid) SyncMessage(*push);
}

void ButtonGameController::SyncMessage(const PlxPlayerActionNotify& push) {
  const String& text = push.Body()->actionState->parameters;
  // Another player's text is theirs to write: what does not read as the room text is dropped.
  if (!ReadRoomText(text)) return;
  Log::Info("received {}", text.View());
}

void ButtonGameController::notify() { NotifyRoom(WriteRoomText(random)); }

void ButtonGameController::NotifyRoom(const String& text) {
  if (!GetSession() || !GetSession()->Player()) return;
  SyncingServices::ActionNotify({}, SyncingServices::ActionType::SyncTarget, text, false, false, 0);
}

Promise<AwardList> ButtonGameController::SendEvent() {
  notify();
  return Quest()->AddQuestItem(scoreItemType, 1);
}

Promise<GameQuestController::QuestItems> ButtonGameController::GetQuestItems() { return Quest()->GetQuestItems(); }

void ButtonGameController::GameFinished(Ref<GameEndStateObject> endState) {
  if (!endState->initialData) endState->initialData = startUpData;
  raceEnd = endState;
  raceAwards = KeepAwards(endState);
}

Promise<> ButtonGameController::KeepAwards(Ref<GameEndStateObject> endState) {
  endState->awards = co_await Host().Report(endState->gameData);
}

Promise<> ButtonGameController::Abandon(bool fail) {
  if (raceEnd) {
    // The race has ended and has nothing left to report: the end screen shows what it won. A report that failed
    // won nothing. What it won comes once the opponent's race has ended too; until then the race's end says so.
    if (raceAwards.IsPending()) {
      for (const auto& end : FindAllInChildren<MultiPlayerEnd>()) end->ShowWaiting();
    }
    co_await raceAwards.Succeeds();
    if (!IsDestroyed()) ShowEndScreenOf(raceEnd);
    co_return;
  }
  const auto quest = Quest();
  if (quest && IsMultiplayerQuest()) {
    // The race is over for the one who leaves: its clock must not run on behind the end screen and end it again.
    for (const auto& race : FindAllInChildren<MultiPlayerGame>()) race->Leave();
    // The frame's quit of a shared game reports the exit, finishes, leaves and closes the instance, so that the
    // opponent's race ends; the end screen's report then has nothing left to send.
    co_await quest->GameFinished(nullptr).Succeeds();
  } else if (quest) {
    // An abandoned attempt takes no more items, so the end screen's report must have nothing left to send either:
    // finishing with no score first tells the quest so.
    quest->GameFinished(nullptr);
    if (const auto abandoned = quest->AbandonQuest(fail)) co_await abandoned.Succeeds();
  }
  if (!IsDestroyed()) ShowGameOverScreen(GivenUp());
}

Ref<IScoreData> ButtonGameController::GivenUp() {
  // A race left half way shows the opponent's coins for the presses that this screen has seen, not for none; the
  // player's own are what the quest pays for a race given up.
  if (IsMultiplayerQuest()) {
    for (const auto& race : FindAllInChildren<MultiPlayerGame>()) return Ref<IScoreData>(race.Get());
  }
  return Ref<IScoreData>(this);
}

// What leave and quit report, for any player: the end screen of a play given up counts this, not the presses.
int ButtonGameController::GetScore(PlxOID) const { return 1; }

}  // namespace pelluna::ButtonSmash
