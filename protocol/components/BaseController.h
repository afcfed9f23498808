#pragma once

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"

namespace pelluna {

class ISessionRoot;
class PlxClientNotify;
class PlxOID;
class SessionContext;
class SessionManager;

/// The base of nearly every component of the game. It leads to the session root, which exists from login to logout.
class BaseController : public Component {
 public:
  /// None before there is a session root, and after it is destroyed.
  static Weak<SessionContext> GetSessionContext();
  static Weak<SessionManager> GetSession();
  static const Weak<ISessionRoot>& SessionRoot();
  static void SetSessionRoot(const Weak<ISessionRoot>& root);

  /// Listens to the pushes with this class name. Both do nothing without a session root.
  virtual void Subscribe(const String& subscriptionType, const CallbackDelegate<Ref<PlxClientNotify>>& callback);
  virtual void UnSubscribe(const String& subscriptionType, const CallbackDelegate<Ref<PlxClientNotify>>& callback);

  /// The server object that this component stands for, if any.
  PlxOID Id() const;
  void SetId(PlxOID value);

  virtual Weak<BaseController> ParentController() const { return parentController; }
  virtual void SetParentController(const Weak<BaseController>& value) { parentController = value; }

  bool IsGameObjectNull() const { return !Object(); }
  static bool IsGameObjectNull(const Weak<SceneObject>& object) { return !object; }

 private:
  // The id's packed form, so that components that never name an id need not see its class.
  int64_t controllerIdBits = 0;
  bool hasControllerId = false;
  Weak<BaseController> parentController;
};

}  // namespace pelluna
