/*
 * Signs players in and out, keeps the session alive and finishes new accounts through the calls of
 * the base class. Login wraps the coroutine SignIn and turns its outcome into an event. A refusal
 * by the server reaches RefuseLogin first, which raises the failure event and sets a flag, so that
 * Login's own failure step does not raise it again. Information about the player that comes with
 * an answer goes to the session manager before the caller resumes.
 */
#include "client/session/AuthenticationServices.h"

#include "client/services/reference/CMSServices.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "core/data/Encoding.h"
#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "protocol/messages/commands/account/PlxCompleteTutorialSvc.h"
#include "protocol/messages/commands/account/PlxFinalizeRegisterPlayerSvc.h"
#include "protocol/messages/commands/account/PlxFinalizeWorldNameSvc.h"
#include "protocol/messages/commands/session/PlxClientEnvironmentData.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxResultCode.h"
#include "protocol/session/ViewContext.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {
namespace {

constexpr auto Protect = PlxEncryptedString::Create;

// Joins the interfaces with a semicolon after each, so a and b give "a;b;", which travels as
// Base64 in the ipAddress field. The machineOs field carries the device's unique id.
Ref<PlxClientEnvironmentData> DescribeEnvironment(const String& revision) {
  std::string interfaces;
  for (const std::string& name : Device::EthernetInterfaces()) interfaces += name + ";";

  const auto environment = New<PlxClientEnvironmentData>();
  environment->vexoVersion = revision;
  environment->userAgent = "pellunaNext." + Device::PlatformName();
  environment->screenResolution = fmt::format("{}x{}", Screen::Width(), Screen::Height());
  environment->machineOs = Device::UniqueId();
  // One reading serves both fields below. At 14:00 UTC with a local time of 16:00 the offset is 14
  // - 16 = -2, so places ahead of UTC give a negative number.
  const DateTime now = Clock::UtcNow();
  environment->userTime = now;
  // Despite its name the server reads whole hours here, the hour of the day in UTC less the local one.
  environment->utcOffsetInMinutes = now.Hour() - Clock::ToLocal(now).Hour();
  environment->ipAddress = Base64::Encode(PlxTextUtils::ToAsciiBytes(interfaces));
  return environment;
}

// Takes the place of ErrorHandler, which would disconnect an expired session by itself. Here the
// code only travels back with the rejection, and SessionContext decides from it what happens to
// the session.
void RejectHeartbeat(Ref<PlxSession>, Ref<PlxErrorMessage> error, Ref<PlxRequestMessage>, ViewContext context) {
  Log::Info("Error:  RC =  {} AC = {}", error->ResultCode(), error->AppCode());
  context.deferred.Reject(error->AppCode());
}

}  // namespace

Promise<Ref<PlxPlayer>> AuthenticationServices::Login(const String& userName, const String& password,
                                                      const String& revision) {
  // A flag left over from an earlier login would swallow the failure event of this one.
  refusalTold = false;
  return SignIn(userName, password, revision)
      .Done(this, [this](const Ref<PlxPlayer>& player) { OnLoginSucceeded.Raise(player); })
      // Whatever fails once the server has accepted the name and password, as a template that cannot be loaded, is
      // no refusal of them.
      .Fail(this, [this] {
        // Reads and clears the flag in one step. If the server refuses with code 7, RefuseLogin
        // has raised 7 and nothing more is raised here; if a template fails to load, the flag is
        // false and the event carries -1.
        if (!std::exchange(refusalTold, false)) OnLoginFailed.Raise(kNoCode);
      });
}

void AuthenticationServices::RefuseLogin(Ref<PlxSession> session, Ref<PlxErrorMessage> error,
                                         Ref<PlxRequestMessage> request, ViewContext context) {
  // The login screen shows its own message before the refusal is logged, and before an expired session ends. An
  // answer that timed out, as one that a lost connection took with it, refuses neither the name nor the password.
  OnLoginFailed.Raise(error->ResultCode() == PlxResultCode::TIMEOUT ? kNoCode : error->AppCode());
  // Must be set before ErrorHandler runs, because that rejects the caller's deferred and so sets
  // off the failure step in Login that reads the flag.
  refusalTold = true;
  ErrorHandler(session, error, request, context);
}

