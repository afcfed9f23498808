/*
 * Checks hashing, AES, RSA and password storage. Hashes and AES are compared with published
 * results, while RSA and password hashes contain random parts and can only be checked by a round
 * trip. Wrong keys and damaged keys must end in CryptoError, but a damaged stored password simply
 * does not match.
 */
#include <gtest/gtest.h>

#include "core/crypto/Aes.h"
#include "core/crypto/CryptoError.h"
#include "core/crypto/Hash.h"
#include "core/crypto/PasswordHash.h"
#include "core/crypto/RsaKey.h"
#include "core/data/Encoding.h"

namespace pelluna {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Hex::EncodeLower(Hash::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(Hex::EncodeLower(Hash::Sha256({})).starts_with("e3b0c44298fc1c149afbf4c8996fb924"));
  EXPECT_EQ(Hex::EncodeLower(Hash::Pbkdf2(Hash::Algorithm::Sha1, "password", AsBytes("salt"), 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");

  const Bytes key = Hex::Decode("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = Hex::Decode("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = Hex::Decode("6bc1bee22e409f96e93d7e117393172a");
  const Bytes cipher = Aes::Encrypt(plain, key, iv);
  // Only the first block is compared, because padding makes the cipher text longer than the 16
  // bytes of input.
  EXPECT_TRUE(Hex::EncodeLower(cipher).starts_with("7649abac8119b246cee98e9b12e9197d"));
  EXPECT_EQ(Aes::Decrypt(cipher, key, iv), plain);
  EXPECT_THROW(Aes::Decrypt(cipher, iv, iv), CryptoError);
}

TEST(RsaKey, ThePublicHalfEncryptsForThePair) {
  const RsaKey pair = RsaKey::FromPrivatePem(RsaKey::Generate(512).ToPrivatePem());
  Bytes modulus = pair.Modulus();
  // Key formats often put a zero byte before the modulus to keep it positive; it must not count
  // towards the key size.
  modulus.insert(modulus.begin(), 0);
  const RsaKey key = RsaKey::FromPublic(modulus, Bytes{1, 0, 1});
  // A 512-bit key has 64-byte blocks, and the padding takes at least 11 bytes, which leaves 53.
  // Hence 53 bytes pass and 54 fail below.
  for (const Bytes& plain : {Bytes(), Bytes(53, 'x')}) {
    const Bytes cipher = key.Encrypt(plain);
    EXPECT_EQ(cipher.size(), 64u);
    // The padding is random, so equal input gives different cipher text.
    EXPECT_NE(cipher, key.Encrypt(plain));
    EXPECT_EQ(pair.Decrypt(cipher), plain);
    EXPECT_THROW(key.Decrypt(cipher), CryptoError);
  }
  EXPECT_THROW(key.Encrypt(Bytes(54)), CryptoError);
  EXPECT_THROW(RsaKey::FromPublic({}, {}), CryptoError);
  EXPECT_THROW(RsaKey::FromPrivatePem("nonsense"), CryptoError);
}

TEST(PasswordHash, IsSaltedAndAcceptsOnlyItsPassword) {
  const std::string stored = PasswordHash::Create("kitten", 10);
  // Each hash has its own salt, so stored values cannot be compared with each other; Verify is
  // needed.
  EXPECT_NE(stored, PasswordHash::Create("kitten", 10));
  EXPECT_TRUE(PasswordHash::Verify("kitten", stored));
  EXPECT_FALSE(PasswordHash::Verify("Kitten", stored));
  // Empty text, missing parts, empty parts and a zero in the second part all give false rather
  // than an exception.
  for (const char* bad : {"", "kitten", "pbkdf2-sha256$1$$", "pbkdf2-sha256$0$a$b"}) {
    EXPECT_FALSE(PasswordHash::Verify("kitten", bad)) << bad;
  }
}

}  // namespace
}  // namespace pelluna
