#pragma once

#include <cstdint>

#include "core/data/Bytes.h"

namespace pelluna {

/// The CRC-32 of IEEE 802.3. Passing an earlier result as `crc` continues it over more bytes.
namespace PlxCRC {

int32_t Compute(int32_t crc, ByteView data);
int32_t Compute(int32_t crc, ByteView data, int off, int len);
inline int32_t Compute(ByteView data) { return Compute(0, data); }
inline int32_t Compute(ByteView data, int off, int len) { return Compute(0, data, off, len); }

}  // namespace PlxCRC

}  // namespace pelluna
