/*
 * Reads and writes one user name and password in the device's credential store, and works out from
 * them which kind of login to start with.
 */
#include "client/account/login/RememberedLogin.h"

#include "client/session/SessionContext.h"
#include "core/text/Pattern.h"
#include "engine/platform/CredentialStore.h"

namespace pelluna::RememberedLogin {
namespace {

constexpr const char* kUserName = "username";
constexpr const char* kPassword = "password";

bool IsGuid(const String& text) {
  // Accepts 32 bare hex digits or the hyphenated 8-4-4-4-12 form, the latter also in braces or
  // parentheses. (?1) reuses the hyphenated group; surrounding blanks and letter case do not
  // matter.
  static const Pattern kGuid(
      R"(^\s*(?:[0-9a-f]{32}|([0-9a-f]{8}(?:-[0-9a-f]{4}){3}-[0-9a-f]{12})|\{(?1)\}|\((?1)\))\s*$)",
      Pattern::Case::Ignore);
  return kGuid.IsMatch(text);
}

}  // namespace

String UserName() { return CredentialStore::Get(kUserName).Str(); }

String Password() { return CredentialStore::Get(kPassword).Str(); }

void Remember(const String& userName, const String& password) {
  CredentialStore::Set(kUserName, userName);
  CredentialStore::Set(kPassword, password);
}

void Forget() {
  CredentialStore::Delete(kUserName);
  CredentialStore::Delete(kPassword);
}

int LoginType() {
  const String userName = UserName();
  // Both must be empty for the default. A password stored without a name counts as a traditional
  // login.
  if (userName.IsEmpty() && Password().IsEmpty()) return SessionContext::cDefaultLogin;
  return IsGuid(userName) ? SessionContext::cLoginWithPrefsUUID : SessionContext::cLoginWithPrefsTraditional;
}

}  // namespace pelluna::RememberedLogin
