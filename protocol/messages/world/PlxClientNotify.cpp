/*
 * Stamps a push with the client service class and its message type, and on execution hands it to
 * the session's parent to be queued, so no listener runs inside Execute.
 */
#include "protocol/messages/world/PlxClientNotify.h"

#include "core/diagnostics/Failure.h"
#include "protocol/session/PlxSession.h"

namespace pelluna {

PlxClientNotify::PlxClientNotify(int messageType, Ref<PlxRequest> body) : PlxNotifyMsg(std::move(body)) {
  Header().svcClass = ServiceClass::Client;
  Header().msgType = messageType;
}

void PlxClientNotify::Execute(PlxSession& session) { session.Parent()->QueueNotify(this); }

// typeid on the object gives its most derived class, so each kind of push gets a channel of its
// own.
std::string PlxClientNotify::Channel() const { return ReadableTypeName(typeid(*this)); }

}  // namespace pelluna
