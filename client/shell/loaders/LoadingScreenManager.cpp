/*
 * Shows loading progress from the first frame of the screen to its own removal. Loaders register
 * entries by name, later reports update them, and a routine started in Start turns their combined
 * state into a bar that moves at most one step a frame. When the bar is full, the routine shows
 * the completion visuals, notifies listeners, fades out, waits for blockers and destroys the
 * object. Entries must be registered under the same name that is later reported, or the bar cannot
 * fill.
 */
#include "client/shell/loaders/LoadingScreenManager.h"

#include "client/services/account/PublicServices.h"
#include "client/services/reference/AnnouncementServices.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/LoadingScreenSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/bus/NotificationService.h"

namespace pelluna {
namespace {

constexpr int kBarSteps = 100;
// After this long without a matching report, pet entries count as done and the bar no longer moves
// backwards.
constexpr float kQuietSeconds = 10;

}  // namespace

PELLUNA_COMPONENT(LoadingScreenManager);

void LoadingScreenManager::Describe(Type<LoadingScreenManager>& type) {
  using Self = LoadingScreenManager;
  type.Field("waitOnLoadEnd", &Self::waitOnLoadEnd).Field("fadeDuration", &Self::fadeDuration);
  type.Field("loadingIcon", &Self::loadingIcon).Field("loadingDoneIcon", &Self::loadingDoneIcon);
  type.Field("loadingText", &Self::loadingText).Field("progressBar", &Self::progressBar);
  type.Field("fadeOverlay", &Self::fadeOverlay).Field("placeLeft", &Self::placeLeft);
  type.Field("loadingTips", &Self::loadingTips);
  type.Field("dynamicImage", &Self::dynamicImage);
}

Weak<LoadingScreenManager> LoadingScreenManager::Current() {
  const auto screen = DownloadManager::GetLoadingScreen();
  return screen ? screen->GetComponent<LoadingScreenManager>() : nullptr;
}

void LoadingScreenManager::OnCreate() {
  DownloadManager::SetLoadingScreen(Object());
  // The screen covers the display until it goes, so neither the place behind it nor the interface under it is drawn.
  if (const auto canvas = GetComponent<Canvas>()) canvas->SetHidesScreen(true);
}

void LoadingScreenManager::OnDestroy() {
  // Cleared only if this screen is still the registered one, so a newer screen that took its place
  // stays registered.
  if (DownloadManager::GetLoadingScreen() == Object()) DownloadManager::SetLoadingScreen(nullptr);
}

void LoadingScreenManager::Start() {
  fadeOverlay->Object()->SetActive(true);
  Object()->SetAsLastSibling();
  // This must come before PickTip, which may hide the loading icon that is switched on here.
  ShowLoadingVisuals();
  // Guarded, so that a failure over a mere tip does not keep the progress routine from starting.
  Guarded("LoadingScreenManager::PickTip", [this] { PickTip(); });
  StartRoutine(FollowProgress());
  Log::Info("The loading screen is up");
}

void LoadingScreenManager::InitPreLoadProgress(const String& resName, const String& groupName) {
  progressCounter.push_back({.resourceName = resName, .groupName = groupName});
}

void LoadingScreenManager::InitPostLoadProgress(const String& resName, const String& groupName) {
  progressCounter.push_back({.resourceName = resName, .groupName = groupName, .postLoad = true});
}

// Returns the first entry with the name and restarts the quiet clock. The pointer leads into the
// vector, so it must not be kept across another Init call, which may move the entries.
LoadingScreenManager::Progress* LoadingScreenManager::Report(const String& resName) {
  for (Progress& entry : progressCounter) {
    if (entry.resourceName != resName) continue;
    lastReportTime = Time::Unscaled();
    return &entry;
  }
  return nullptr;
}

void LoadingScreenManager::DownloadAssetProgress(const String& resName, float downloadProgress, bool slow) {
  Progress* entry = Report(resName);
  if (!entry) return;
  entry->download = downloadProgress;
  // Once set, this stays set for the life of the screen, and UpdateProgress shows the delay
  // message instead of the group's name.
  isSlow |= slow;
}

void LoadingScreenManager::UpdateProgress(const String& resName, float progressAmount) {
  Progress* entry = Report(resName);
  if (!entry) return;
  // Compared before the new amount is stored, so the line is logged on the step to full and not on
  // repeats.
  if (entry->upload < 1 && progressAmount >= 1) {
    Log::Info("Loading: {} ({}) is in after {:.2f} s", resName, entry->groupName, Time::Unscaled() - shownAt);
  }
  entry->upload = progressAmount;
  loadingText->SetText(isSlow ? String("It is taking longer than expected") : entry->groupName);
}

void LoadingScreenManager::UpdatePostLoad(const String& resName) {
  Progress* entry = Report(resName);
  if (!entry) return;
  entry->instantiated = true;
  Log::Info("Loading: {} ({}) is in after {:.2f} s", resName, entry->groupName, Time::Unscaled() - shownAt);
  loadingText->SetText(entry->groupName);
}

void LoadingScreenManager::AddProgressBlocker(const String& tag) {
  if (progressEndBlocker.Contains(tag)) throw InvalidOperationError("Tag [{}] already exists", tag);
  progressEndBlocker.Add(tag);
}

bool LoadingScreenManager::HasBeenQuiet() const { return Time::Unscaled() - lastReportTime > kQuietSeconds; }

// A scene weighs two units, one for download and one for upload; a post-load entry weighs one.
// With a scene at download 1 and upload 0.5, and one of two post-load entries built, the result is
// 2.5 / 4 = 0.625. Without entries it is 0, so the bar waits.
float LoadingScreenManager::OverallProgress() const {
  float sum = 0;
  float count = 0;
  for (const Progress& entry : progressCounter) {
    count += entry.postLoad ? 1 : 2;
    if (!entry.postLoad) {
      // A pet that never reports would otherwise hold the screen up for good.
      sum += entry.download + entry.upload;
    } else if (entry.instantiated || (entry.groupName == kLoadingPets && HasBeenQuiet())) {
      sum += 1;
    }
  }
  return count > 0 ? sum / count : 0;
}

// With no scenes registered the answer is no, so an empty list does not pass for a finished load.
bool LoadingScreenManager::IsPreloaded() const {
  bool any = false;
  for (const Progress& entry : progressCounter) {
    if (entry.postLoad) continue;
    if (entry.download + entry.upload < 2) return false;
    any = true;
  }
  return any;
}

void LoadingScreenManager::MoveBar() {
  const float goal = OverallProgress() * kBarSteps;
  // The last step waits until nothing is left, however many entries there are.
  if (goal > barSteps && (barSteps < kBarSteps - 1 || goal >= kBarSteps)) {
    ++barSteps;
  } else if (goal < barSteps - 1 && !HasBeenQuiet()) {
    --barSteps;
  }
  progressBar->SetFill(static_cast<float>(barSteps) / kBarSteps);
}

Routine LoadingScreenManager::FollowProgress() {
  // Both clocks start here, so the time before the screen appeared does not count as quiet.
  lastReportTime = shownAt = Time::Unscaled();
  FadeIn();
  // At one step a frame, filling the bar takes at least 100 frames, even if everything is in at
  // once.
  for (bool preloadCompleted = false; barSteps < kBarSteps;) {
    co_await NextFrame();
    MoveBar();
    if (!preloadCompleted && IsPreloaded()) {
      preloadCompleted = true;
      Object()->SendUp("PreloadCompleted");
    }
  }
  Log::Info("Loading: the bar is full after {:.2f} s", Time::Unscaled() - shownAt);
  ShowCompletionVisuals();
  // Guarded, so that a failing listener cannot leave the screen standing.
  Guarded(kPreloadScreenCompleted, [] { NotificationService<bool>::Notify(kPreloadScreenCompleted, true); });
  co_await RealSeconds(waitOnLoadEnd);
  FadeOut();
  co_await RealSeconds(fadeDuration);
  co_await NextFrame();
  // Blockers are looked at only after the fade, so they delay the removal and not the fade itself.
  co_await Until([this] { return progressEndBlocker.IsEmpty(); });
  co_await NextFrame();
  Destroy(Object());
  Log::Info("The loading screen has gone");
  NotificationService<bool>::Notify(kLoadingScreenFinished, true);
}

// The overlay works as a curtain: at alpha 0 the loading visuals are seen, at alpha 1 they are
// covered. Fading in therefore lowers it, and FadeOut raises it.
void LoadingScreenManager::FadeIn() {
  if (!fadesIn) return fadeOverlay->SetColor(fadeOverlay->GetColor().WithAlpha(0));
  if (!lastFrame || !placeLeft) {
    Tween::Fade(fadeOverlay, 0, fadeDuration).Unscaled();
    return;
  }
  // The picture of the place takes the overlay's part, and goes with its fade.
  fadeOverlay->SetColor(fadeOverlay->GetColor().WithAlpha(0));
  placeLeft->SetTexture(lastFrame);
  placeLeft->SetAlpha(1);
  placeLeft->Object()->SetActive(true);
  Tween::Fade(placeLeft, 0, fadeDuration).Unscaled().OnComplete(this, [this] {
    placeLeft->Object()->SetActive(false);
    placeLeft->SetTexture(nullptr);
    // Drops the screen's own hold on the picture, which is of no use after the fade.
    lastFrame = nullptr;
  });
}

void LoadingScreenManager::FadeOut() { Tween::Fade(fadeOverlay, 1, fadeDuration).Unscaled(); }

void LoadingScreenManager::ShowLoadingVisuals() {
  loadingIcon->SetActive(true);
  loadingDoneIcon->SetActive(false);
  progressBar->SetFill(0);
  loadingText->SetText(kLoadingScene);
}

void LoadingScreenManager::ShowCompletionVisuals() {
  loadingIcon->SetActive(false);
  loadingDoneIcon->SetActive(true);
  progressBar->SetFill(1);
  loadingText->SetText(kLoadingComplete);
}

void LoadingScreenManager::PickTip() {
  const auto news = GetSessionContext()->GetService<AnnouncementServices>();
  const auto announcements = news ? news->GetFilteredCollection("LoadingScreen") : nullptr;
  // An announcement takes precedence, and the general tip is fetched only when there is none.
  if (!announcements.IsEmpty()) return ShowAnnouncement(Random::Shared().Pick(announcements));

  const String tip = GetSessionContext()->AddService<PublicServices>()->GetLoadingTip();
  if (!tip.IsEmpty()) loadingTips->SetText(tip);
}

void LoadingScreenManager::ShowAnnouncement(const Ref<PlxAssetContainer>& announcement) {
  const auto pictures = announcement->assetMap.Get(AssetKinds::kBundledPicture);
  loadingIcon->SetActive(pictures.IsEmpty());
  if (!pictures.IsEmpty()) DownloadManager::LoadRawImage(Random::Shared().Pick(pictures), dynamicImage);

  DownloadManager::LoadFirst<LoadingScreenSettings>(announcement, AssetKinds::kJson)
      .Done(this, [this](const Ref<LoadingScreenSettings>& tips) {
        // The settings arrive later, when the label may already be gone.
        if (loadingTips && !tips->comments.IsEmpty()) loadingTips->SetText(Random::Shared().Pick(tips->comments));
      });
}

}  // namespace pelluna
