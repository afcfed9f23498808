#pragma once

#include "client/session/Language.h"
#include "client/session/ServiceManager.h"
#include "core/object/Event.h"
#include "core/time/DateTime.h"

namespace pelluna {

class PlxPlayer;
class PlxPlayerInfoTO;

/// Signs the player in and out, keeps the session alive, and finishes new accounts.
class AuthenticationServices : public ServiceManager {
 public:
  /// What OnLoginFailed carries for a failure that is no refusal of the name or password, such as a lost connection or
  /// a template of the player's that cannot be loaded.
  static constexpr int kNoCode = -1;

  int sitePin = 9362;
  /// The player's active pet and profile picture have their templates by then.
  Event<Ref<PlxPlayer>> OnLoginSucceeded;
  /// With the application code.
  Event<int> OnLoginFailed;

  static constexpr PlxOID LanguageID() { return kLanguageId; }
  bool IsLoggingOut() const { return loggingOut; }

  /// Raises one of the two events, and settles accordingly.
  Promise<Ref<PlxPlayer>> Login(const String& userName, const String& password, const String& revision);
  /// Closes both sessions and resolves, whatever the server says.
  Promise<> Logout();
  /// Yields the server's time. A refusal is left to the caller, also that of an expired session.
  Promise<DateTime> Heartbeat(int64_t inactiveSeconds, int clicks);

  Promise<> CompleteTutorial();
  // Both yield the player's new information, which the session manager has by then.
  Promise<Ref<PlxPlayerInfoTO>> FinalizeRegisterPlayer(String oldUserName, String newUserName, String oldPassword,
                                                       String newPassword, String worldName, String nickname);
  Promise<Ref<PlxPlayerInfoTO>> SetWorldName(String worldName);

 private:
  Promise<Ref<PlxPlayer>> SignIn(String userName, String password, String revision);
  void RefuseLogin(Ref<PlxSession> session, Ref<PlxErrorMessage> error, Ref<PlxRequestMessage> request,
                   ViewContext context);

  bool loggingOut = false;
  /// Whether the refusal that ends the current login has been raised already.
  bool refusalTold = false;
};

}  // namespace pelluna
