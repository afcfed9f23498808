#pragma once

#include <typeinfo>

#include "engine/scene/Component.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/session/PlxResponseMessage.h"
#include "protocol/session/SessionHandlers.h"
#include "protocol/session/ViewContext.h"

namespace pelluna {

class PlxErrorMessage;
class PlxSession;
class SessionContext;
class SessionManager;

/// The base of the client services that are components and call a server.
class ComponentServiceManager : public Component {
 public:
  static Weak<SessionManager> Session();
  static Weak<SessionContext> GetSessionContext();

  virtual ServiceClass GetServiceClass() const = 0;
  virtual bool RequireAuthentication() const = 0;

  /// Sends a request to this service's server. Without an error handler, ErrorHandler is used.
  void ServiceCall(int messageType, const Ref<PlxService::PlxRequest>& request, const SessionResponseHandler& handler,
                   const SessionErrorHandler& errorHandler = {}, const ViewContext& viewContext = {});
  void NotificationCall(const Ref<PlxRequestMessage>& request);

  /// Logs the codes, rejects the view context's deferred with the application code, and ends an expired session.
  virtual void ErrorHandler(const Ref<PlxSession>& session, const Ref<PlxErrorMessage>& response,
                            const Ref<PlxRequestMessage>& request, const ViewContext& viewContext);

  /// The body when its class is exactly T, else none.
  template <class T>
  static Ref<T> GetRequestBody(const Ref<PlxRequestMessage>& request) {
    return request ? Exactly<T>(request->Body().Get()) : nullptr;
  }
  template <class T>
  static Ref<T> GetResponseBody(const Ref<PlxResponseMessage>& response) {
    return response ? Exactly<T>(response->Body().Get()) : nullptr;
  }

 private:
  template <class T>
  static Ref<T> Exactly(PlxTransportObject* body) {
    return body && typeid(*body) == typeid(T) ? static_cast<T*>(body) : nullptr;
  }
};

}  // namespace pelluna
