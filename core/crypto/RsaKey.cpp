/*
 * Wraps RSA keys held as OpenSSL objects, which come from raw numbers, from PEM text or from
 * generation. The OpenSSL objects made here pass through Own, which throws on null and ties each
 * to its freeing function. Encrypt and Decrypt share one routine and hand it the matching pair of
 * library calls. Copies of an RsaKey share one key object, which no method here modifies.
 */
#include "core/crypto/RsaKey.h"

#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "core/crypto/CryptoError.h"

namespace pelluna {
namespace {

// OpenSSL reports a failed construction by returning null, so checking here lets callers use the
// result at once and leaves nothing to free when a later step throws.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
  CryptoError::Check(object != nullptr, "use the RSA key");
  return {object, free};
}

auto ToNumber(ByteView bytes) { return Own(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr), BN_free); }

Bytes Parameter(const EVP_PKEY* key, const char* name) {
  BIGNUM* found = nullptr;
  // OpenSSL allocates the number because `found` starts as null. The result needs no check here: a
  // failed call leaves null, which Own refuses.
  EVP_PKEY_get_bn_param(key, name, &found);
  const auto number = Own(found, BN_free);
  // This is the smallest size that holds the number, so the exponent 65537 gives the three bytes
  // 01 00 01.
  Bytes bytes(static_cast<size_t>(BN_num_bytes(number.get())));
  BN_bn2bin(number.get(), bytes.data());
  return bytes;
}

// `start` and `run` must belong to the same direction, because `start` prepares the context for
// the operation that `run` performs.
Bytes Transform(EVP_PKEY* key, ByteView input, decltype(EVP_PKEY_encrypt_init) start, decltype(EVP_PKEY_encrypt) run,
                const char* action) {
  const auto context = Own(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
  // An empty view may have a null pointer, so a real address is passed along with the length 0.
  const uint8_t nothing = 0;
  // Going in, this is the room in `output`; coming back, it is the number of bytes written. With a
  // 2048-bit key, a cipher text of 256 bytes that holds 5 bytes of plain text is cut to 5.
  auto size = static_cast<size_t>(EVP_PKEY_get_size(key));
  Bytes output(size);
  CryptoError::Check(
      start(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
          run(context.get(), output.data(), &size, input.empty() ? &nothing : input.data(), input.size()) > 0,
      action);
  output.resize(size);
  return output;
}

}  // namespace

// Takes ownership of the key. A null from generating or reading one throws here, so those
// factories need no check of their own.
RsaKey::RsaKey(EVP_PKEY* owned) : key(Own(owned, EVP_PKEY_free)) {}

RsaKey RsaKey::FromPublic(ByteView modulus, ByteView exponent) {
  const auto n = ToNumber(modulus);
  const auto e = ToNumber(exponent);
  const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  // An empty view becomes the number zero, so this test refuses missing numbers too.
  CryptoError::Check(!BN_is_zero(n.get()) && !BN_is_zero(e.get()) &&
                         OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) &&
                         OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()),
                     "read the RSA key");
  // The builder refers to the two numbers without copying them until this call, so they must stay
  // alive up to here.
  const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* made = nullptr;
  CryptoError::Check(EVP_PKEY_fromdata_init(context.get()) > 0 &&
                         EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, parameters.get()) > 0,
                     "read the RSA key");
  return RsaKey(made);
}

RsaKey RsaKey::Generate(int bits) { return RsaKey(EVP_RSA_gen(bits)); }

RsaKey RsaKey::FromPrivatePem(std::string_view pem) {
  // Reads the caller's text in place and by its length, so it needs no terminating zero.
  const auto source = Own(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  char noPassphrase[] = "";  // Without one the library would ask at the terminal.
  return RsaKey(PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, noPassphrase));
}

std::string RsaKey::ToPrivatePem() const {
  const auto sink = Own(BIO_new(BIO_s_mem()), BIO_free);
  // Without a cipher the PEM text holds the key unencrypted, which is the form that FromPrivatePem
  // reads back.
  CryptoError::Check(PEM_write_bio_PrivateKey(sink.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr),
                     "write the private key");
  char* text = nullptr;
  // The text belongs to the sink and has no terminating zero, so it is copied by its size before
  // the sink is freed.
  const long size = BIO_get_mem_data(sink.get(), &text);
  return std::string(text, static_cast<size_t>(size));
}

Bytes RsaKey::Modulus() const { return Parameter(key.get(), OSSL_PKEY_PARAM_RSA_N); }
Bytes RsaKey::Exponent() const { return Parameter(key.get(), OSSL_PKEY_PARAM_RSA_E); }
int RsaKey::BlockSize() const { return EVP_PKEY_get_size(key.get()); }

Bytes RsaKey::Encrypt(ByteView plain) const {
  return Transform(key.get(), plain, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, "encrypt");
}

Bytes RsaKey::Decrypt(ByteView cipher) const {
  return Transform(key.get(), cipher, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, "decrypt");
}

}  // namespace pelluna
