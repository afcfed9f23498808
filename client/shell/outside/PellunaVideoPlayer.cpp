/*
 * Starts or stops a video when the pointer is released over it. The settings that list the videos
 * are kept in a holder in the scene, so that they are loaded once and other players there can use
 * them.
 */
#include "client/shell/outside/PellunaVideoPlayer.h"

#include "client/services/account/PublicServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/VideoPlayerSettings.h"
#include "client/session/settings/VideoPlayerSettingsHolder.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/video/VideoPlayer.h"
#include "protocol/messages/commands/content/PlxSiteFrame.h"
#include "world/homes/editing/EditModeControl.h"

namespace pelluna {
namespace {

constexpr int kVideosFrame = 4;

}  // namespace

PELLUNA_COMPONENT(PellunaVideoPlayer);

void PellunaVideoPlayer::Describe(Type<PellunaVideoPlayer>& type) { type.Field("screen", &PellunaVideoPlayer::screen); }

void PellunaVideoPlayer::Start() {
  CursorOver::Start();
  videoPlayer = screen->GetComponent<VideoPlayer>();
  // Remains the address if the settings yield an empty one.
  videoPlayer->SetAddress(VideoPlayer::kSampleAddress);
  videoPlayer->Ended.Add(this, &PellunaVideoPlayer::EndReached);
  videoPlayer->Failed.Add(this, &PellunaVideoPlayer::EndReached);
}

void PellunaVideoPlayer::OnPointerUp(const Ref<PointerEvent>& event) {
  // In edit mode the event stays unused, free for other handlers.
  if (event->used || EditModeControl::EditMode()) return;
  if (videoPlayer->IsPlaying()) {
    screen->SetActive(false);
    videoPlayer->Stop();
  } else {
    PlayRandomVideo();
  }
  event->Use();
}

Promise<> PellunaVideoPlayer::PlayRandomVideo() {
  // If the settings do not load, the rejection ends the method here and the screen is not shown.
  const String address = (co_await LoadSettings())->settings->GetRandomVideo();
  if (!address.IsEmpty()) videoPlayer->SetOutsideAddress(address);
  screen->SetActive(true);
  videoPlayer->Play();
}

Promise<Weak<VideoPlayerSettingsHolder>> PellunaVideoPlayer::LoadSettings() {
  using Holder = VideoPlayerSettingsHolder;
  Weak<Holder> holder = FindInScene<Holder>();
  if (!holder) holder = SceneObject::Create("VideoPlayerConfig")->AddComponent<Holder>();
  if (holder->settings) co_return holder;
  try {
    const auto frame =
        co_await BaseController::GetSessionContext()->GetService<PublicServices>()->GetSiteFrame(kVideosFrame);
    const auto settings = co_await DownloadManager::LoadFirst<VideoPlayerSettings>(frame, AssetKinds::kJson);
    // The holder may have gone with its scene during the download. The catch below then finds it
    // null and reports no error.
    if (!holder) throw Rejected("The place was left");
    holder->settings = settings;
    co_return holder;
  } catch (const Rejected&) {
    if (holder) AnalyticsUtility::SiteFrameError(kVideosFrame);
    // Passed on so that PlayRandomVideo does not go on without settings.
    throw;
  }
}

}  // namespace pelluna
