#pragma once

#include "core/text/String.h"

namespace pelluna {

/// Named secrets in the desktop's keyring. Without a keyring, and outside the desktop profile, they last only until the
/// program ends: a secret is never written to a file. A call waits while the keyring asks to be unlocked.
class CredentialStore {
 public:
  /// None when there is no such entry.
  static String Get(const String& name);
  /// Returns whether the secret will be there in the next run.
  static bool Set(const String& name, const String& secret);
  static void Delete(const String& name);
};

}  // namespace pelluna