// Takes its strings by value, since a coroutine's reference parameters could dangle once it has
// suspended.
Promise<Ref<PlxPlayer>> AuthenticationServices::SignIn(String userName, String password, String revision) {
  const auto session = GetSession();
  // A refusal goes through RefuseLogin and then leaves this line as an exception, so nothing below
  // runs without an accepted login.
  const auto answer = co_await CallWith<PlxLoginSvc>({this, &AuthenticationServices::RefuseLogin}, Protect(userName),
                                                     Protect(password), sitePin, kLanguageId, String(),
                                                     DescribeEnvironment(revision), String(), 0, revision);
  const auto player = answer->player;
  const auto info = answer->playerInfoTO;
  // The server has accepted the login by now, so RefuseLogin plays no part and Login reports this
  // with kNoCode.
  if (!player || !info) throw Rejected("The login's answer names no player");
  session->SetSessionStatus(answer);

  // Not awaited: the login can succeed before the tier is there, and a failure to get the tier
  // does not fail the login.
  GetSessionContext()
      ->AddService<CMSServices>()
      ->GetTier(info->tierID)
      .Done(session, [session, info](const Ref<PlxTier>& tier) {
        session->SetCurrentTier(tier, info->userSubscriptionExpiryDate);
      });
  // Both loads are awaited before the player is returned, which keeps the promise made for
  // OnLoginSucceeded. Without an active pet both are skipped, the one for the player included.
  if (player->activePlayerAvatar) {
    co_await Templates()->Resolve(List<Ref<PlxPlayerAvatar>>{player->activePlayerAvatar});
    co_await Templates()->Resolve(Ref<IPlayer>(player));
  }
  co_return player;
}

Promise<> AuthenticationServices::Logout() {
  const auto session = GetSession();
  // Set before the request goes out, so that IsLoggingOut already answers true during the wait.
  loggingOut = true;
  // Succeeds turns a refusal into a plain result, which is ignored, so the session below is closed
  // either way.
  co_await CallQuietly<PlxLogoutSvc>().Succeeds();
  if (session) session->CloseUserServerSession();
}

Promise<DateTime> AuthenticationServices::Heartbeat(int64_t inactiveSeconds, int clicks) {
  const auto answer = co_await CallWith<PlxHeartbeatSvc>(&RejectHeartbeat, clicks, 0.0F, 0.0F, 0.0F, inactiveSeconds);
  // Without a time in the answer the game's own clock is returned. Fed back into PibbTime, that
  // leaves its offset practically as it was.
  co_return answer->currentServerTime.value_or(PibbTime::Time());
}

Promise<> AuthenticationServices::CompleteTutorial() {
  const auto player = SignedInPlayer();
  // A finished tutorial resolves at once and sends no request.
  if (player->isTutorialCompleted) co_return;
  co_await Call<PlxCompleteTutorialSvc>(true);
  // Reached only when the server has accepted. After a refusal the flag stays false and a later
  // call asks again.
  player->isTutorialCompleted = true;
}

Promise<Ref<PlxPlayerInfoTO>> AuthenticationServices::FinalizeRegisterPlayer(String oldUserName, String newUserName,
                                                                             String oldPassword, String newPassword,
                                                                             String worldName, String nickname) {
  const auto answer =
      co_await Call<PlxFinalizeRegisterPlayerSvc>(Protect(oldUserName), Protect(newUserName), Protect(oldPassword),
                                                  Protect(newPassword), Protect(worldName), Protect(nickname));
  // A refusal has left at the await above, so the session manager keeps its earlier information in
  // that case.
  GetSession()->SetSessionStatus(answer->playerInfo);
  co_return answer->playerInfo;
}

Promise<Ref<PlxPlayerInfoTO>> AuthenticationServices::SetWorldName(String worldName) {
  const auto answer = co_await Call<PlxFinalizeWorldNameSvc>(Protect(worldName));
  GetSession()->SetSessionStatus(answer->playerInfoTO);
  co_return answer->playerInfoTO;
}

}  // namespace pelluna
