#pragma once

#include "core/diagnostics/Error.h"

namespace pelluna {

/// A key or a cipher text is unusable.
class CryptoError : public Error {
 public:
  using Error::Error;

  /// Throws "Cannot <action>", with the crypto library's reason, unless the call succeeded.
  static void Check(bool succeeded, const char* action);
};

}  // namespace pelluna
