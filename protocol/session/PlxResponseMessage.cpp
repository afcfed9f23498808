/*
 * Reads an answer on either side but refuses to write one on a client's wire.
 */
#include "protocol/session/PlxResponseMessage.h"

#include "protocol/codec/PlxCommsException.h"
#include "protocol/codec/Wire.h"

namespace pelluna {

void PlxResponseMessage::Fields(Wire& wire) {
  // Checked before the header, so a refused answer leaves no bytes behind.
  if (!wire.IsReading() && wire.Side() == WireSide::Client) throw CommsError("Responses do not support serialization");
  PlxMessage::Fields(wire);
  if (!BodyFields(wire, body.Get())) body = nullptr;
}

std::string PlxResponseMessage::ToString() const {
  return fmt::format("ResponseMessage(Body={})", body ? body->ToString() : "");
}

}  // namespace pelluna
