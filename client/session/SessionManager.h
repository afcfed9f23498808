#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/session/PlxSession.h"

namespace pelluna {

/// Owns the sessions to the two servers, routes calls to them, and posts their pushes on the bus. It also keeps the
/// login's answer and where the player is.
class SessionManager : public Component, public ISessionManager {
 public:
  /// Set when a baby has been bred, and cleared by the screen that reacts to it.
  bool babyJustBred = false;

  // Both are none before login.
  Ref<PlxPlayer> Player() const { return loginResponse ? loginResponse->player : nullptr; }
  Ref<PlxPlayerInfoTO> PlayerInfoTO() const { return loginResponse ? loginResponse->playerInfoTO : nullptr; }
  void SetSessionStatus(Ref<PlxLoginSvc::PlxResponse> response) { loginResponse = response; }

  /// None outside a home.
  const Ref<PlxPlayerHome>& CurrentHome() const { return currentHome; }
  /// The building that the player is in; none outside.
  PlxOID CurrentLocation() const { return currentLocation; }
  void SetCurrentLocation(PlxOID building) { currentLocation = building; }

  /// Without a session of that class the call is dropped, and with it the context's deferred, which rejects.
  virtual void ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxService::PlxRequest>& request,
                           const PlxSession::CallResponseHandler& handler,
                           const PlxSession::CallErrorHandler& errorHandler, const ViewContext& viewContext);
  virtual void NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request);
  void QueueNotify(const Ref<PlxClientNotify>& notify) override { clientNotifyQueue.push_back(notify); }

  /// Drives both sessions, then posts their pushes for as long as a frame can spare.
  void UpdateSession();

  void OnDestroy() override;

 protected:
  Ref<PlxPlayerHome> currentHome;

 private:
  Ref<PlxSession> SessionOf(ServiceClass serviceClass) const;
  void HandleNotifyQueue();

  Ref<PlxSession> userSession;
  Ref<PlxSession> syncSession;
  std::deque<Ref<PlxClientNotify>> clientNotifyQueue;
  Ref<PlxLoginSvc::PlxResponse> loginResponse;
  PlxOID currentLocation;
};

}  // namespace pelluna
