#include "client/shell/connection/OnSessionDisconnect.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/LogoutLoader.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace pelluna {

PELLUNA_COMPONENT(OnSessionDisconnect);

void OnSessionDisconnect::Describe(Type<OnSessionDisconnect>& type) {
  using Self = OnSessionDisconnect;
  type.Operation("ConnectionLost", &Self::ConnectionLost).Operation("ConnectionRestored", &Self::ConnectionRestored);
  type.Operation("SystemMessage", &Self::SystemMessage).Operation("Logout", &Self::Logout);
  type.Operation("ProcessInactivityTimeout", &Self::ProcessInactivityTimeout);
}

void OnSessionDisconnect::ConnectionLost() {
  if (connectionLost) return;
  connectionLost = Instantiate(Resources::Load<Template>("UI/Controls/System/ConnectionLost"));
  connectionLost->KeepAcrossScenes();
}

void OnSessionDisconnect::ConnectionRestored() { RemoveIndicator(); }

void OnSessionDisconnect::SystemMessage() {
  RemoveIndicator();
  const auto leave = [this](bool) {
    if (!Object() || !IsSignedIn()) return;
    Object()->AddComponent<LogoutLoader>()->skipServerCalls = true;
    // The calls that went down with the session have told their callers since, whose messages wait behind this
    // one: they speak of a session that has ended, and would greet the player on the login screen. What the player
    // lost with it, such as a game's score, they must still hear of.
    SystemMessageManager::CleanupLostSession();
  };
  const bool signedIn = IsSignedIn();
  const auto message = SystemMessageManager::DoSystemMessage(
      "Error", signedIn ? "Lost connection with game server!" : "Cannot reach the game server!",
      signedIn ? "Logout" : "Quit", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON, {this, leave});
  // The session may end otherwise before the player has answered, as when the account signs in elsewhere.
  message->endsWithSession = signedIn;
}

void OnSessionDisconnect::ProcessInactivityTimeout() {
  SystemMessageManager::DoSystemMessage("Inactivity Timeout",
                                        "There is no activity for some time. Would you like to continue ?", "Continue");
}

void OnSessionDisconnect::Logout() {
  if (IsSignedIn()) Object()->AddComponent<LogoutLoader>();
  SystemMessageManager::Cleanup();
}

bool OnSessionDisconnect::IsSignedIn() { return GetSession() && GetSession()->IsAuthenticated(); }

void OnSessionDisconnect::RemoveIndicator() { Destroy(std::exchange(connectionLost, nullptr)); }

}  // namespace pelluna
