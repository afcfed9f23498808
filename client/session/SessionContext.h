#pragma once

#include <typeindex>

#include "client/session/PellunaEvent.h"
#include "client/session/ServiceManager.h"
#include "client/session/configuration/Server.h"
#include "core/collections/OrderedMap.h"
#include "protocol/components/BaseController.h"
#include "protocol/components/ISessionRoot.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The root of a signed-in client, on an object that survives scene loads. It owns the session manager and is the
/// registry of the session's services and events. It sends the heartbeat, and tells the components of its object about
/// the connection with the messages "ConnectionLost", "ConnectionRestored", "SystemMessage" (the session has ended),
/// "ProcessInactivityTimeout" and "Logout".
class SessionContext : public BaseController, public ISessionRoot {
 public:
  // Values of loginType.
  static constexpr int cDefaultLogin = 0;
  static constexpr int cLoginWithPrefsUUID = 1;
  static constexpr int cLoginWithPrefsTraditional = 2;
  static constexpr int cLoginWithSSOCredentials = 3;
  static constexpr int cLoginWithPrefsUUIDNotFinalized = 4;
  static constexpr int cLoginWithPrefsTraditionalNotFinalized = 5;

  int loginType = cDefaultLogin;
  int internalRevision = 0;
  // Single sign-on credentials, kept until the account is finalised. Never stored.
  String ssoUsername;
  String ssoPassword;

  bool systemIsBlockingClicks = false;  ///< A system screen swallows clicks on the world.
  bool otherPeopleDisplayOn = true;
  bool isPlayingGroupGame = false;

  /// Raised with the new value of IsDockHidden.
  Event<bool> OnDockDisplayChanged;
  bool IsDockHidden() const { return isDockHidden; }
  void SetIsDockHidden(bool hidden);

  const Weak<SessionManager>& SessionMgr() const { return sessionMgr; }

  /// Installs the server's key and connects. Resolves when the connection is open, and is rejected when the session
  /// gives up, which the messages above report as well.
  Promise<Weak<SessionManager>> ConnectToUserServer(Ref<Server> server);
  const Ref<Server>& ConnectionInfo() const { return connectionInfo; }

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
  void ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxServiceRequest>& request,
                   const SessionResponseHandler& handler, const SessionErrorHandler& errorHandler,
                   const ViewContext& viewContext) override;
  void NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request) override;

  void OnCreate() override;
  void Update() override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  template <class T, class Registry, class Key>
  static Ref<T> Obtain(Registry& registry, const Key& key) {
    if (!registry.Contains(key)) registry.Set(key, New<T>());
    return registry.At(key).template As<T>();
  }

  bool IsReplaced() const;
  void OnUserServerConnectionLost(Ref<PlxSession> session);
  void SendHeartbeat();
  void OnHeartbeatRefused(const Reason& reason);
  void OnInactive();

  Ref<Server> connectionInfo;
  bool isDockHidden = false;

  // In unscaled seconds.
  float lastRefresh = 0;
  float lastInputActivity = 0;
  std::optional<float> inactivityQuestionTime;  ///< Set while the question is unanswered.
  int clicks = 0;                               ///< Frames with input since the last heartbeat's answer.
  int lastFrameCounted = -1;                    ///< The last of them, by Time::FrameCount.

  Weak<SessionManager> sessionMgr;
  OrderedMap<std::type_index, Ref<ServiceManager>> singletonComponents;
  OrderedMap<PlxOID, Ref<ServiceManager>> instanceComponents;
  OrderedMap<std::type_index, Ref<PellunaEvent>> singletonEvents;
};

}  // namespace pelluna
