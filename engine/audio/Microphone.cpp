#include "engine/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

constexpr const char* kStandInVariable = "PELLUNA_MICROPHONE";
/// Of the device's own buffer, which each frame empties.
constexpr int kCaptureSeconds = 1;

/// What stands in for the microphones: mono samples at a rate.
struct StandIn {
  std::string name;
  AudioClip::SampleList samples;
  int sampleRate = 0;

  /// Its sound at a moment, between its samples; silence after it.
  float At(double seconds) const {
    const double place = seconds * sampleRate;
    // A place of 2.5 gives the middle between samples 2 and 3. The last sample blends towards 0.
    const auto index = static_cast<size_t>(place);
    if (index >= samples.size()) return 0;
    const float next = index + 1 < samples.size() ? samples[index + 1] : 0;
    return samples[index] + (next - samples[index]) * static_cast<float>(place - static_cast<double>(index));
  }
};

class Recording {
 public:
  Recording(Ref<AudioClip> clip, bool loop, ALCdevice* capture) : clip(std::move(clip)), loop(loop), capture(capture) {}
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  ~Recording() {
    if (!capture) return;
    alcCaptureStop(capture);
    alcCaptureCloseDevice(capture);
  }

  bool IsOver() const { return over; }
  // A full clip leaves the position at its length, which is no frame of it, so 0 is given instead.
  int Position() const { return over ? 0 : position; }
  const Ref<AudioClip>& Clip() const { return clip; }

  void ListenTo(const StandIn& standIn, double seconds) {
    const int rate = clip->GetShape().sampleRate;
    // Counted from the total time, so that fractions of a sample are not lost between frames. At
    // 16000 Hz and 60 frames a second, the first frame adds 266 samples and the second 267.
    const auto wanted = static_cast<int64_t>(std::floor((heardSeconds + seconds) * rate));
    heardSeconds += seconds;
    std::vector<float> heard;
    for (int64_t frame = madeFrames; frame < wanted; ++frame)
      heard.push_back(standIn.At(static_cast<double>(frame) / rate));
    madeFrames = std::max(madeFrames, wanted);
    Add(heard);
  }

  void ListenToDevice() {
    ALCint available = 0;
    // Asks first how much is waiting, because OpenAL fails a request for more samples than it has.
    alcGetIntegerv(capture, ALC_CAPTURE_SAMPLES, 1, &available);
    if (available <= 0) return;
    std::vector<int16_t> pcm(static_cast<size_t>(available));
    alcCaptureSamples(capture, pcm.data(), available);
    std::vector<float> heard(pcm.size());
    // Dividing by 32768 maps the lowest value, -32768, to exactly -1; 16384 becomes 0.5.
    std::transform(pcm.begin(), pcm.end(), heard.begin(), [](int16_t sample) { return sample / 32768.0f; });
    Add(heard);
  }

 private:
  // Writes in pieces that end at the clip's end. With 100 frames, position 90 and 25 samples, 10
  // go to the end and, when looping, 15 to the start, leaving position 15; without looping those
  // 15 are dropped. The clip must have frames, or a looping recording would never leave this loop.
  void Add(std::span<const float> heard) {
    const int length = clip->GetShape().frames;
    while (!heard.empty() && !over) {
      const auto room = std::min<size_t>(heard.size(), static_cast<size_t>(length - position));
      clip->Write(position, heard.first(room));
      heard = heard.subspan(room);
      position += static_cast<int>(room);
      if (position < length) continue;
      if (loop) {
        position = 0;
      } else {
        over = true;
      }
    }
  }

  Ref<AudioClip> clip;
  bool loop;
  ALCdevice* capture;
  int position = 0;
  bool over = false;
  double heardSeconds = 0;
  int64_t madeFrames = 0;
};

struct State {
  bool permitted = true;
  bool standInRead = false;
  std::optional<StandIn> standIn;
  // Keyed by the resolved name, never by the empty one. Full recordings stay until they are ended
  // or replaced, or the state is cleared.
  std::map<std::string, std::unique_ptr<Recording>, std::less<>> recordings;
};

State& Current() {
  static State state;
  return state;
}

StandIn MakeStandIn(const AudioClip& voice, std::string name) {
  const AudioClip::Shape shape = voice.GetShape();
  const AudioClip::SampleList samples = voice.ReadSamples();
  StandIn standIn{std::move(name), {}, shape.sampleRate};
  // Samples are interleaved, so a stereo clip gives those at 0, 2, 4 and so on.
  for (size_t index = 0; index < samples.size(); index += static_cast<size_t>(shape.channels))
    standIn.samples.push_back(samples[index]);
  return standIn;
}

/// The stand-in, once the environment has been read for one.
const std::optional<StandIn>& CurrentStandIn() {
  State& state = Current();
  // Marked as read before trying, so a file that fails is tried and warned about once, not at
  // every call.
  if (std::exchange(state.standInRead, true)) return state.standIn;
  const char* path = std::getenv(kStandInVariable);
  if (!path || !*path) return state.standIn;
  try {
    Microphone::UseFile(path);
  } catch (const Error& error) {
    Log::Warning("The microphone's stand-in cannot be used: {}", error.what());
  }
  return state.standIn;
}

