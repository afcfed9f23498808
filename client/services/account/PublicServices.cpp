/*
 * Turns account calls into server requests and mostly hands back just the field of the answer that
 * the caller needs. User names, passwords and email addresses are wrapped by Protect on the way
 * out, while name checks and the player's world name and greeting go as plain text. Two methods
 * reach beyond their own request: GetSiteFrame stores the asset address in the session manager,
 * and SetPlayerFindable reads the signed-in player. Loading tips need no request, since they come
 * from settings given earlier or from a built-in list.
 */
#include "client/services/account/PublicServices.h"

#include "client/session/DevicePassword.h"
#include "client/session/Language.h"
#include "client/session/SessionManager.h"
#include "core/math/Random.h"
#include "engine/platform/Device.h"
#include "protocol/messages/commands/account/PlxChangePasswordSvc.h"
#include "protocol/messages/commands/account/PlxCheckUsernameSvc.h"
#include "protocol/messages/commands/account/PlxRecoverUserSvc.h"
#include "protocol/messages/commands/account/PlxRegisterPlayerSvc.h"
#include "protocol/messages/commands/account/PlxSuggestNamesSvc.h"
#include "protocol/messages/commands/account/PlxUpdateNameSvc.h"
#include "protocol/messages/commands/account/PlxValidateNameSvc.h"
#include "protocol/messages/commands/friends/PlxSetPlayerFindableSvc.h"
#include "protocol/messages/commands/inventory/PlxLockHomeSvc.h"
#include "protocol/messages/commands/parents/PlxDeleteParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxLoginParentSvc.h"
#include "protocol/messages/commands/parents/PlxRecoverParentCredentialsSvc.h"
#include "protocol/messages/commands/parents/PlxRegisterParentSvc.h"
#include "protocol/messages/queries/players/PlxGetRandomNamesSvc.h"
#include "protocol/messages/queries/reference/PlxGetClientVersionInfoSvc.h"
#include "protocol/messages/queries/reference/PlxGetLangLocaleSvc.h"
#include "protocol/messages/queries/reference/PlxGetSiteFrameSvc.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerAccount.h"

