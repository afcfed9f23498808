/*
 * Numbers new requests and puts a request's header and body on the wire.
 */
#include "protocol/session/PlxRequestMessage.h"

#include "protocol/codec/Wire.h"

#include <atomic>

namespace pelluna {
namespace {

// Shared by the process and raised before use, so the first id is 1; being atomic, it gives
// threads different ids.
std::atomic<int> callCount = 0;

}  // namespace

PlxRequestMessage::PlxRequestMessage(ServiceClass serviceClass, int messageType, Ref<PlxService::PlxRequest> body,
                                     TimeSpan timeout, bool discardable)
    : PlxMessage(MessageHeader(++callCount)), body(std::move(body)), timeout(timeout) {
  Header().svcClass = serviceClass;
  Header().msgType = messageType;
  Header().SetDiscardable(discardable);
}

PlxRequestMessage::PlxRequestMessage(MessageHeader header, Ref<PlxService::PlxRequest> body)
    : PlxMessage(std::move(header)), body(std::move(body)) {}

void PlxRequestMessage::Fields(Wire& wire) {
  PlxMessage::Fields(wire);
  // An absent body replaces the empty one made for reading.
  if (!BodyFields(wire, body.Get())) body = nullptr;
}

}  // namespace pelluna
