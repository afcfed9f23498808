#pragma once

#include <cstddef>

#include "core/data/Bytes.h"

namespace pelluna::GZip {

inline constexpr size_t kDefaultSizeLimit = 256 << 20;

/// The same input always gives the same bytes.
Bytes Compress(ByteView bytes);
/// Throws FormatError when the data is damaged, cut short or would grow beyond `sizeLimit`.
Bytes Decompress(ByteView compressed, size_t sizeLimit = kDefaultSizeLimit);

}  // namespace pelluna::GZip