namespace pelluna {
namespace {

// A pointer to the creating function, which keeps the calls below short. It compiles only while
// Create has a single overload.
constexpr auto Protect = PlxEncryptedString::Create;

// Must never be empty, because GetLoadingTip picks an entry without checking.
List<String> BuiltInTips() {
  return {
      "Did you know? You can buy Tokens from the Arcade Shop for extra plays!",
      "Did you know? You can invite your friends anywhere in Pelluna World! They'll appear right beside you!",
      "Did you know? You can take your pet vehicles into Vizedurez to drive around!",
      "Did you know? Baby pets can grow into kids... then become full grown!",
      "Did you know? Purchased pets have 3 Kindles that can be used to make baby pets!",
  };
}

}  // namespace

Promise<String> PublicServices::GetClientVersion() {
  // The platform's own entry is tried first. Its failure is expected and leads to the general
  // entry below, so the quiet form of the call is used.
  const auto forPlatform = CallQuietly<PlxGetClientVersionInfoSvc>("PellunaNext." + Device::PlatformName());
  if (co_await forPlatform.Succeeds()) co_return forPlatform.Value()->clientVersionInfo;
  co_return (co_await Call<PlxGetClientVersionInfoSvc>(String("PellunaNext")))->clientVersionInfo;
}

Promise<Ref<PlxSiteFrame>> PublicServices::GetSiteFrame(int ordinal) {
  const auto request = New<PlxGetSiteFrameSvc::PlxRequest>();
  request->typeValue = ordinal;
  request->langlocalePairID = kLanguageId;
  const auto answer = co_await Call<PlxGetSiteFrameSvc>(request);
  // Stored before the frame is returned, so a caller that has awaited the frame can already rely
  // on the asset address.
  GetSession()->SetAssetDeliveryURL(answer->assetDeliveryURL);
  co_return answer->siteFrame;
}

String PublicServices::GetLoadingTip() const {
  // Settings that were never given and settings with no comments both lead to the built-in tips.
  // The list drawn from therefore has at least one entry; with the five built-in tips the index
  // runs from 0 to 4.
  const bool hasTips = loadingScreenSettings && !loadingScreenSettings->comments.IsEmpty();
  const List<String> tips = hasTips ? loadingScreenSettings->comments : BuiltInTips();
  return tips[Random::Shared().Next(tips.Count())];
}

// The texts are taken by value, as in the other coroutines here, because the parameters must
// outlive the suspension at co_await. A reference could dangle by then.
Promise<PlxOID> PublicServices::RegisterPlayer(String userName, String password, String email, String worldName,
                                               String channel, std::optional<DateTime> birthDate) {
  const auto request = New<PlxRegisterPlayerSvc::PlxRequest>();
  request->username = Protect(userName);
  request->password = Protect(password);
  request->parentEmailAddress = Protect(email);
  request->worldname = Protect(worldName);
  request->rvl = Protect(channel);
  // Gender and chat permission are fixed here and cannot be chosen by the caller. A birth date
  // that was not given is passed on as absent.
  request->gender = Protect("U");
  request->birthDate = birthDate;
  request->chatAllowed = true;
  request->languageLocalePairID = kLanguageId;
  co_return (co_await Call<PlxRegisterPlayerSvc>(request))->playerId;
}

// The content of the answer is dropped, so the caller learns the outcome only from how the promise
// ends.
Promise<> PublicServices::CheckUserName(String userName, String password) {
  co_await Call<PlxCheckUsernameSvc>(Protect(userName), Protect(password));
}

Promise<> PublicServices::ChangePassword(String userName, String oldPassword, String newPassword) {
  co_await Call<PlxChangePasswordSvc>(Protect(userName), Protect(oldPassword), Protect(newPassword), kLanguageId);
}

// This device's password goes along with the recovery key, so the caller supplies nothing but the
// key.
Promise<String> PublicServices::GetUserName(String recoveryKey) {
  co_return (co_await Call<PlxRecoverUserSvc>(Protect(recoveryKey), Protect(DevicePassword()), kLanguageId))->loginID;
}

// Not a coroutine: it returns the promise of the call itself, with the whole answer. Adding a
// co_await here would mean taking both texts by value.
Promise<Ref<PlxUpdateNameSvc::PlxResponse>> PublicServices::UpdatePlayerName(const String& worldName,
                                                                             const String& greeting) {
  return Call<PlxUpdateNameSvc>(worldName, greeting);
}

Promise<List<String>> PublicServices::GetRandomNames(int count, String type) {
  co_return (co_await Call<PlxGetRandomNamesSvc>(count, type))->names;
}

// The result may differ from the name that was sent, so compare the two to learn whether the
// filter changed it.
Promise<String> PublicServices::ValidateUserName(String name) {
  co_return (co_await Call<PlxValidateNameSvc>(name))->filterName;
}

Promise<List<String>> PublicServices::SuggestUserName(String name) {
  co_return (co_await Call<PlxSuggestNamesSvc>(name))->suggestedNames;
}

Promise<Ref<PlxParentAccount>> PublicServices::RegisterParent(String userName, String password, String email,
                                                              String firstName, String lastName, String country,
                                                              String phoneNumber) {
  // Of the texts, only the country is sent unprotected. A phone number of none becomes an empty
  // text before it is wrapped.
  const auto answer =
      co_await Call<PlxRegisterParentSvc>(Protect(userName), Protect(password), Protect(email), Protect(firstName),
                                          Protect(lastName), country, Protect(phoneNumber.Or("")), kLanguageId);
  co_return answer->parentAccount;
}

Promise<Ref<PlxParentAccount>> PublicServices::LoginParent(String userName, String password, String validationKey) {
  // The validation key is optional: none is sent as an empty text.
  const auto answer = co_await Call<PlxLoginParentSvc>(Protect(userName), Protect(password),
                                                       Protect(validationKey.Or("")), kLanguageId);
  co_return answer->parentAccount;
}

Promise<Ref<PlxParentAccount>> PublicServices::RecoverParentCredentials(String userName, String email) {
  co_return (co_await Call<PlxRecoverParentCredentialsSvc>(Protect(userName), Protect(email), kLanguageId))
      ->parentAccount;
}

// The account must not be null. An answer without an account yields false, which is not the same
// as a failed call.
Promise<bool> PublicServices::DeletePlayerAccount(Ref<PlxPlayerAccount> account) {
  const auto answer = co_await Call<PlxDeleteParentChildAccountSvc>(account->playerID, Protect(account->name),
                                                                    Protect(account->kraUserId));
  co_return answer->playerAccount != nullptr;
}

Promise<> PublicServices::SetPlayerFindable(bool isFindable) {
  // The request carries both settings, so the current visitors setting is sent back with the new
  // one. This needs a signed-in player.
  co_await Call<PlxSetPlayerFindableSvc>(isFindable, SignedInPlayer()->AcceptVisitors());
}

Promise<> PublicServices::LockHome(bool locked, bool evict) { co_await Call<PlxLockHomeSvc>(locked, evict); }

// The promise is dropped, so the caller cannot tell when the call ends or whether it succeeded.
void PublicServices::GetLangLocale() { Call<PlxGetLangLocaleSvc>(); }

}  // namespace pelluna
