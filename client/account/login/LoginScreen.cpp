// How Login prepares its screen for the selected server.

#include "client/account/login/Login.h"
#include "client/account/login/RememberedLogin.h"
#include "client/account/start/ReadRevision.h"
#include "client/account/start/ServerSelection.h"
#include "client/services/account/PublicServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/diagnostics/Log.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/platform/Browser.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/InputField.h"
#include "protocol/messages/commands/content/PlxSiteFrame.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"

namespace pelluna {
namespace {

constexpr int kArtFrame = 2;
constexpr int kPromotionsFrame = 5;
constexpr float kSlowSeconds = 2;
constexpr float kSlowPromotionsSeconds = 5;

/// Reports steps that were slow, each timed from the end of the one before.
class StepTimer {
 public:
  // Takes the time since the last report and restarts from now in one step. With start at 10.0 and
  // now at 12.5 it passes on 2.5, and the next step counts from 12.5.
  void Report(const String& label, float threshold = kSlowSeconds) {
    const float now = Time::Real();
    AnalyticsUtility::Timing(now - std::exchange(start, now), label, threshold);
  }

 private:
  float start = Time::Real();
};

// Null stands for a missing frame as well as for a frame without a template; both callers turn it
// into a rejected promise.
Ref<PlxAsset> TemplateOf(const Ref<PlxSiteFrame>& frame) {
  return frame ? frame->assetMap.Get(AssetKinds::kTemplate).FirstOrDefault() : nullptr;
}

// Empty parts do not count, so "18342..true" also gives two parts.
List<String> PartsOf(const String& clientVersion) { return Text::Split(clientVersion, '.', Text::EmptyParts::Drop); }

}  // namespace

// With an incomplete configuration the method stops here and leaves the panel disabled, as no
// preparation is started that could enable it.
void Login::OnDropdownValueChange() {
  SelectLoginPanel(false);
  const auto server = serverSelection->GetCurrentServer();
  if (server->environment.IsEmpty()) {
    Log::Error("CANNOT CONTINUE WITHOUT PROPER ENVIRONMENT VARIABLE IN CONFIGURATON FILE!");
    SystemMessageManager::Tell("Cannot continue", "This server's configuration is incomplete.");
    return;
  }
  // Overtakes any preparation still running. If the server changes during attempt 1, the counter
  // becomes 2; attempt 1 then finds 1 unequal to 2 and leaves the panel to its successor.
  const int attempt = ++preparation;
  // Whatever went wrong with the probe, the player may still try to sign in; the server has the last word on that.
  PrepareScreen(attempt).Finally(this, [this, attempt] {
    // Runs after success and failure alike. The panel is left alone if the component is gone, a
    // newer attempt owns it or the game is quitting for an update.
    if (!Object() || attempt != preparation || World::QuitRequested()) return;
    // The probe is closed before the buttons react, and GetRecoveryName does nothing while a
    // context exists.
    CloseSession(sessionContext);
    SelectLoginPanel(true);
    PrepareLoginFields();
  });
}

// Each wait may last long enough for the player to pick another server, so the attempt is checked
// again before the next step. A rejection ends the preparation early, and the caller's Finally
// still runs.
Promise<> Login::PrepareScreen(int attempt) {
  const auto stopIfOvertaken = [&] {
    if (!Object() || attempt != preparation) throw Rejected();
  };
  AnalyticsUtility::Initialize(serverSelection->GetCurrentServer()->environment);
  StepTimer timer;
  // An old root or probe is removed first, since both are found by their names.
  co_await DestroySceneObject(kSessionRootName);
  timer.Report("DestroySessionContextParent");
  co_await DestroySceneObject(kProbeName);
  timer.Report("DestroyTempSession");
  stopIfOvertaken();
  const Weak<SessionContext> probe = co_await CreateTempSession();
  timer.Report("CreateTempSession");
  stopIfOvertaken();
  co_await CheckRevision(probe);
  timer.Report("CheckRevision");
  stopIfOvertaken();
  // The former server's art stays up until the new one has passed the revision check. The exchange
  // empties the list, so the next two steps fill a fresh one.
  for (const auto& decoration : std::exchange(decorations, {})) Destroy(decoration);
  co_await GetSiteFrame(probe);
  timer.Report("GetSiteFrame2");
  stopIfOvertaken();
  co_await LoadAds(probe);
  timer.Report("LoadAds", kSlowPromotionsSeconds);
}

// With own revision 18000, "18342.true" gives NotifyAndExit and "18342.false" AllowedButNotify;
// own revision 18342 or higher gives Allowed. Text that does not parse also gives Allowed, so a
// malformed answer locks nobody out.
Login::RevisionCondition Login::ResolveClientRevision(const String& clientVersion, int ownRevision) {
  const List<String> parts = PartsOf(clientVersion);
  if (parts.Count() != 2) return RevisionCondition::Allowed;
  const std::optional<int> newest = Parse::TryInt(parts[0]);
  const std::optional<bool> mandatory = Parse::TryBool(parts[1]);
  if (!newest || !mandatory || ownRevision >= *newest) return RevisionCondition::Allowed;
  return *mandatory ? RevisionCondition::NotifyAndExit : RevisionCondition::AllowedButNotify;
}

Promise<> Login::CheckRevision(Weak<SessionContext> probe) {
  const Promise<String> version = probe->GetService<PublicServices>()->GetClientVersion();
  // A failed query does not stop the preparation; the screen goes on as if the revision were
  // allowed.
  if (!co_await version.Succeeds()) {
    Log::Error("GetCientVersion failed with error AC = {}", version.GetReason());
    co_return;
  }
  const RevisionCondition condition = ResolveClientRevision(version.Value(), ReadRevision::GetInternalVesion());
  if (condition == RevisionCondition::Allowed) co_return;

  // Cannot fail here: any result but Allowed means there were two parts and the first was a
  // number.
  const int newest = Parse::Int(PartsOf(version.Value())[0]);
  const bool mandatory = condition == RevisionCondition::NotifyAndExit;
  if (mandatory) AnalyticsUtility::GenericError("ClientOldVersionForcedUpdate", newest);
  const bool wanted = co_await DisplayRedirectMessage(mandatory);
  if (!mandatory) AnalyticsUtility::GenericError("ClientOldVersion", newest);
  if (mandatory || wanted) {
    LeaveForUpdate();
    // Ends PrepareScreen before it loads any art. The Finally in OnDropdownValueChange then sees
    // the quit request and keeps the panel disabled.
    throw Rejected();
  }
}

// The promise resolves once the message is closed, whichever button did it. With exit set the
// result is false even for a confirmed message, so callers must act on exit itself; otherwise it
// is true only for the update button.
Promise<bool> Login::DisplayRedirectMessage(bool exit) {
  using Messages = SystemMessageManager;
  const Deferred<bool> answer;
  const CallbackDelegate<bool> onClosed(this, [answer, exit](bool ok) { answer.Resolve(ok && !exit); });
  const char* text = "Your app should be updated";
  if (exit) {
    Messages::DoSystemMessage("Update!", text, "Must Update Now!", Messages::NEGATIVE_FEEBACK_BUTTON, onClosed);
  } else {
    Messages::DoSystemMessage("Update!", text, "Update Now!", Messages::POSITIVE_FEEBACK_BUTTON, onClosed,
                              Messages::kDefaultSkin, Messages::kQuestionTemplate, "Continue");
  }
  return answer.GetPromise();
}

void Login::LeaveForUpdate() {
  updateUrl.IsEmpty() ? Browser::OpenStorePage() : Browser::Open(updateUrl);
  World::RequestQuit();
}

// Failures are logged and reported but not thrown, so missing art does not keep LoadAds from
// running.
Promise<> Login::GetSiteFrame(Weak<SessionContext> probe) {
  StepTimer timer;
  const auto frame = probe->GetService<PublicServices>()->GetSiteFrame(kArtFrame);
  const bool answered = co_await frame.Succeeds();
  timer.Report(answered ? "GetSiteFrame2.1 OK" : "GetSiteFrame2.1 Error");
  if (!answered) {
    Log::Error("Site Frame 2 error AC = {}", frame.GetReason());
    co_return AnalyticsUtility::SiteFrameError(kArtFrame);
  }

  const Ref<PlxAsset> asset = TemplateOf(frame.Value());
  // A missing template becomes a rejected promise, so it shares the error path of a failed
  // download.
  const auto art = asset ? DownloadManager::LoadAsset<Template>(asset, true, true, kSlowSeconds)
                         : Promise<Ref<Template>>::Rejected("no template");
  const bool loaded = co_await art.Succeeds();
  timer.Report(loaded ? "GetSiteFrame2.2 OK" : "GetSiteFrame2.2 Error");
  if (!loaded) {
    Log::Error("Site frame 2 asset downloading failed: {}", art.GetReason());
    co_return AnalyticsUtility::SiteFrameError(kArtFrame);
  }
  decorations.push_back(Instantiate(art.Value()));
  // Released only after the instance has been made from it. The asset is not null here, because
  // without one the promise was rejected and the method has returned.
  DownloadManager::ReleaseResource(asset->cdnId);
  timer.Report("GetSiteFrame2.3 OK");
}

// Handles failures as GetSiteFrame does: without promotions the login still becomes usable.
Promise<> Login::LoadAds(Weak<SessionContext> probe) {
  const auto frame = probe->GetService<PublicServices>()->GetSiteFrame(kPromotionsFrame);
  if (!co_await frame.Succeeds()) {
    Log::Error("Site 5 failing with error AC = {}", frame.GetReason());
    co_return AnalyticsUtility::SiteFrameError(kPromotionsFrame);
  }

  const Ref<PlxAsset> asset = TemplateOf(frame.Value());
  const auto ads = asset ? DownloadManager::LoadAsset<Template>(asset) : Promise<Ref<Template>>::Rejected();
  if (!co_await ads.Succeeds()) {
    Log::Error("Downloading ads failing");
    co_return AnalyticsUtility::GenericError("Ads missing", 0);
  }
  decorations.push_back(LoadControl::InstantiateTemplate(ads.Value(), false));
  DownloadManager::ReleaseResource(asset->cdnId);
}

// Puts the focus on the first field left to fill: the name if none is remembered, else the
// password, or neither when both are known.
void Login::PrepareLoginFields() {
  const String rememberedName = RememberedLogin::UserName();
  const String rememberedPassword = RememberedLogin::Password();
  if (rememberedName.IsEmpty()) {
    username->TakeFocus();
  } else {
    username->SetText(rememberedName);
    rememberedPassword.IsEmpty() ? password->TakeFocus() : password->SetText(rememberedPassword);
  }
  if (StoredSettings::GetInt("LoadParentsArea") == 1) {
    // Cleared before it is acted on, so the request works once and does not repeat at the next
    // preparation.
    StoredSettings::SetInt("LoadParentsArea", 0);
    LoadParentsArea();
  }
}

Promise<> Login::DestroySceneObject(String name) {
  Destroy(SceneObject::Find(name));
  // Gives the destruction a frame to take effect, so that a later search by the same name does not
  // meet the old object. The wait happens even if nothing was found.
  co_await NextFrame();
}

}  // namespace pelluna
