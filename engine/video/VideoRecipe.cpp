/*
 * Reads video recipes from content, draws their pictures one by one and encodes them with a tune
 * into a file in memory. The reader checks the ranges that drawing relies on, such as a shot
 * length above zero. Encode fits the tune to the number of pictures, takes a fingerprint of
 * everything that goes in, and draws just when no kept video has that fingerprint. The kept videos
 * are shared between threads under a mutex. Pictures hold their lowest row first, while places in
 * a recipe are measured from the top.
 */
#include "engine/video/VideoRecipe.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <mutex>
#include <numbers>
#include <string_view>

#include "core/math/Math.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/synthesis/Score.h"
#include "engine/render/Texture.h"
#include "engine/video/Codecs.h"
#include "engine/video/VideoWriter.h"

namespace pelluna {
namespace {

constexpr float kMusicFadeSeconds = 0.6f;

/// `amount` from 0 to 256.
Color32 Mix(Color32 under, Color32 over, int amount) {
  // The full amount is 256, not 255, so that the shift by 8 gives `to` exactly. From 200 to 100 at
  // 128: -12800 >> 8 is -50, which gives 150.
  const auto mix = [amount](int from, int to) { return static_cast<uint8_t>(from + (((to - from) * amount) >> 8)); };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
}

/// The part of `picture` from (u, v) by `span`, in parts of its sides from its lowest corner, filtered to `wide` by
/// `high` pixels.
Picture Scale(const Picture& picture, Vector2 from, Vector2 span, int wide, int high) {
  // The picture must have pixels, or the upper bound falls below the lower; Draw tests the width
  // first. Ending at the last pixel leaves room for a crop of at least one, and the crop is then
  // cut to what remains.
  const int left = std::clamp(Math::RoundToInt(from.x * picture.Width()), 0, picture.Width() - 1);
  const int bottom = std::clamp(Math::RoundToInt(from.y * picture.Height()), 0, picture.Height() - 1);
  const int cropWide = std::clamp(Math::RoundToInt(span.x * picture.Width()), 1, picture.Width() - left);
  const int cropHigh = std::clamp(Math::RoundToInt(span.y * picture.Height()), 1, picture.Height() - bottom);
  const codecs::Owned<SwsContext> scaler(PELLUNA_AV(sws_getContext)(
      cropWide, cropHigh, AV_PIX_FMT_RGBA, wide, high, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler) throw FormatError("A picture cannot be scaled");
  Picture scaled(wide, high);
  // Points at the first pixel of the crop, while the stride stays that of the whole picture, so
  // the scaler steps over what lies beside it. A crop 80 wide of a picture 100 wide still advances
  // 400 bytes a row. Both sides hold the lowest row first, so nothing is flipped.
  const uint8_t* const source[] = {
      reinterpret_cast<const uint8_t*>(picture.Pixels().data() + static_cast<size_t>(bottom) * picture.Width() + left)};
  const int sourceStride[] = {4 * picture.Width()};
  uint8_t* const target[] = {reinterpret_cast<uint8_t*>(scaled.Pixels().data())};
  const int targetStride[] = {4 * wide};
  PELLUNA_AV(sws_scale)(scaler.get(), source, sourceStride, 0, cropHigh, target, targetStride);
  return scaled;
}

/// Lays `picture` over `frame` with its lowest corner at (left, bottom); its clear parts leave the frame as it was.
void Overlay(Picture& frame, const Picture& picture, int left, int bottom) {
  for (int row = 0; row < picture.Height(); ++row) {
    const int y = bottom + row;
    // An actor whose feet are near an edge reaches outside the frame; those pixels are skipped.
    if (y < 0 || y >= frame.Height()) continue;
    for (int column = 0; column < picture.Width(); ++column) {
      const int x = left + column;
      if (x < 0 || x >= frame.Width()) continue;
      const Color32 over = picture.At(column, row);
      Color32& pixel = frame.At(x, y);
      // Stretches alpha from 0..255 to the 0..256 that Mix takes: 255 becomes 256 and covers
      // fully, 127 stays 127, and 0 changes nothing.
      pixel = Mix(pixel, over, over.a + (over.a >> 7));
    }
  }
}

/// Videos made lately, by the fingerprint of all that they were made from. A few, since each holds a whole file.
constexpr size_t kVideosKept = 4;

struct MadeVideos {
  std::mutex mutex;
  std::deque<std::pair<uint64_t, Bytes>> videos;
};

MadeVideos& Kept() {
  // Made at the first call, which the language guards against several threads arriving at once.
  static MadeVideos made;
  return made;
}

std::optional<Bytes> FindMade(uint64_t key) {
  MadeVideos& made = Kept();
  const std::lock_guard lock(made.mutex);
  for (const auto& [each, video] : made.videos) {
    // Copied out while the lock is held, since another thread may push the entry out straight
    // afterwards.
    if (each == key) return video;
  }
  return std::nullopt;
}

void Keep(uint64_t key, const Bytes& video) {
  MadeVideos& made = Kept();
  const std::lock_guard lock(made.mutex);
  // The newest is in front and the oldest made drops off the back; being found does not move a
  // video forward. The lock is not held while drawing, so two threads making the same recipe at
  // once each add their own copy.
  made.videos.emplace_front(key, video);
  if (made.videos.size() > kVideosKept) made.videos.pop_back();
}

class Fingerprinter {
 public:
  // The count goes in before the content, so that {1, 2}, {3} and {1}, {2, 3} differ. The values
  // are hashed as raw bytes, so T must have no padding and no pointers. std::hash need agree with
  // itself only within one run, which is enough for videos kept in memory.
  template <class T>
  void Add(std::span<const T> values) {
    Mix(values.size());
    Mix(std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()}));
  }
  template <class T>
  void Add(const T& value) {
    Add(std::span<const T>(&value, 1));
  }
  uint64_t Result() const { return value; }

