/*
 * Converts bytes to and from Base64, hexadecimal and percent-encoded text. Base64 checks the text
 * itself before OpenSSL decodes it, and Url builds on the hexadecimal helpers. Base64 and Hex
 * refuse malformed text, whereas Url copies what it cannot decode.
 */
#include "core/data/Encoding.h"

#include <openssl/evp.h>

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "core/text/Text.h"

namespace pelluna {
namespace {

/// The byte that the first two characters spell, or -1.
int HexByte(std::string_view text) {
  // A lone last character counts as malformed, which is how Hex::Decode refuses an odd number of
  // digits.
  if (text.size() < 2) return -1;
  const int high = OPENSSL_hexchar2int(static_cast<unsigned char>(text[0]));
  const int low = OPENSSL_hexchar2int(static_cast<unsigned char>(text[1]));
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  // Each group of up to three bytes takes four characters, and EVP_EncodeBlock also writes a
  // terminating zero that it does not count: 4 bytes need 8 + 1.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(static_cast<size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
  return ToText(text);
}

Bytes Base64::Decode(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string compact(text);
  // White space must go first, as the length and the padding are judged on what remains.
  std::erase_if(compact, [](char c) { return Text::kWhiteSpace.find(c) != std::string_view::npos; });
  const size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
  // Nothing outside the alphabet may stand before the padding. "QQ==" passes: its first "=" is at
  // 2, which is not below 4 - 2. Without such a character the search gives npos, which passes too.
  if (compact.size() % 4 != 0 || compact.find_first_not_of(kAlphabet) < compact.size() - padding) {
    throw FormatError("The text is not Base64");
  }
  Bytes bytes(compact.size() / 4 * 3);
  if (!bytes.empty()) EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), static_cast<int>(compact.size()));
  // EVP_DecodeBlock turns padding into zero bytes, which are cut off here: "QQ==" decodes to 3
  // bytes, of which 1 stays.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Hex::Encode(ByteView bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const uint8_t byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return text;
}

std::string Hex::EncodeLower(ByteView bytes) { return Text::ToLower(Encode(bytes)); }

Bytes Hex::Decode(std::string_view text) {
  Bytes bytes;
  for (; !text.empty(); text.remove_prefix(2)) {
    const int byte = HexByte(text);
    if (byte < 0) throw FormatError("The text is not hexadecimal");
    bytes.push_back(static_cast<uint8_t>(byte));
  }
  return bytes;
}

std::string Url::Encode(std::string_view text) {
  std::string encoded;
  for (const uint8_t byte : AsBytes(text)) {
    // The test against 0x80 keeps the bytes of longer UTF-8 characters out of the letter check, so
    // "é" becomes "%C3%A9".
    if ((byte < 0x80 && Text::IsLetterOrDigit(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
      encoded += static_cast<char>(byte);
    } else {
      encoded += '%' + Hex::Encode({&byte, 1});
    }
  }
  return encoded;
}

std::string Url::Decode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    // A valid escape uses up three characters and anything else one, so "%41%" gives "A%".
    const int byte = text[0] == '%' ? HexByte(text.substr(1)) : -1;
    decoded += byte < 0 ? text[0] : static_cast<char>(byte);
    text.remove_prefix(byte < 0 ? 1 : 3);
  }
  return decoded;
}

// The plus signs are replaced before decoding, so that "%2B" still gives a plus.
std::string Url::DecodeQuery(std::string_view text) { return Decode(Text::Replace(text, "+", " ")); }

}  // namespace pelluna
