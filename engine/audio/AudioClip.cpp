/*
 * Describes a sound by its shape and a function that makes its samples on demand. Decode opens the
 * file's bytes through libsndfile for the shape, and the stored function opens them again for each
 * reading. A blank clip works differently: its function and `written` share one sample list, which
 * Write changes in place. The constructor checks each shape, so the offset arithmetic further down
 * can count on one or two channels and at most kMaxFrames frames.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"

namespace pelluna {
namespace {

/// About 25 minutes of stereo. A file's header may claim anything.
constexpr int kMaxFrames = 1 << 26;

/// A sound file in memory, open for reading.
class SoundFile {
 public:
  explicit SoundFile(ByteView bytes) : bytes(bytes) {
    SF_VIRTUAL_IO access = {.get_filelen = &Size, .seek = &Seek, .read = &Read, .tell = &Tell};
    file = sf_open_virtual(&access, SFM_READ, &info, this);
    if (!file) throw FormatError("The sound cannot be decoded: {}", sf_strerror(nullptr));
  }
  // libsndfile holds this object's address for its callbacks and the destructor closes the handle,
  // so a copy would read through the original and close the file twice.
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;
  ~SoundFile() { sf_close(file); }

  AudioClip::Shape GetShape() const {
    // Without the limit, a claimed length of 2^32 + 1 frames would shrink to 1 in the cast. Cut to
    // INT32_MAX, it is still above kMaxFrames and the clip's constructor refuses it.
    return {info.samplerate, info.channels, static_cast<int>(std::min<sf_count_t>(info.frames, INT32_MAX))};
  }

  /// What a damaged file no longer holds is silence.
  AudioClip::SampleList ReadAll() {
    // The list starts out as zeros and the reading overwrites only the frames it can decode.
    AudioClip::SampleList samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    if (sf_error(file) != SF_ERR_NO_ERROR) Log::Warning("A sound is damaged: {}", sf_strerror(file));
    return samples;
  }

 private:
  static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }

  // Keeps the position between 0 and the size, which Read relies on. In 1000 bytes, an offset of
  // 5000 from position 100 is cut to 900 and ends at 1000; one of -300 ends at 0.
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
    return Of(self).position = origin + std::clamp(offset, -origin, Size(self) - origin);
  }

  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    count = std::clamp<sf_count_t>(count, 0, Size(self) - Tell(self));
    std::copy_n(Of(self).bytes.begin() + Tell(self), count, static_cast<uint8_t*>(target));
    Of(self).position += count;
    return count;
  }

  ByteView bytes;
  sf_count_t position = 0;
  SF_INFO info{};
  SNDFILE* file;
};

}  // namespace

AudioClip::AudioClip(Shape shape, std::function<SampleList()> makeSamples)
    : shape(shape), makeSamples(std::move(makeSamples)) {
  if (shape.sampleRate <= 0 || shape.channels < 1 || shape.channels > 2 || shape.frames < 0 ||
      shape.frames > kMaxFrames) {
    throw FormatError("A sound of {} frames in {} channels at {} Hz cannot be played", shape.frames, shape.channels,
                      shape.sampleRate);
  }
}

Ref<AudioClip> AudioClip::FromSamples(SampleList samples, int sampleRate, int channels) {
  // The max prevents a division by zero, so that a channel count of 0 reaches the constructor and
  // is refused there. Seven stereo samples make 3 frames, and ReadSamples drops the odd one.
  const Shape shape = {sampleRate, channels, static_cast<int>(samples.size()) / std::max(channels, 1)};
  return New<AudioClip>(shape, [samples = std::move(samples)] { return samples; });
}

Ref<AudioClip> AudioClip::Decode(Bytes file) {
  const Shape shape = SoundFile(file).GetShape();
  // The function owns the bytes, because SoundFile only has a view of them.
  return New<AudioClip>(shape, [file = std::move(file)] { return SoundFile(file).ReadAll(); });
}

Ref<AudioClip> AudioClip::TryDecode(Bytes file) {
  try {
    return Decode(std::move(file));
  } catch (const FormatError& error) {
    Log::Warning("{}", error.what());
    return nullptr;
  }
}

Ref<AudioClip> AudioClip::Blank(Shape shape) {
  auto written = std::make_shared<SampleList>();
  // The clip comes before the resize so that a bad shape throws before it can set the size of an
  // allocation.
  Ref<AudioClip> clip = New<AudioClip>(shape, [written] { return *written; });
  written->resize(static_cast<size_t>(shape.frames) * static_cast<size_t>(shape.channels));
  clip->written = std::move(written);
  return clip;
}

AudioClip::SampleList AudioClip::ReadSamples() const {
  SampleList samples = makeSamples();
  // Pads with silence or trims, so that the list matches the shape whatever the function returned.
  // The ranged overload needs this for its iterators.
  samples.resize(static_cast<size_t>(shape.frames * shape.channels));
  return samples;
}

// Of 1000 frames, 200 from frame 900 on give the last 100, and 100 from frame -50 on give the
// first 50. Only a blank clip can copy just the range; any other makes all its samples for each
// call.
AudioClip::SampleList AudioClip::ReadSamples(int firstFrame, int frames) const {
  const int first = std::clamp(firstFrame, 0, shape.frames);
  const int end = std::clamp(firstFrame + std::max(frames, 0), first, shape.frames);
  const auto from = static_cast<ptrdiff_t>(first) * shape.channels;
  const auto to = static_cast<ptrdiff_t>(end) * shape.channels;
  if (written) return {written->begin() + from, written->begin() + to};
  const SampleList all = ReadSamples();
  return {all.begin() + from, all.begin() + to};
}

void AudioClip::Write(int firstFrame, std::span<const float> samples) {
  if (!written) throw InvalidOperationError("Only a blank sound can be written to");
  const auto from = static_cast<ptrdiff_t>(std::clamp(firstFrame, 0, shape.frames)) * shape.channels;
  // Counts samples, not frames. In a stereo clip of 100 frames, writing from frame 90 starts at
  // sample 180 and leaves room for 20.
  const auto count = std::min<ptrdiff_t>(std::ssize(samples), std::ssize(*written) - from);
  if (count <= 0) return;
  std::copy_n(samples.begin(), count, written->begin() + from);
  // The device's copy is out of date; a channel that plays keeps its own.
  buffer.reset();
}

}  // namespace pelluna