 private:
  // The result depends on the order of the calls. A multiplication carries bits only upwards;
  // adding the shifted value brings the high ones back down.
  void Mix(uint64_t more) { value = (value ^ more) * 0x100000001b3ull + (value >> 29); }

  uint64_t value = 0xcbf29ce484222325ull;
};

/// Of all that a video is made from: its pictures and its sound, which is the tune already fitted to its length.
uint64_t Fingerprint(const VideoRecipe& recipe, const AudioClip::SampleList& tune) {
  // Whatever Draw or Encode reads from a recipe has to be added here, or a changed recipe would be
  // given the video of the old one.
  Fingerprinter print;
  for (const int number : {recipe.width, recipe.height, recipe.frameRate}) print.Add(number);
  print.Add(std::span<const float>(tune));
  print.Add(recipe.shots.size());
  for (const VideoRecipe::Shot& shot : recipe.shots) {
    for (const Picture* picture : {&shot.picture, &shot.actor}) {
      print.Add(picture->Width());
      print.Add(picture->Height());
      print.Add(picture->Pixels());
    }
    for (const float number :
         {shot.seconds, shot.zoom.x, shot.zoom.y, shot.from.x, shot.from.y, shot.to.x, shot.to.y, shot.actorHeight})
      print.Add(number);
    print.Add(shot.hops);
  }
  return print.Result();
}

/// The tune at the synthesiser's rate in one channel, softened towards its end.
AudioClip::SampleList Tune(const Ref<AudioClip>& music, int frames) {
  AudioClip::SampleList tune(frames, 0.0f);
  // Without music the tune is all silence, but has its full length, so Encode can slice it just
  // the same.
  if (!music) return tune;
  const AudioClip::Shape shape = music->GetShape();
  const AudioClip::SampleList samples = music->ReadSamples();
  const double step = static_cast<double>(shape.sampleRate) / Score::kSampleRate;
  const int fade = static_cast<int>(kMusicFadeSeconds * Score::kSampleRate);
  for (int i = 0; i < frames; ++i) {
    // Takes the sample at or before the wanted time, without filtering: a clip at twice the
    // synthesiser's rate has a step of 2, so every second frame is used. Multiplying by i avoids
    // the rounding error that repeated adding would build up.
    const auto source = static_cast<size_t>(i * step);
    // A clip shorter than the video is not repeated; the rest stays silent. A longer one is cut at
    // `frames`.
    if (source >= static_cast<size_t>(shape.frames)) break;
    float sum = 0;
    for (int channel = 0; channel < shape.channels; ++channel) sum += samples[source * shape.channels + channel];
    // The fade is measured from the end of the video, not of the clip: with 0.3 of the 0.6 seconds
    // left the factor is 0.5.
    const float softened = std::min(1.0f, static_cast<float>(frames - i) / static_cast<float>(fade));
    tune[i] = sum / static_cast<float>(shape.channels) * softened;
  }
  return tune;
}

Picture ReadPicture(const ContentValue& value, AssetContext& context) {
  return context.Load<Texture>(value)->ReadPixels();
}

Vector2 ReadPlace(const ContentValue& shot, std::string_view name, Vector2 fallback) {
  const ContentValue* place = shot.Find(name);
  if (!place) return fallback;
  const Vector2 read = place->AsVector2();
  if (read.x < 0 || read.x > 1 || read.y < 0 || read.y > 1) place->Fail("expected parts of the picture, from 0 to 1");
  return read;
}

Ref<Asset> ReadVideoRecipe(const ContentValue& value, AssetContext& context) {
  value.AllowKeys({"size", "frameRate", "music", "shots"});
  Ref<VideoRecipe> recipe = New<VideoRecipe>();
  if (const ContentValue* size = value.Find("size")) {
    const Vector2 read = size->AsVector2();
    recipe->width = Math::RoundToInt(read.x);
    recipe->height = Math::RoundToInt(read.y);
    // Both sides must be even because the encoder's colour planes have half the width and height;
    // VideoWriter refuses odd ones.
    if (recipe->width < 16 || recipe->height < 16 || recipe->width > 1920 || recipe->height > 1080 ||
        recipe->width % 2 || recipe->height % 2)
      size->Fail("expected an even width and height from 16 by 16 to 1920 by 1080");
  }
  recipe->frameRate = value.Get("frameRate", recipe->frameRate);
  if (recipe->frameRate < 1 || recipe->frameRate > 60) value["frameRate"].Fail("expected 1 to 60 pictures a second");
  if (const ContentValue* music = value.Find("music")) recipe->music = context.Load<AudioClip>(*music);
  for (const ContentValue& read : value["shots"].AsList()) {
    read.AllowKeys({"picture", "seconds", "zoom", "actor", "from", "to", "actorHeight", "hops"});
    VideoRecipe::Shot& shot = recipe->shots.emplace_back();
    shot.picture = ReadPicture(read["picture"], context);
    shot.seconds = read.Get("seconds", shot.seconds);
    // Written as a negation so that NaN, which fails every such comparison, is refused too.
    if (!(shot.seconds > 0 && shot.seconds <= 60)) read["seconds"].Fail("expected a number of seconds up to 60");
    if (const ContentValue* zoom = read.Find("zoom")) {
      shot.zoom = zoom->AsVector2();
      // From 1 upwards, the part of the picture that Draw cuts out cannot be larger than the
      // picture.
      if (shot.zoom.x < 1 || shot.zoom.y < 1 || shot.zoom.x > 4 || shot.zoom.y > 4) zoom->Fail("expected 1 to 4");
    }
    if (const ContentValue* actor = read.Find("actor")) shot.actor = ReadPicture(*actor, context);
    shot.from = ReadPlace(read, "from", shot.from);
    // Falls back to the `from` just read, so it must come second; an actor given only `from` then
    // stays in place.
    shot.to = ReadPlace(read, "to", shot.from);
    shot.actorHeight = read.Get("actorHeight", shot.actorHeight);
    if (!(shot.actorHeight > 0 && shot.actorHeight <= 1)) read["actorHeight"].Fail("expected a part of the height");
    shot.hops = read.Get("hops", shot.hops);
    if (shot.hops < 0 || shot.hops > 50) read["hops"].Fail("expected 0 to 50 hops");
  }
  if (recipe->shots.empty()) value["shots"].Fail("a video needs a shot");
  return recipe;
}

const AssetKindRegistration kVideos(
    {.name = "video", .type = typeid(VideoRecipe), .extensions = {".video.yaml"}, .fromValue = ReadVideoRecipe});

}  // namespace

