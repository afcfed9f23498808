#include "sandbox/store/Records.h"

#include "protocol/codec/BitInput.h"
#include "protocol/codec/BitOutput.h"

namespace pelluna::sandbox {

// Written as a server writes and read as a client reads, which is the pairing in which every wire form survives.

Bytes Encode(PlxTransportObject& record) {
  BitOutput output(WireSide::Server);
  output.Record(record);
  Bytes bytes;
  output.CommitTo(bytes);
  return bytes;
}

void Decode(ByteView bytes, PlxTransportObject& record) { BitInput(bytes).Record(record); }

}  // namespace pelluna::sandbox
