#include "client/shell/loaders/LogoutLoader.h"

#include "client/session/AuthenticationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "core/object/Resets.h"
#include "engine/scene/World.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

PELLUNA_COMPONENT(LogoutLoader);

void LogoutLoader::Start() {
  // The first logout goes through; a second one goes with the session root.
  if (GetComponent<LogoutLoader>().Get() != this) return;
  for (const auto& loader : GetComponents<BaseLoader>()) {
    if (!loader.As<LogoutLoader>()) Destroy(loader);
  }
  ShowLoadingScreen();
  Leave();
}

Promise<> LogoutLoader::Leave() {
  if (!skipServerCalls) {
    co_await SavePetPosition().Succeeds();
    co_await Session()->SyncLogout().Succeeds();
    co_await sessionContext->AddService<AuthenticationServices>()->Logout().Succeeds();
  }
  co_await LoadLocalScene("Login");
  if (!onDestroyQuit) Destroy(this);
}

Promise<> LogoutLoader::SavePetPosition() {
  if (!Session()->IAmHome()) co_return;
  if (const auto player = PlayerInstancesController::GetPlayerController(Session()->Player()->oid)) {
    co_await player->SaveCurrentAvatarPosition();
  }
}

void LogoutLoader::OnDestroy() {
  // A loader that goes with the root, as a second logout does, leaves the winding down to the one that took it.
  if (!Object()->IsBeingDestroyed()) {
    DestroyNow(Object());
    // What the session left in the program goes once it has gone itself, before anyone can sign in again.
    Reset::Logout();
  }
  if (onDestroyQuit) World::RequestQuit();
}

}  // namespace pelluna
