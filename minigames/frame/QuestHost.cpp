/*
 * Answers what a running game asks of the client. The answers are drawn from the game's start-up
 * data, the signed-in player and the stored settings. The quest controller in the start-up data is
 * optional for most calls, which fall back to a default without it, but Report needs it. The seed
 * is the one value the host works out and keeps for itself. Leaving goes through ReturnToWorld,
 * which does nothing once the view is gone.
 */
#include "minigames/frame/QuestHost.h"

#include "client/session/SessionManager.h"
#include "client/session/rules/RuleData.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/math/Random.h"
#include "engine/assets/Resources.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "minigames/frame/GameEndStateObject.h"
#include "minigames/frame/GameTokens.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/endscreens/MinigameEndScreen.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/session/ServiceClass.h"
#include "world/homes/placement/ExitLocationController.h"
#include "world/quests/games/GameLoader.h"
#include "world/quests/games/GameStartUpData.h"

namespace pelluna {

// The view owns its host through a Ref, so the link back is weak and the two don't keep each other
// alive.
QuestHost::QuestHost(Ref<GameStartUpData> startUpData, const Weak<GameView>& view)
    : startUpData(std::move(startUpData)), view(view) {}

// A game that was started without a quest earns 0, whatever its points.
int QuestHost::CashForPoints(int points) {
  return startUpData->questController ? startUpData->questController->CalculateCashForPoints(points) : 0;
}

// Precondition: the game has a quest. Unlike CashForPoints there is no fallback, as only the quest
// can take the score.
Promise<GameHost::Awards> QuestHost::Report(Ref<IScoreData> score) {
  return startUpData->questController->GameFinished(std::move(score));
}

void QuestHost::ShowEndScreen(Ref<GameEndStateObject> endState) {
  const Weak<SceneObject> canvas = SceneObject::Find("Canvas");
  if (const auto scaling = canvas->GetComponent<Canvas>()) scaling->SetMatch(0.5f);
  const auto screen =
      Resources::Load<Template>(IsMultiplayer() ? "UI/Controls/Arcade/MultiplayerGameOver" : "UI/Controls/GameOver");
  Instantiate(screen, canvas)->GetComponent<MinigameEndScreen>()->SetData(endState);
}

void QuestHost::ReportFailed() {
  constexpr const char* kNotSaved = "Your score could not be saved.";
  const auto session = BaseController::GetSession();
  if (session && session->SessionOf(ServiceClass::UserServer)) {
    // The way back hangs on the message's callback, so this call returns with the game's scene
    // still in place.
    SystemMessageManager::Tell("Oops", kNotSaved, {this, [this] { ReturnToWorld(); }});
    return;
  }
  // The report went down with a session that was lost for good. The way back leads to the login screen now, and the
  // word that the play was not saved goes there with the player.
  SystemMessageManager::Tell("Oops", kNotSaved)->outlivesLostSession = true;
}

bool QuestHost::IsMultiplayer() const {
  return startUpData->questController && startUpData->questController->GetQuest()->isMultiplayer;
}

int QuestHost::PlaysLeft() const { return startUpData->replays; }

bool QuestHost::IsTokenPlay() const { return startUpData->isToken; }

Promise<int> QuestHost::Tokens() { return GameTokens::Count(); }

// The same start-up data goes in again, while the seed stays behind with this host, so the next
// play settles its own.
void QuestHost::Replay() { BaseLoader::Add<GameLoader>()->LoadGame(startUpData); }

void QuestHost::ReturnToWorld() {
  // A game whose scene has gone has been left already.
  if (!view) return;
  // The game's exit takes the player back; a scene without one leaves through its game's object.
  Weak<ExitLocationController> exit = FindInScene<ExitLocationController>();
  // An existing controller on the object is reused, so asking twice does not add a second one.
  if (!exit) exit = view->Object()->GetOrAddComponent<ExitLocationController>();
  startUpData->ReturnThrough(*exit);
}

// A switch that was never stored reads as 1 and so counts as on. Any stored value but 1 is off.
bool QuestHost::Switch(const String& name) const { return StoredSettings::GetInt(name.View(), 1) == 1; }

void QuestHost::SetSwitch(const String& name, bool on) { StoredSettings::SetInt(name.View(), on ? 1 : 0); }

// The first call settles the seed and later calls repeat it, so all parts of a play that ask get
// the same number. A rule "Game.Seed" with count 42 gives 42 each time; without one the number is
// random. The optional tells "not settled" from a seed of 0, which is valid.
int64_t QuestHost::Seed() {
  if (seed) return *seed;
  if (const auto quest = startUpData->questController) {
    for (const auto& entry : quest->gameRuleData) {
      if (entry->hierarchy == "Game.Seed") return *(seed = entry->count);
    }
  }
  return *(seed = Random::Shared().Next());
}

namespace {

Ref<PlxPlayer> SignedInPlayer() {
  const auto session = BaseController::GetSession();
  return session ? session->Player() : nullptr;
}

}  // namespace

Ref<PlxPlayerAvatar> QuestHost::Pet() const {
  const auto player = SignedInPlayer();
  return player ? player->GetCurrentPlayerAvatar() : nullptr;
}

Promise<List<Ref<PlxPlayerAvatar>>> QuestHost::Pets() {
  const auto player = SignedInPlayer();
  // Nobody signed in gives an empty list, not a rejection, so the caller handles it like a player
  // without pets.
  if (!player) return Promise<List<Ref<PlxPlayerAvatar>>>::Resolved(List<Ref<PlxPlayerAvatar>>::Create());
  return player->GetPlayerAvatars();
}

Promise<String> QuestHost::Configuration() {
  const Ref<PlxQuest> quest = startUpData->questController ? startUpData->questController->GetQuest() : nullptr;
  Ref<PlxAsset> asset;
  // The map is asked for the kind before Get, so a quest without JSON assets ends in the rejection
  // below.
  if (quest && quest->assetMap && quest->assetMap.Contains(AssetKinds::kJson)) {
    asset = quest->assetMap.Get(AssetKinds::kJson).Find([](const auto& json) {
      return json->groupName == "Configuration";
    });
  }
  if (!asset) return Promise<String>::Rejected("no configuration");
  // The continuation uses nothing of this host, so it needs no owner and still delivers when the
  // host has gone.
  return DownloadManager::LoadAsset<HttpRequest>(asset).Then(
      kNoOwner, [](Ref<HttpRequest> loaded) { return loaded->BodyText(); });
}

}  // namespace pelluna