std::vector<std::string> CaptureDevices() {
  std::vector<std::string> devices;
  const ALCchar* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
  const ALCchar* preferred = alcGetString(nullptr, ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER);
  // OpenAL returns the names one after another, each closed by a null character, with an empty
  // name at the end. The 1 steps over that character.
  for (; name && *name; name += std::char_traits<char>::length(name) + 1) devices.emplace_back(name);
  if (preferred) {
    const auto found = std::find(devices.begin(), devices.end(), preferred);
    // Brings the default to the front and keeps the order of the rest: A, B, C with C preferred
    // becomes C, A, B.
    if (found != devices.end()) std::rotate(devices.begin(), found, found + 1);
  }
  return devices;
}

std::string DeviceNamed(const std::string& device) {
  if (!device.empty()) return device;
  const std::vector<std::string> devices = Microphone::Devices();
  return devices.empty() ? "" : devices.front();
}

void ListenAll() {
  State& state = Current();
  if (state.recordings.empty()) return;
  const std::optional<StandIn>& standIn = CurrentStandIn();
  for (const auto& [device, recording] : state.recordings) {
    if (recording->IsOver()) continue;
    if (standIn && device == standIn->name) {
      recording->ListenTo(*standIn, Time::UnscaledDelta());
    } else {
      recording->ListenToDevice();
    }
  }
}

/// Before anything that reads input, so that a frame hears what the device heard before it.
const bool kSystem = World::AddSystem(Phase::Input, "microphone", &ListenAll, -900);
// Replacing the state closes the capture devices, permits recording again and lets the environment
// be read anew.
const bool kReset = World::AddReset([] { Current() = {}; });

}  // namespace

Promise<bool> Microphone::RequestPermission() { return Promise<bool>::Resolved(Current().permitted); }

bool Microphone::HasPermission() { return Current().permitted; }

std::vector<std::string> Microphone::Devices() {
  if (const std::optional<StandIn>& standIn = CurrentStandIn()) return {standIn->name};
  return CaptureDevices();
}

Ref<AudioClip> Microphone::Start(const std::string& device, bool loop, int seconds, int sampleRate) {
  if (!HasPermission()) {
    Log::Warning("The microphone may not be used without the player's leave");
    return nullptr;
  }
  const std::string name = DeviceNamed(device);
  // Ends the earlier recording first, so that its device is closed before it is opened again. This
  // happens even if the request is then refused.
  End(name);
  if (name.empty() || seconds <= 0 || sampleRate <= 0) {
    Log::Warning("There is no microphone to record from");
    return nullptr;
  }
  const Ref<AudioClip> clip = AudioClip::Blank({sampleRate, 1, seconds * sampleRate});
  const std::optional<StandIn>& standIn = CurrentStandIn();
  ALCdevice* capture = nullptr;
  if (!standIn || name != standIn->name) {
    capture = alcCaptureOpenDevice(name.c_str(), static_cast<ALCuint>(sampleRate), AL_FORMAT_MONO16,
                                   kCaptureSeconds * sampleRate);
    if (!capture) {
      Log::Warning("The microphone '{}' cannot be opened", name);
      return nullptr;
    }
    alcCaptureStart(capture);
  }
  Current().recordings[name] = std::make_unique<Recording>(clip, loop, capture);
  return clip;
}

void Microphone::End(const std::string& device) {
  auto& recordings = Current().recordings;
  // Erasing destroys the recording, which stops and closes its device.
  if (const auto found = recordings.find(DeviceNamed(device)); found != recordings.end()) recordings.erase(found);
}

bool Microphone::IsRecording(const std::string& device) {
  const auto& recordings = Current().recordings;
  const auto found = recordings.find(DeviceNamed(device));
  return found != recordings.end() && !found->second->IsOver();
}

int Microphone::Position(const std::string& device) {
  const auto& recordings = Current().recordings;
  const auto found = recordings.find(DeviceNamed(device));
  return found == recordings.end() ? 0 : found->second->Position();
}

void Microphone::UseStandIn(const Ref<AudioClip>& voice, std::string name) {
  Current().recordings.clear();
  // Keeps the environment's file from replacing this choice later.
  Current().standInRead = true;
  Current().standIn = MakeStandIn(*voice, std::move(name));
}

void Microphone::UseFile(const std::string& path) {
  UseStandIn(AudioClip::Decode(Files::ReadBytes(path)), Files::NameOf(path));
}

void Microphone::StopStandIn() {
  Current().recordings.clear();
  Current().standInRead = true;
  Current().standIn.reset();
}

void Microphone::SetPermitted(bool permitted) { Current().permitted = permitted; }

}  // namespace pelluna
