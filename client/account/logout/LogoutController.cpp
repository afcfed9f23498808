/*
 * Starts a logout by adding a LogoutLoader to the session's object, passing on whether the game
 * should quit when that loader is destroyed.
 */
#include "client/account/logout/LogoutController.h"

#include "client/session/SessionContext.h"
#include "client/shell/loaders/LogoutLoader.h"

namespace pelluna {

PELLUNA_COMPONENT(LogoutController);

void LogoutController::Describe(Type<LogoutController>& type) { type.Operation("Logout", &LogoutController::Logout); }

void LogoutController::Logout(bool onDestroyQuit) {
  FindInScene<SessionContext>()->Object()->AddComponent<LogoutLoader>()->onDestroyQuit = onDestroyQuit;
}

}  // namespace pelluna