int VideoRecipe::PictureCount() const {
  int count = 0;
  // Each shot is rounded by itself and has at least one picture: at 20 a second, 3 seconds give 60
  // and 0.01 seconds give 1. Draw repeats this formula, and the two must agree, or pictures would
  // fall into the wrong shot.
  for (const Shot& shot : shots) count += std::max(1, static_cast<int>(std::lround(shot.seconds * frameRate)));
  return count;
}

Picture VideoRecipe::Draw(int number) const {
  const Shot* shot = nullptr;
  int first = 0;
  for (const Shot& each : shots) {
    const int count = std::max(1, static_cast<int>(std::lround(each.seconds * frameRate)));
    shot = &each;
    // `first` is the number of the shot's first picture. With shots of 60 and 40 pictures, number
    // 70 passes the first shot and is picture 10 of the second.
    if (number < first + count) break;
    first += count;
  }
  if (!shot || shot->picture.Width() == 0) return Picture(width, height, {255, 255, 255, 255});
  const float seconds = static_cast<float>(number - first) / static_cast<float>(frameRate);
  const float progress = Math::Clamp01(seconds / shot->seconds);
  const float zoom = Math::SmoothStep(shot->zoom.x, shot->zoom.y, progress);
  // The picture covers the frame, its middle in the middle, cut at the sides that do not fit.
  const float frameAspect = static_cast<float>(width) / static_cast<float>(height);
  const float pictureAspect = static_cast<float>(shot->picture.Width()) / static_cast<float>(shot->picture.Height());
  // The side that is too long is cut, then both shrink by the zoom. For a frame of 512 by 288 and
  // a square picture, the width is 1 and the height 1 / 1.78 = 0.56; a zoom of 2 halves them to
  // 0.5 and 0.28.
  const Vector2 span{(frameAspect < pictureAspect ? frameAspect / pictureAspect : 1) / zoom,
                     (frameAspect < pictureAspect ? 1 : pictureAspect / frameAspect) / zoom};
  Picture frame = Scale(shot->picture, {0.5f - span.x / 2, 0.5f - span.y / 2}, span, width, height);

  if (shot->actor.Width() > 0) {
    const int actorHigh = std::max(1, Math::RoundToInt(shot->actorHeight * static_cast<float>(height)));
    // Multiplied before dividing, since these are whole numbers and the ratio alone would be
    // rounded down first.
    const int actorWide = std::max(1, actorHigh * shot->actor.Width() / shot->actor.Height());
    // The absolute sine gives one arch for each hop, with the feet on the ground between them: two
    // hops peak at a quarter and three quarters of the shot.
    const float hop = shot->hops > 0 ? std::abs(std::sin(std::numbers::pi_v<float> * shot->hops * progress)) : 0;
    const Vector2 feet{Math::Lerp(shot->from.x, shot->to.x, progress), Math::Lerp(shot->from.y, shot->to.y, progress)};
    const int left = Math::RoundToInt(feet.x * static_cast<float>(width)) - actorWide / 2;
    // Turns a place from the top into a lowest row: for a height of 288 and feet at 0.8, 288 - 230
    // = 58. At the peak of a hop 0.08 is taken off, and 288 - 207 = 81 puts the actor higher.
    const int bottom = height - Math::RoundToInt((feet.y - hop * kHopHeight) * static_cast<float>(height));
    Overlay(frame, Scale(shot->actor, {0, 0}, {1, 1}, actorWide, actorHigh), left, bottom);
  }

  // Each shot comes up out of white.
  if (seconds < kFadeSeconds) {
    // The first picture of a shot is pure white at 256; after 0.15 of the 0.3 seconds it is 128,
    // half white.
    const int white = static_cast<int>((1 - seconds / kFadeSeconds) * 256);
    for (Color32& pixel : frame.Pixels()) pixel = Mix(pixel, {255, 255, 255, 255}, white);
  }
  return frame;
}

Bytes VideoRecipe::Encode() const {
  // Needed before the lookup because it tells the samples for each picture. When a kept video is
  // returned, its destructor discards the file it began.
  VideoWriter writer(width, height, frameRate);
  const int count = PictureCount();
  const AudioClip::SampleList tune = Tune(music, count * writer.SamplesPerPicture());
  // The same recipe, played again, is not drawn and compressed again.
  const uint64_t key = Fingerprint(*this, tune);
  if (std::optional<Bytes> made = FindMade(key)) return std::move(*made);
  for (int number = 0; number < count; ++number) {
    writer.WritePicture(number, Draw(number));
    // The tune has exactly `count` such slices, so the last one ends at its end.
    writer.WriteSound(number, std::span(tune).subspan(static_cast<size_t>(number) * writer.SamplesPerPicture(),
                                                      writer.SamplesPerPicture()));
  }
  Bytes video = writer.Finish();
  Keep(key, video);
  return video;
}

}  // namespace pelluna
