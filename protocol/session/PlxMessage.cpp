/*
 * Gives every message its optional header and the shared way of writing or reading a body behind a
 * presence mark.
 */
#include "protocol/session/PlxMessage.h"

#include <utility>

#include "protocol/codec/PlxCommsException.h"
#include "protocol/codec/Wire.h"

namespace pelluna {

const MessageHeader& PlxMessage::Header() const {
  if (!header) throw InvalidOperationError("The message has no header");
  return *header;
}

// The cast is sound because this overload runs only on a message that is not const.
MessageHeader& PlxMessage::Header() { return const_cast<MessageHeader&>(std::as_const(*this).Header()); }

void PlxMessage::Fields(Wire& wire) {
  if (wire.IsReading() && header) return;
  if (!wire.Present(HasHeader())) return;
  if (!header) header.emplace();
  header->Fields(wire);
}

bool PlxMessage::BodyFields(Wire& wire, PlxTransportObject* body) {
  // Reading fills an object that the caller has made; it creates none.
  if (wire.IsReading() && !body) throw CommsError("A message needs an empty body to be read into");
  if (!wire.Present(body != nullptr)) return false;
  wire.Record(*body);
  return true;
}

}  // namespace pelluna
