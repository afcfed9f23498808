// How Login turns a signed-in session into a running game.

#include "client/account/login/Login.h"
#include "client/account/login/RememberedLogin.h"
#include "client/account/logout/ForcedLogout.h"
#include "client/account/tutorial/TutorialStateMachine.h"
#include "client/account/tutorial/TutorialsQuestListController.h"
#include "client/services/account/PublicServices.h"
#include "client/services/reference/CMSServices.h"
#include "client/services/social/ChatService.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/SessionStage.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/settings/LoadingScreenSettings.h"
#include "client/session/settings/PlatformSettings.h"
#include "client/session/settings/STTSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/InputField.h"
#include "protocol/messages/commands/content/PlxSiteFrame.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"

namespace pelluna {
namespace {

constexpr int kPlatformFrame = 6;
constexpr int kSpeechFrame = 7;
// Counted from the moment the tutorial list has loaded, not from the start of the animation.
constexpr float kWelcomeSeconds = 5;

// A null frame and a frame without a JSON asset both come out as null, so callers have one value
// to test.
Ref<PlxAsset> JsonOf(const Ref<PlxSiteFrame>& frame) {
  return frame ? frame->assetMap.Get(AssetKinds::kJson).FirstOrDefault() : nullptr;
}

// Tips are optional: with no JSON asset the coroutine ends quietly, and a failed asset load is
// logged without holding up the login.
Promise<> LoadTips(Ref<PublicServices> service) {
  const Ref<PlxAsset> asset = JsonOf(co_await service->GetSiteFrame(PublicServices::kDidYouKnowSettings));
  if (!asset) co_return;
  try {
    service->InitLoadingScreenTips(co_await DownloadManager::LoadAsset<LoadingScreenSettings>(asset));
  } catch (const Rejected&) {
    Log::Error("Failed to load settings for scene");
  }
}

/// Logs and reports a failure before it rejects.
template <class Settings>
Promise<Ref<Settings>> LoadSettings(Ref<PublicServices> service, int siteFrame) {
  try {
    // The inner co_await keeps the download inside the try block. Returning the promise's result
    // any other way would let a rejection slip past the handler below.
    if (const Ref<PlxAsset> asset = JsonOf(co_await service->GetSiteFrame(siteFrame)))
      co_return co_await DownloadManager::LoadAsset<Settings>(asset);
    Log::Error("MIssing JSON file in Siteframe {}", siteFrame);
  } catch (const Rejected&) {
    Log::Error("Failed to load site frame {}", siteFrame);
    AnalyticsUtility::SiteFrameError(siteFrame);
  }
  // Reached when the asset is missing as well as after a caught rejection, so neither case looks
  // like a fulfilled promise to the handlers that AddGameServices attaches.
  throw Rejected();
}

}  // namespace

// Takes the player through two asynchronous steps, the CMS services and then WelcomePlayer.
// Success of both returns early; failure of either falls through to the message, the closing of
// the session and the return to the panel.
Promise<> Login::OnLoginSuccess(Ref<PlxPlayer> player) {
  // A local copy lives in the coroutine's own frame, so it can still be tested after the awaits
  // below without going through this object's members.
  const Weak<SessionContext> root = sessionContext;
  AnalyticsUtility::SetUserId(player->oid.ToLong());
  AnalyticsUtility::Login("Success", 0);
  // The session's transfer object holds these three values, and they are copied to the player
  // before any later step receives it.
  const Ref<PlxPlayerInfoTO> info = GetSession()->PlayerInfoTO();
  player->SetWorldName(info->worldName);
  player->SetAcceptVisitors(info->acceptVisitors);
  player->SetTradingAllowed(info->tradingAllowed);
  if (loginSuccessSound) loginSuccessSound->Play();

  // Succeeds turns a rejection into false, so a failed initialization reaches the shared failure
  // path instead of leaving the coroutine as an exception.
  if (co_await root->GetService<CMSServices>()->Initialize().Succeeds()) {
    Guarded("Login::AddGameServices", [&] { AddGameServices(player); });
    if (co_await WelcomePlayer(player).Succeeds()) co_return;
  }
  // The session may have ended during an await. Then there is nothing left to close, and neither a
  // message nor the panel should appear.
  if (!root) co_return;
  SystemMessageManager::Tell("Cannot login!", kLoadFailure);
  CloseSession(root);
  co_await ReturnToPanel();
}

// Starts its loads without awaiting them, so login goes on while tips and settings may still be on
// their way.
void Login::AddGameServices(const Ref<PlxPlayer>& player) {
  const Weak<SceneObject> root = sessionContext->Object();
  // Added ahead of the loads below, which go through DownloadManager.
  root->AddComponent<DownloadManager>();

  const auto publicServices = sessionContext->GetService<PublicServices>();
  // Both settings loads deliver to the session manager rather than to this Login, so their results
  // are kept with the session.
  const Weak<SessionManager> manager = sessionContext->SessionMgr();
  LoadTips(publicServices);
  LoadSettings<PlatformSettings>(publicServices, kPlatformFrame).Done(manager, &SessionManager::SetTksSettings);
  LoadSettings<STTSettings>(publicServices, kSpeechFrame).Done(manager, &SessionManager::SetSTTSettings);

  SessionStep::Run(SessionStage::Login, *sessionContext, player);
  // The check is chained to the templates' promise, so the notice is looked at after they have
  // been loaded, not during this call.
  sessionContext->GetService<TemplateCacheService>()->GetDodirActionTemplates().Done(this, &Login::CheckDodirNotice);
}

// Shows the notice when it names an action, is not yet confirmed and has an expiry date in the
// past. With an expiry of 12:00, a check at 12:00 shows nothing and one at 12:01 does; a notice
// without a date is skipped.
void Login::CheckDodirNotice() {
  const Ref<PlxDodirDataTO> notice = GetSession()->PlayerInfoTO()->dodirDataTO;
  if (!notice || !notice->dodirActionID || notice->dodirConfirmed) return;
  if (!notice->dodirExpiryDate || *notice->dodirExpiryDate >= Clock::Now()) return;
  SystemMessageManager::DoSystemMessage("Chat System Notification", notice->dodirMessage, "Okay",
                                        SystemMessageManager::NEGATIVE_FEEBACK_BUTTON,
                                        {this, &Login::OnDodirActionAck});
}

void Login::OnDodirActionAck() {
  // The player may answer long after the message opened, so the session is tested again here.
  if (sessionContext) sessionContext->GetService<ChatService>()->ProcessDodirMessage();
}

// Fetches the avatars, hides the sign-in area, starts the animation and requests the tutorial
// list. It finishes without waiting for the last two; the handler below and OnLoginTimelineEnded
// carry on from there.
Promise<> Login::WelcomePlayer(Ref<PlxPlayer> player) {
  const List<Ref<PlxPlayerAvatar>> pets = co_await player->GetPlayerAvatars();
  // Comes after the await on purpose: a rejected fetch leaves the coroutine before this line, so
  // the area is still up when OnLoginSuccess returns to the panel.
  parentAreaGroup->SetActive(false);
  if (!pets.IsEmpty()) {
    // The active avatar is exchanged for the object with the same oid in the fetched list. If oid
    // 12 is active and the list holds 11 and 12, the player then points at the list's own 12. An
    // empty list leaves the active avatar as it was.
    const PlxOID activeId = player->activePlayerAvatar ? player->activePlayerAvatar->oid : nullptr;
    player->activePlayerAvatar = pets.Find([&](const Ref<PlxPlayerAvatar>& pet) { return pet->oid == activeId; });
  }
  if (player->activePlayerAvatar) player->activePlayerAvatar->GetCurrentOutfit(false);
  // The typed credentials are stored for this login type alone, and only at this point, so a
  // sign-in that fails earlier in this flow does not replace what the device remembers.
  if (sessionContext->loginType == SessionContext::cLoginWithPrefsTraditional)
    RememberedLogin::Remember(username->Text(), password->Text());
  animationSequence->Play();

  // Empty means that the list has not loaded. An answer left from an earlier login would let
  // OnLoginTimelineEnded choose a destination too soon.
  tutorialsLoaded.reset();
  const auto tutorials = SceneObject::Create("Tutorials", sessionContext->Object());
  tutorials->AddComponent<TutorialsQuestListController>()->OnTutorialsLoaded.Add(this, [this](bool loaded) {
    tutorialsLoaded = loaded;
    // This timer leads to the last stage even if the timeline's end came before the list and was
    // therefore ignored. When both arrive after the load, the first one wins.
    CallAfter(kWelcomeSeconds, [this, loaded] { OnLoginAnimationComplete(loaded); });
  });
}

void Login::OnLoginTimelineEnded() {
  // Only the list of tutorials tells a new player from one who goes home. Until it has loaded, the end of the
  // timeline decides nothing: the list's load leads on to the last stage in any case.
  if (tutorialsLoaded) OnLoginAnimationComplete(*tutorialsLoaded);
}

// Runs the Welcome stage, prepares the clock and tooltip, and then sends the player to the
// tutorial or home.
void Login::OnLoginAnimationComplete(bool useTutorial) {
  // The session may have ended meanwhile, and a timeline may ask for this stage too.
  if (!sessionContext || sessionContext->GetComponent<ForcedLogout>()) return;
  const Weak<SceneObject> root = sessionContext->Object();
  // One of the Welcome steps puts ForcedLogout on the session's object, and that component is what
  // the test above looks for. Without that step, the timer and the timeline could each start the
  // game.
  SessionStep::Run(SessionStage::Welcome, *sessionContext, GetSession()->Player());

  const auto clock = SceneObject::Create("PibbTime", root)->AddComponent<PibbTime>();
  // Without a server time from the login, the device's own clock is the starting point.
  clock->Initialize(GetSession()->LoginServerTime().value_or(Clock::Now()));
  // The tooltip outlives scene changes, so a second login finds the existing one and must not
  // create another.
  if (!SceneObject::Find("ToolTip")) {
    const auto toolTip = Instantiate(Resources::Load<Template>("UI/Controls/ToolTip"));
    toolTip->SetName("ToolTip");
    toolTip->KeepAcrossScenes();
  }

  if (useTutorial) {
    GetSession()->isNewPlayer = true;
    StartRoutine(WaitForTutorialInitialization());
  } else {
    HomeLoader::GoHome(sessionContext);
  }
}

Routine Login::WaitForTutorialInitialization() {
  // The state machine may not be in the scene when the routine starts, so its initialization waits
  // until one can be found.
  co_await Until([] { return static_cast<bool>(FindInScene<TutorialStateMachine>()); });
  FindInScene<TutorialStateMachine>()->Initialize();
}

}  // namespace pelluna
