/*
 * Sends the calls and notifications of component services through the shared session root, and
 * handles the errors of calls that bring no handler of their own. Each send asks the derived class
 * for its service class, which decides the server that gets the message. Answers come back through
 * the delegates handed over with the call. When the caller gave no error delegate, a failure ends
 * in ErrorHandler, which settles the caller's deferred and may close the session.
 */
#include "protocol/components/ComponentServiceManager.h"

#include "core/diagnostics/Log.h"
#include "protocol/components/BaseController.h"
#include "protocol/components/ISessionRoot.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxSession.h"

namespace pelluna {

Weak<SessionManager> ComponentServiceManager::Session() { return BaseController::GetSession(); }

Weak<SessionContext> ComponentServiceManager::GetSessionContext() { return BaseController::GetSessionContext(); }

// A session root must be set before this is called. The view context travels with the request and
// is handed to the error handler, which is how a failure finds the deferred that belongs to it.
void ComponentServiceManager::ServiceCall(int messageType, const Ref<PlxService::PlxRequest>& request,
                                          const PlxSession::CallResponseHandler& handler,
                                          const PlxSession::CallErrorHandler& errorHandler,
                                          const ViewContext& viewContext) {
  // The fallback is bound to this object. ErrorHandler is virtual, and a pointer to a virtual
  // member still reaches the override, so a derived service can change the default for all its
  // calls by overriding it.
  const PlxSession::CallErrorHandler onError =
      errorHandler ? errorHandler : PlxSession::CallErrorHandler(this, &ComponentServiceManager::ErrorHandler);
  BaseController::SessionRoot()->ServiceCall(messageType, GetServiceClass(), request, handler, onError, viewContext);
}

// Takes no handlers: a notification is one-way, so neither an answer nor an error comes back to
// this service through here.
void ComponentServiceManager::NotificationCall(const Ref<PlxRequestMessage>& request) {
  BaseController::SessionRoot()->NotificationCall(GetServiceClass(), request);
}

// Runs only for calls made without their own error handler. A service that passes one must itself
// reject the deferred and react to an expired session, or call this method from its handler.
void ComponentServiceManager::ErrorHandler(const Ref<PlxSession>& session, const Ref<PlxErrorMessage>& response,
                                           const Ref<PlxRequestMessage>&, const ViewContext& viewContext) {
  Log::Info("Error:  RC =  {} AC = {}", response->ResultCode(), response->AppCode());
  // The view context is optional in ServiceCall and defaults to an empty one, so there may be no
  // deferred to reject.
  if (viewContext.deferred) viewContext.deferred.Reject(response->AppCode());
  // Only this application code ends the session; other errors leave it connected. The rejection
  // comes first, so the caller's deferred is already settled when the disconnect starts.
  if (response->AppCode() == PlxAC::SESSION) session->DoDisconnect();
}

}  // namespace pelluna
