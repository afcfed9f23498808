#include "client/session/SessionContext.h"

#include "client/session/SessionManager.h"
#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(SessionContext);

void SessionContext::OnCreate() {
  SetSessionRoot(this);
  sessionMgr = Object()->AddComponent<SessionManager>();
  ServiceManager::SetSession(sessionMgr, this);
}

void SessionContext::Update() {
  if (sessionMgr) sessionMgr->UpdateSession();
}

void SessionContext::OnDestroy() {
  Cleanup();
  if (!IsReplaced()) SetSessionRoot(nullptr);
  sessionMgr = nullptr;
}

bool SessionContext::IsReplaced() const { return SessionRoot() && SessionRoot().Object() != this; }

void SessionContext::Cleanup() {
  for (const auto& services : {singletonComponents.Values(), instanceComponents.Values()}) {
    for (const auto& service : services) Guarded("a service's cleanup", [&] { service->Cleanup(); });
  }
  singletonComponents.Clear();
  instanceComponents.Clear();
  singletonEvents.Clear();
  if (!IsReplaced()) NotificationServiceInternal::Cleanup();
}

void SessionContext::Subscribe(const String& subscriptionType, const ServiceManager::PushListener& callback) {
  if (sessionMgr) NotificationService<Ref<PlxClientNotify>>::AddListener(subscriptionType, callback);
}

void SessionContext::UnSubscribe(const String& subscriptionType, const ServiceManager::PushListener& callback) {
  if (sessionMgr) NotificationService<Ref<PlxClientNotify>>::RemoveListener(subscriptionType, callback);
}

void SessionContext::ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxService::PlxRequest>& request,
                                 const PlxSession::CallResponseHandler& handler,
                                 const PlxSession::CallErrorHandler& errorHandler, const ViewContext& viewContext) {
  sessionMgr->ServiceCall(messageType, serviceClass, request, handler, errorHandler, viewContext);
}

void SessionContext::NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request) {
  sessionMgr->NotificationCall(serviceClass, request);
}

}  // namespace pelluna
