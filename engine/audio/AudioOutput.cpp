/*
 * Owns the program's one OpenAL device and context, and turns clips into buffers and channels into
 * playing sources. Both ways of opening close the earlier output first and then share Start. Each
 * closing advances a generation number, which tells buffers and channels that outlive their device
 * that their OpenAL names no longer count. A clip keeps its buffer after the first channel has
 * made it, so later channels share the samples.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"

namespace pelluna {
namespace {

constexpr float kHighestGain = 10;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool rendering = false;
/// Counts closings. Buffers and sources of an earlier opening went with their device.
int generation = 0;
std::vector<std::unique_ptr<AudioChannel>> finishing;

const Reset kClose(Reset::OnShutdown, &AudioOutput::Close);

// A null device leaves the context null and so takes the failing path too, where Close also gives
// back a device whose context could not be made.
bool Start(ALCdevice* opened, const ALCint* attributes) {
  device = opened;
  context = device ? alcCreateContext(device, attributes) : nullptr;
  if (context && alcMakeContextCurrent(context)) return true;
  Log::Warning("No sound device could be opened, so the game is silent");
  AudioOutput::Close();
  return false;
}

// Clamping lets NaN through, and converting that to an integer is undefined, so it becomes
// silence. 0.5 gives 16383, and 1.5 gives 32767 as 1 does.
int16_t ToPcm(float sample) {
  return std::isnan(sample) ? 0 : static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
}

}  // namespace

/// A clip's samples on the device.
class AudioBuffer {
 public:
  explicit AudioBuffer(const AudioClip& clip) {
    const AudioClip::SampleList samples = clip.ReadSamples();
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm);
    alGenBuffers(1, &id);
    alBufferData(id, clip.GetShape().channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.GetShape().sampleRate);
  }
  AudioBuffer(const AudioBuffer&) = delete;
  AudioBuffer& operator=(const AudioBuffer&) = delete;
  ~AudioBuffer() {
    // A later context may have given the same number to another buffer, so a name from an earlier
    // opening must not be deleted.
    if (IsLive()) alDeleteBuffers(1, &id);
  }

  bool IsLive() const { return madeIn == generation; }
  ALuint Id() const { return id; }

 private:
  ALuint id = 0;
  int madeIn = generation;
};

bool AudioOutput::OpenDevice() {
  Close();
  return Start(alcOpenDevice(nullptr), nullptr);
}

bool AudioOutput::OpenForRendering() {
  Close();
  constexpr ALCint kFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRenderRate, 0};
  // Set only after Start, whose failing path runs Close and clears the flag.
  return rendering = Start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

std::vector<float> AudioOutput::Render(int frames) {
  if (!rendering) throw InvalidOperationError("The sound output is not open for rendering");
  // Two floats a frame: 480 frames, 10 ms at this rate, take 960.
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  alcRenderSamplesSOFT(device, samples.data(), frames);
  return samples;
}

bool AudioOutput::IsOpen() { return context != nullptr; }

void AudioOutput::Close() {
  // The order matters. Waiting channels delete their sources while the context is current and
  // their generation still counts; then the context goes, and the device that carried it last.
  finishing.clear();
  ++generation;
  rendering = false;
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

AudioChannel::AudioChannel(AudioClip& clip, float startSeconds, const Settings& settings) {
  if (!AudioOutput::IsOpen()) return;
  if (!clip.buffer || !clip.buffer->IsLive()) clip.buffer = std::make_shared<AudioBuffer>(clip);
  buffer = clip.buffer;
  alGenSources(1, &source);
  // The source stays 0 when OpenAL has none to give, and the channel is then silent for good.
  if (!IsLive()) return;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Id()));
  // OpenAL caps a source's gain at 1 by default, which would flatten one-shots scaled above that.
  alSourcef(source, AL_MAX_GAIN, kHighestGain);
  alSourcef(source, AL_SEC_OFFSET, startSeconds);
  Apply(settings);
  alSourcePlay(source);
}

AudioChannel::~AudioChannel() {
  // This runs before the buffer member is released, as OpenAL refuses to delete a buffer that a
  // source still uses.
  if (IsLive()) alDeleteSources(1, &source);
}

void AudioChannel::Apply(const Settings& settings) {
  if (!IsLive()) return;
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop);
}

void AudioChannel::LetFinish(std::unique_ptr<AudioChannel> channel) {
  if (channel) finishing.push_back(std::move(channel));
  // Sweeps on each call, even one with a null channel. A channel from a closed output keeps the
  // initial AL_STOPPED and is dropped.
  std::erase_if(finishing, [](const std::unique_ptr<AudioChannel>& kept) {
    ALint state = AL_STOPPED;
    if (kept->IsLive()) alGetSourcei(kept->source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
  });
}

// A channel made while the output was closed has no buffer, so the source must be tested first.
bool AudioChannel::IsLive() const { return source != 0 && buffer->IsLive(); }

}  // namespace pelluna
