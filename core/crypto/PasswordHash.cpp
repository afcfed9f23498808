/*
 * Creates and checks password hashes as text that carries its own parameters. Checking takes the
 * salt and the iteration count from the stored text, builds the whole text anew from the given
 * password and compares the two. Hashes made with another count therefore still verify.
 */
#include "core/crypto/PasswordHash.h"

#include "core/crypto/Hash.h"
#include "core/crypto/SecureRandom.h"
#include "core/data/Encoding.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna::PasswordHash {
namespace {

constexpr size_t kSaltSize = 16;
constexpr size_t kHashSize = 32;

// The salt enters the derivation as its Base64 characters, not as decoded bytes; changing that
// would invalidate stored hashes.
std::string Hashed(std::string_view password, std::string_view salt, int iterations) {
  const Bytes hash = Hash::Pbkdf2(Hash::Algorithm::Sha256, password, AsBytes(salt), iterations, kHashSize);
  return fmt::format("pbkdf2-sha256${}${}${}", iterations, salt, Base64::Encode(hash));
}

}  // namespace

std::string Create(std::string_view password, int iterations) {
  return Hashed(password, Base64::Encode(SecureRandom::NextBytes(kSaltSize)), iterations);
}

bool Verify(std::string_view password, std::string_view stored) {
  const List<String> parts = Text::Split(stored, '$');
  // A wrong number of parts or an unreadable count becomes 0, which is refused before any
  // derivation. A different prefix fails in the comparison.
  const int iterations = parts.Count() == 4 ? Parse::TryInt(parts[1]).value_or(0) : 0;
  return iterations > 0 && Hash::ConstantTimeEquals(AsBytes(Hashed(password, parts[2], iterations)), AsBytes(stored));
}

}  // namespace pelluna::PasswordHash
