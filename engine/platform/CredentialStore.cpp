/*
 * Keeps secrets in the desktop keyring through libsecret, with a map in memory in front of it. Set
 * and Delete write to the map first and then try the keyring; Get asks the keyring only for names
 * that the map does not hold. A failing keyring therefore never hides what this run has changed.
 */
#include "engine/platform/CredentialStore.h"

#include <libsecret/secret.h>

#include "core/collections/OrderedMap.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "engine/platform/Profile.h"

namespace pelluna {
namespace {

constexpr const char* kEntry = "entry";
const SecretSchema kSchema = {"pelluna.Credential", SECRET_SCHEMA_NONE, {{kEntry, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// What was set or deleted (none) in this run.
OrderedMap<String, String> inMemory;
bool warned = false;

const Reset kForget(Reset::OnShutdown, [] {
  inMemory.Clear();
  warned = false;
});

/// Returns whether the keyring did it.
template <class Call>
bool WithKeyring(Call call) {
  if (!Profile::IsDesktop()) return false;
  GError* error = nullptr;
  call(&error);
  if (!error) return true;
  // The exchange sets the flag as it reads it, so only the first failure of a run is logged.
  if (!std::exchange(warned, true)) Log::Warning("No keyring, so passwords are not remembered: {}", error->message);
  g_error_free(error);
  return false;
}

}  // namespace

String CredentialStore::Get(const String& name) {
  // An entry can hold none, which means deleted, and is returned as it is without asking the
  // keyring.
  if (const String* known = inMemory.Find(name)) return *known;
  String secret;
  WithKeyring([&](GError** error) {
    char* const found = secret_password_lookup_sync(&kSchema, nullptr, error, kEntry, name.CStr(), nullptr);
    secret = found;
    secret_password_free(found);
  });
  return secret;
}

bool CredentialStore::Set(const String& name, const String& secret) {
  inMemory.Set(name, secret.Str());
  return WithKeyring([&](GError** error) {
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Pelluna " + name).CStr(), secret.CStr(), nullptr,
                               error, kEntry, name.CStr(), nullptr);
  });
}

void CredentialStore::Delete(const String& name) {
  // Erasing the entry instead would let Get find the old secret again if the keyring fails to
  // clear it.
  inMemory.Set(name, nullptr);
  WithKeyring(
      [&](GError** error) { secret_password_clear_sync(&kSchema, nullptr, error, kEntry, name.CStr(), nullptr); });
}

}  // namespace pelluna
