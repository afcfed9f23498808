/*
 * Turns a failed OpenSSL call into an exception with the oldest queued reason, then empties the
 * queue so that a later failure does not report this one.
 */
#include "core/crypto/CryptoError.h"

#include <openssl/err.h>

namespace pelluna {

void CryptoError::Check(bool succeeded, const char* action) {
  if (succeeded) return;
  const char* reason = ERR_reason_error_string(ERR_peek_error());
  ERR_clear_error();
  throw CryptoError("Cannot {}: {}", action, reason ? reason : "invalid input");
}

}  // namespace pelluna
