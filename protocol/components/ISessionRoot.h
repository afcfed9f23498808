#pragma once

#include "core/object/CallbackDelegate.h"
#include "core/text/String.h"
#include "protocol/session/SessionHandlers.h"

namespace pelluna {

class PlxClientNotify;
class PlxRequestMessage;
class SessionContext;
class SessionManager;
struct PlxServiceRequest;
enum class ServiceClass;

/// What the component bases need of the client's session root. SessionContext implements it, and names itself to
/// BaseController::SetSessionRoot when it is created.
class ISessionRoot {
 public:
  virtual ~ISessionRoot() = default;

  virtual Weak<SessionContext> RootContext() = 0;
  virtual Weak<SessionManager> RootManager() = 0;

  /// `subscriptionType` is the class name of a push.
  virtual void Subscribe(const String& subscriptionType, const CallbackDelegate<Ref<PlxClientNotify>>& callback) = 0;
  virtual void UnSubscribe(const String& subscriptionType, const CallbackDelegate<Ref<PlxClientNotify>>& callback) = 0;

  /// Hand a request and a notification to the session manager, which picks the session by the service class.
  virtual void ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxServiceRequest>& request,
                           const SessionResponseHandler& handler, const SessionErrorHandler& errorHandler,
                           const ViewContext& viewContext) = 0;
  virtual void NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request) = 0;
};

}  // namespace pelluna
