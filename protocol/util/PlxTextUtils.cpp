/*
 * Converts text to bytes and back, and encrypts short texts with one key shared by the whole
 * process. Configure must come before GetBytes, GetString or GetConnectionProof, which all reach
 * the key through UseKey. That first use is also what lets Set replace the key.
 */
#include "protocol/util/PlxTextUtils.h"

#include <optional>

#include "core/crypto/RsaKey.h"
#include "core/data/Encoding.h"
#include "core/diagnostics/Error.h"
#include "core/object/Resets.h"
#include "core/text/Utf8.h"
#include "core/time/Clock.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {
namespace {

struct ServerKey {
  RsaKey rsa;
  int64_t id;
};

std::optional<ServerKey> serverKey;
bool keyWasUsed = false;

const Reset kReset(Reset::OnShutdown, [] {
  serverKey.reset();
  keyWasUsed = false;
});

const ServerKey& UseKey() {
  if (!serverKey) throw InvalidOperationError("No public key of the servers is configured");
  keyWasUsed = true;
  return *serverKey;
}

}  // namespace

Bytes PlxTextUtils::ToAsciiBytes(std::string_view text) {
  Bytes bytes;
  for (const char16_t unit : Utf8::ToUtf16(text)) bytes.push_back(unit < 0x80 ? static_cast<uint8_t>(unit) : '?');
  return bytes;
}

// The detour through FromUtf8Bytes replaces invalid sequences before the bytes go out.
Bytes PlxTextUtils::ToUtf8Bytes(std::string_view text) { return ToBytes(FromUtf8Bytes(AsBytes(text))); }

std::string PlxTextUtils::FromUtf8Bytes(ByteView bytes) {
  const std::string_view text = AsText(bytes);
  return Utf8::IsValid(text) ? std::string(text) : Utf8::Encode(Utf8::Decode(text));
}

Bytes PlxTextUtils::ConvertToBigEndian(uint32_t value) {
  return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

void PlxTextUtils::Configure(std::string_view modulus, std::string_view exponent, int64_t keyId) {
  // The new key is complete before the assignment, so a failed decoding leaves the old one in
  // place.
  serverKey = ServerKey{RsaKey::FromPublic(Base64::Decode(modulus), Base64::Decode(exponent)), keyId};
}

void PlxTextUtils::Set(std::string_view modulus, std::string_view exponent, PlxOID keyId) {
  // Configure does not clear the flag, so later replacements stay allowed until shutdown.
  if (keyWasUsed) Configure(modulus, exponent, keyId.ToLong());
}

Bytes PlxTextUtils::GetBytes(std::string_view text) { return UseKey().rsa.Encrypt(ToAsciiBytes(text)); }

std::string PlxTextUtils::GetString(std::string_view text) { return Hex::Encode(GetBytes(text)); }

std::string PlxTextUtils::GetConnectionProof() {
  // The zero padding matters: the sandbox accepts a proof only when it decrypts to exactly sixteen
  // digits.
  return fmt::format("?key={}&value={}", UseKey().id, GetString(fmt::format("{:016X}", Clock::UtcNow().Ticks())));
}

}  // namespace pelluna
