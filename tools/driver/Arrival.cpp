/*
 * Tells where the client is from the scenes, the session and the loading screen; nothing is
 * stored, so each answer holds only for the moment of the call.
 */
#include "tools/driver/Arrival.h"

#include "client/session/SessionContext.h"
#include "client/shell/loaders/BaseLoader.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "engine/scene/Scenes.h"
#include "protocol/components/BaseController.h"

namespace pelluna::Arrival {

bool IsAtLogin() { return static_cast<bool>(Scenes::Find("Login")); }

bool IsTravelling() {
  const Weak<SessionContext> session = BaseController::GetSessionContext();
  // Without a session nothing counts as travelling.
  return session && !session->Object()->GetComponents<BaseLoader>().empty();
}

bool HasArrived() { return !IsAtLogin() && !IsTravelling() && !LoadingScreenManager::Current(); }

}  // namespace pelluna::Arrival
