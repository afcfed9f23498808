#pragma once

#include <typeindex>

#include "client/session/PellunaEvent.h"
#include "client/session/ServiceManager.h"
#include "core/collections/OrderedMap.h"
#include "protocol/components/BaseController.h"
#include "protocol/components/ISessionRoot.h"

namespace pelluna {

/// The root of a signed-in client, on an object that survives scene loads. It owns the session manager and is the
/// registry of the session's services and events.
class SessionContext : public BaseController, public ISessionRoot {
 public:
  const Weak<SessionManager>& SessionMgr() const { return sessionMgr; }

  /// The service of that class, made on the first call.
  template <class T>
  Ref<T> AddService() {
    return Obtain<T>(singletonComponents, std::type_index(typeid(T)));
  }
  /// The same for the service of one object.
  template <class T>
  Ref<T> AddService(PlxOID id) {
    return Obtain<T>(instanceComponents, id);
  }
  /// None when it has not been added.
  template <class T>
  Ref<T> GetService() const {
    return singletonComponents.Get(typeid(T)).template As<T>();
  }
  template <class T>
  Ref<T> GetService(PlxOID id) const {
    return instanceComponents.Get(id).template As<T>();
  }
  bool RemoveService(PlxOID id) { return instanceComponents.Remove(id); }

  /// The event of that class, made on the first call.
  template <class T>
  Ref<T> GetEvent() {
    return Obtain<T>(singletonEvents, std::type_index(typeid(T)));
  }
  template <class T>
  bool RemoveEvent() {
    return singletonEvents.Remove(typeid(T));
  }

  /// Releases every service and event and, unless a newer root has taken over, every listener of the bus.
  void Cleanup();

  void Subscribe(const String& subscriptionType, const ServiceManager::PushListener& callback) override;
  void UnSubscribe(const String& subscriptionType, const ServiceManager::PushListener& callback) override;
  Weak<SessionContext> RootContext() override { return this; }
  Weak<SessionManager> RootManager() override { return sessionMgr; }
  void ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxService::PlxRequest>& request,
                   const PlxSession::CallResponseHandler& handler, const PlxSession::CallErrorHandler& errorHandler,
                   const ViewContext& viewContext) override;
  void NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request) override;

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  template <class T, class Registry, class Key>
  static Ref<T> Obtain(Registry& registry, const Key& key) {
    if (!registry.Contains(key)) registry.Set(key, New<T>());
    return registry.At(key).template As<T>();
  }

  bool IsReplaced() const;

  Weak<SessionManager> sessionMgr;
  OrderedMap<std::type_index, Ref<ServiceManager>> singletonComponents;
  OrderedMap<PlxOID, Ref<ServiceManager>> instanceComponents;
  OrderedMap<std::type_index, Ref<PellunaEvent>> singletonEvents;
};

}  // namespace pelluna
