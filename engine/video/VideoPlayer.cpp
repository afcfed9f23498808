/*
 * Plays a video on a texture and its sound through an AudioSource. The state of one playing lives
 * in a Playback, which Play makes and Stop drops. Update carries it along without waiting: Load
 * polls the download, then the thread that opens the file, and once there is a decoder the picture
 * due by the real-time clock is shown. Errors met on the way, those of the thread included, end
 * the playback and raise Failed.
 */
#include "engine/video/VideoPlayer.h"

#include <future>
#include <optional>

#include "core/async/PendingWork.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/HttpRequest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/video/SampleVideo.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoRecipe.h"

namespace pelluna {
namespace {

struct OpenedVideo {
  std::unique_ptr<VideoDecoder> decoder;
  AudioClip::SampleList sound;
};

/// Runs on a thread of its own, because a long sound track takes a while to decode, and a recipe to draw.
OpenedVideo Open(std::optional<Bytes> file, const VideoRecipe* recipe) {
  // Downloaded bytes come first, then a recipe; with neither, the sample is made.
  auto decoder = std::make_unique<VideoDecoder>(file     ? std::move(*file)
                                                : recipe ? recipe->Encode()
                                                         : MakeSampleVideo());
  AudioClip::SampleList sound = decoder->ReadSound();
  return {std::move(decoder), std::move(sound)};
}

}  // namespace

/// One playing goes through downloading, opening and showing.
struct VideoPlayer::Playback {
  ~Playback() {
    if (download) download->Abort();
    if (speaker) speaker->SetClip(nullptr);
  }

  // Held from the start of the playback until the video is open or the playback is dropped.
  std::optional<PendingWork> loading{std::in_place};
  Ref<HttpRequest> download;
  /// Kept until the thread that makes it into a video has ended, which the end of `opening` waits for.
  Ref<VideoRecipe> recipe;
  // A future from std::async waits in its destructor, so Stop blocks until a running Open has
  // returned.
  std::future<OpenedVideo> opening;
  std::unique_ptr<VideoDecoder> decoder;
  // The source belongs to the object and may go before the playback does, so it is tested before
  // use.
  Weak<AudioSource> speaker;
  double startedAt = 0;
};

PELLUNA_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  using Self = VideoPlayer;
  type.Field("address", &Self::address).Field("playOnEnable", &Self::playOnEnable).Field("loop", &Self::loop);
  type.Operation("Play", &Self::Play).Operation("Stop", &Self::Stop);
}

void VideoPlayer::Play() {
  // This comes before the test below, so Play on a disabled component still ends what was playing.
  Stop();
  if (!IsActiveAndEnabled()) return;
  playback = std::make_unique<Playback>();
  if (address == kSampleAddress) {
    playback->opening = std::async(std::launch::async, Open, std::nullopt, nullptr);
  } else if (address.View().starts_with(kBuiltInPrefix)) {
    // Only the index of built-in content is asked, so an address from elsewhere never names a file.
    try {
      playback->recipe = Resources::Load<VideoRecipe>(address.View().substr(kBuiltInPrefix.size()));
      if (!playback->recipe) throw IoError("there is no such video");
    } catch (const Error& error) {
      Log::Warning("The video {} cannot be played: {}", address, error.what());
      // Stopping comes before the event, so that a handler may call Play again without having its
      // new playback dropped here.
      Stop();
      Failed.Raise();
      return;
    }
    playback->opening = std::async(std::launch::async, Open, std::nullopt, playback->recipe.Get());
  } else {
    playback->download = remoteOnly ? HttpRequest::GetRemote(address) : HttpRequest::Get(address);
    playback->download->Send();
  }
}

void VideoPlayer::Stop() { playback.reset(); }

float VideoPlayer::Position() const {
  return playback && playback->decoder ? static_cast<float>(Time::PreciseReal() - playback->startedAt) : 0;
}

const Ref<Texture>& VideoPlayer::GetTexture() {
  // The texture is made once and later pictures replace its pixels, so the material set in
  // OnEnable keeps showing the right one.
  if (!texture) texture = New<Texture>(Picture(1, 1, {0, 0, 0, 255}), TextureOptions{.mipmaps = false});
  return texture;
}

void VideoPlayer::OnEnable() {
  if (const auto screen = GetComponent<Renderer>()) screen->GetMaterial()->SetTexture(GetTexture());
  if (playOnEnable) Play();
}

void VideoPlayer::Update() {
  try {
    if (!playback || !Load()) return;
    ShowDuePicture();
    // Finish may drop the playback, so nothing after it here may use it.
    if (playback->decoder->HasEnded(Position())) Finish();
  } catch (const Error& error) {
    Log::Warning("The video {} cannot be played: {}", address, error.what());
    Stop();
    Failed.Raise();
  }
}

bool VideoPlayer::Load() {
  if (playback->decoder) return true;
  if (const Ref<HttpRequest> download = playback->download) {
    if (!download->IsDone()) return false;
    if (!download->Succeeded()) throw IoError(download->ErrorText().Str());
    playback->opening = std::async(std::launch::async, Open, download->Body(), nullptr);
    // Clearing the request makes the next calls go straight to the future; otherwise each Update
    // would start another opening.
    playback->download = nullptr;
  }
  // A wait of zero seconds just asks for the state, so the frame is not held up.
  if (playback->opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;

  // Whatever Open threw on its thread is thrown again here, within reach of the catch in Update.
  OpenedVideo video = playback->opening.get();
  playback->decoder = std::move(video.decoder);
  playback->loading.reset();
  if (!video.sound.empty()) {
    playback->speaker = GetComponent<AudioSource>();
    if (!playback->speaker) playback->speaker = Object()->AddComponent<AudioSource>();
    playback->speaker->SetClip(
        AudioClip::FromSamples(std::move(video.sound), VideoDecoder::kSoundRate, VideoDecoder::kSoundChannels));
  }
  // The clock starts once the video is open, so the time spent loading skips no pictures.
  StartFromBeginning();
  return true;
}

void VideoPlayer::StartFromBeginning() {
  playback->startedAt = Time::PreciseReal();
  if (playback->speaker) playback->speaker->Play();
}

void VideoPlayer::ShowDuePicture() {
  if (std::optional<Picture> picture = playback->decoder->AdvanceTo(Position()))
    GetTexture()->SetPixels(std::move(*picture));
}

void VideoPlayer::Finish() {
  if (loop) {
    playback->decoder->Rewind();
    StartFromBeginning();
  } else {
    Stop();
  }
  // Raised last, when the playback is already rewound or gone, so a handler can call Play or Stop
  // freely.
  Ended.Raise();
}

}  // namespace pelluna
