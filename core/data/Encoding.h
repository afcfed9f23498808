#pragma once

#include <string>
#include <string_view>

#include "core/data/Bytes.h"

// Bytes as text. Decoding throws FormatError on malformed input.

namespace pelluna::Base64 {

std::string Encode(ByteView bytes);
/// Needs the padding and skips white space.
Bytes Decode(std::string_view text);

}  // namespace pelluna::Base64

namespace pelluna::Hex {

/// Upper case, without separators.
std::string Encode(ByteView bytes);
std::string EncodeLower(ByteView bytes);
Bytes Decode(std::string_view text);

}  // namespace pelluna::Hex

namespace pelluna::Url {

/// Percent-encodes all but letters, digits and "-._~".
std::string Encode(std::string_view text);
/// A stray "%" stays as it is.
std::string Decode(std::string_view text);
/// Like Decode, and "+" is a space.
std::string DecodeQuery(std::string_view text);

}  // namespace pelluna::Url
