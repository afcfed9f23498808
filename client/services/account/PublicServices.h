#pragma once

#include <optional>

#include "client/session/ServiceManager.h"
#include "client/session/settings/LoadingScreenSettings.h"
#include "protocol/messages/commands/account/PlxUpdateNameSvc.h"

namespace pelluna {

class PlxOID;
class PlxParentAccount;
class PlxPlayerAccount;
struct PlxSiteFrame;

/// What may be asked before anyone is signed in, and the account calls around signing in.
class PublicServices : public ServiceManager {
 public:
  /// The site frame that carries the loading screen's tips.
  static constexpr int kDidYouKnowSettings = 3;

  /// The version that the server expects of this platform's client, else of any client.
  Promise<String> GetClientVersion();
  /// Also tells the session manager where assets are delivered.
  Promise<Ref<PlxSiteFrame>> GetSiteFrame(int ordinal);
  void InitLoadingScreenTips(Ref<LoadingScreenSettings> settings) { loadingScreenSettings = settings; }
  /// A built-in tip while the settings have none.
  String GetLoadingTip() const;

  /// Yields the new player's id.
  Promise<PlxOID> RegisterPlayer(String userName, String password, String email, String worldName, String channel,
                                 std::optional<DateTime> birthDate);
  Promise<> CheckUserName(String userName, String password);
  Promise<> ChangePassword(String userName, String oldPassword, String newPassword);
  /// Moves the account with that recovery key to this device, and yields its user name.
  Promise<String> GetUserName(String recoveryKey);

  Promise<Ref<PlxUpdateNameSvc::PlxResponse>> UpdatePlayerName(const String& worldName, const String& greeting);
  Promise<List<String>> GetRandomNames(int count, String type);
  /// Yields the name as the server's filter leaves it.
  Promise<String> ValidateUserName(String name);
  Promise<List<String>> SuggestUserName(String name);

  Promise<Ref<PlxParentAccount>> RegisterParent(String userName, String password, String email, String firstName,
                                                String lastName, String country, String phoneNumber);
  Promise<Ref<PlxParentAccount>> LoginParent(String userName, String password, String validationKey);
  Promise<Ref<PlxParentAccount>> RecoverParentCredentials(String userName, String email);
  /// The account carries its password in `kraUserId`. Yields whether the server has deleted it.
  Promise<bool> DeletePlayerAccount(Ref<PlxPlayerAccount> account);

  /// Leaves the visitors setting as it is.
  Promise<> SetPlayerFindable(bool isFindable);
  Promise<> LockHome(bool locked, bool evict);
  void GetLangLocale();

 private:
  Ref<LoadingScreenSettings> loadingScreenSettings;
};

}  // namespace pelluna
