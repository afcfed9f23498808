/*
 * Holds the one session root that all components share, and forwards session lookups and push
 * subscriptions to it. The root is a file-level weak reference, so this code does not keep the
 * session alive. SetSessionRoot has to run first: until then the lookups return none and the
 * subscription calls have no effect. Apart from that shared state, each component stores its own
 * server id as a packed number and a flag, which SetId writes together and Id turns back into a
 * PlxOID.
 */
#include "protocol/components/BaseController.h"

#include "core/object/Resets.h"
#include "protocol/components/ISessionRoot.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {
namespace {

// One for the whole process, not one per component. As it is weak, it tests false once the root is
// destroyed, and the methods below rely on that instead of on an explicit logout call.
Weak<ISessionRoot> sessionRoot;
// Clears the static at shutdown, so that no reference to an old root is left in it afterwards.
const Reset kReset(Reset::OnShutdown, [] { sessionRoot = nullptr; });

}  // namespace

PELLUNA_COMPONENT(BaseController);

// Returns a reference to the shared variable itself, so a caller that keeps the reference sees
// later changes of root. Copy it to hold on to one particular root.
const Weak<ISessionRoot>& BaseController::SessionRoot() { return sessionRoot; }

void BaseController::SetSessionRoot(const Weak<ISessionRoot>& root) { sessionRoot = root; }

Weak<SessionContext> BaseController::GetSessionContext() { return sessionRoot ? sessionRoot->RootContext() : nullptr; }

Weak<SessionManager> BaseController::GetSession() { return sessionRoot ? sessionRoot->RootManager() : nullptr; }

// A subscription made without a root is dropped, not queued. A component that subscribes too early
// has to subscribe again once SetSessionRoot has run.
void BaseController::Subscribe(const String& subscriptionType, const CallbackDelegate<Ref<PlxClientNotify>>& callback) {
  if (sessionRoot) sessionRoot->Subscribe(subscriptionType, callback);
}

void BaseController::UnSubscribe(const String& subscriptionType,
                                 const CallbackDelegate<Ref<PlxClientNotify>>& callback) {
  if (sessionRoot) sessionRoot->UnSubscribe(subscriptionType, callback);
}

// The flag decides, not the number: without an id the result is a default PlxOID, whatever the
// packed bits are.
PlxOID BaseController::Id() const { return hasControllerId ? PlxOID(controllerIdBits) : PlxOID(); }

void BaseController::SetId(PlxOID value) {
  controllerIdBits = value.ToLong();
  // Taken from the id's own test for being set, so passing an empty PlxOID clears the component's
  // id and Id returns an empty one again.
  hasControllerId = static_cast<bool>(value);
}

}  // namespace pelluna
