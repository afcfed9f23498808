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
    if (Object() && IsSignedIn()) Object()->AddComponent<LogoutLoader>()->skipServerCalls = true;
  };
  const bool signedIn = IsSignedIn();
  const auto message = SystemMessageManager::DoSystemMessage(
      "Error", signedIn ? "Lost connection with game server!" : "Cannot reach the game server!",
      signedIn ? "Logout" : "Quit", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON, {this, leave});
  if (signedIn) logoutOffers.push_back(message);
}

void OnSessionDisconnect::ProcessInactivityTimeout() {
  SystemMessageManager::DoSystemMessage("Inactivity Timeout",
                                        "There is no activity for some time. Would you like to continue ?", "Continue");
}

void OnSessionDisconnect::Logout() {
  if (IsSignedIn()) Object()->AddComponent<LogoutLoader>();
  SystemMessageManager::Cleanup();
}

void OnSessionDisconnect::OnDestroy() {
  RemoveIndicator();
  // The session may end otherwise while its loss is being told, as when the account signs in elsewhere: the next
  // player must not find the offer at the login screen.
  for (const auto& offer : std::exchange(logoutOffers, {})) SystemMessageManager::Withdraw(offer);
}

bool OnSessionDisconnect::IsSignedIn() { return GetSession() && GetSession()->IsAuthenticated(); }

void OnSessionDisconnect::RemoveIndicator() { Destroy(std::exchange(connectionLost, nullptr)); }

}  // namespace pelluna
