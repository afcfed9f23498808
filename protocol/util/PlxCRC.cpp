#include "protocol/util/PlxCRC.h"

#include <zlib.h>

#include "core/diagnostics/Error.h"

namespace pelluna {

int32_t PlxCRC::Compute(int32_t crc, ByteView data) {
  if (data.empty()) return crc;  // zlib takes a null pointer as a wish to start again
  return static_cast<int32_t>(crc32_z(static_cast<uint32_t>(crc), data.data(), data.size()));
}

int32_t PlxCRC::Compute(int32_t crc, ByteView data, int off, int len) {
  if (off < 0 || off > std::ssize(data)) throw ArgumentError("off");
  if (len < 0 || len > std::ssize(data) - off) throw ArgumentError("len");
  return Compute(crc, data.subspan(off, len));
}

}  // namespace pelluna
