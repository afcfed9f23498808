/*
 * Records speech, draws it as a waveform and sends it off as a WAVE file to become text. Start
 * launches Record, which mutes the game, listens in overlapping windows and ends through
 * EndRecording or EndWithError. Each outcome, good or bad, reaches listeners through
 * OnSpeechSuccess. StopListening undoes the muting and the recording on each of these ways out,
 * guided by the flags muted and listening. SpeechInstructions is a separate dialog that remembers
 * whether the player wants to see it again.
 */
#include "client/shell/help/SpeechViewer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "client/services/reference/SpeechServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/sound/AudioMixerController.h"
#include "core/diagnostics/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Toggle.h"

namespace pelluna {
namespace {

constexpr const char* kMaster = "Master";
constexpr const char* kDefaultMicrophone = "";

// Low byte first, as WAVE requires: 0x1234 is written as 34 12.
void Put16(Bytes& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutText(Bytes& out, const char* text) { out.insert(out.end(), text, text + std::strlen(text)); }

}  // namespace

void ISpeaksAnswers::SilenceAll() {
  for (const auto& speaker : FindAllInScene<ISpeaksAnswers>())
    if (speaker) speaker->CancelSpeech();
}

PELLUNA_COMPONENT(SpeechViewer);

void SpeechViewer::Describe(Type<SpeechViewer>& type) {
  using Self = SpeechViewer;
  type.Field("lineRenderer", &Self::lineRenderer).Field("serverCall", &Self::serverCall);
  type.Field("recordChunckLength", &Self::recordChunckLength)
      .Field("recordSlidingIncrement", &Self::recordSlidingIncrement);
  type.Field("xScaling", &Self::xScaling).Field("yScaling", &Self::yScaling);
  type.Field("detectionThreshold", &Self::detectionThreshold).Field("maxRecording", &Self::maxRecording);
  type.Field("sampleRate", &Self::sampleRate).Field("detectionStart", &Self::detectionStart);
  type.Field("consecutiveChuncksUnderLevel", &Self::consecutiveChuncksUnderLevel).Field("timeout", &Self::timeout);
}

void SpeechViewer::Start() {
  detectionUnderLevelReminder = consecutiveChuncksUnderLevel;
  const auto uiCamera = SceneObject::Find("UI Camera");
  if (const auto canvas = GetComponent<Canvas>(); canvas && uiCamera)
    canvas->SetCamera(uiCamera->GetComponent<Camera>());
  StartRoutine(Record());
}

Routine SpeechViewer::Record() {
  // The level is saved before it is set to 0, and muted is raised only then, so StopListening
  // gives back the right value.
  mixerLevel = AudioMixerController::GetMixerValue(kMaster);
  AudioMixerController::SetMixerValue(kMaster, 0);
  muted = true;

  if (!co_await Microphone::RequestPermission()) {
    EndWithError("There is no user authorization for microphone usage!");
    co_return;
  }
  Log::Info("Has user authorization for microphones!");
  if (Microphone::Devices().empty()) {
    EndWithError("No microphones are available for this app!");
    co_return;
  }
  audioSource = GetComponent<AudioSource>();
  if (!audioSource) audioSource = Object()->AddComponent<AudioSource>();
  clip = Microphone::Start(kDefaultMicrophone, false, maxRecording, sampleRate);
  // Stays false when the microphone did not start, so StopListening will not try to end it.
  listening = static_cast<bool>(clip);
  if (!clip) {
    EndRecording(0);
    co_return;
  }
  audioSource->SetClip(clip);

  int offset = 0;
  while (Microphone::IsRecording(kDefaultMicrophone)) {
    // Waits until a whole window lies beyond the offset. At 16000 samples a second, 7000 samples
    // take about 0.44 seconds.
    if (Microphone::Position(kDefaultMicrophone) - offset <= recordChunckLength) {
      co_await FrameEnd();
      continue;
    }
    const AudioClip::SampleList window = clip->ReadSamples(offset, recordChunckLength);
    co_await DisplaySoundBite(window);
    // The step is shorter than the window: with 700 and 7000, neighbouring windows share 6300
    // samples, so the waveform glides.
    offset += recordSlidingIncrement;
    // Silence does not count at the start, to give the player time to begin. With 2 seconds at
    // 16000 the limit is 32000, so the first window judged is the one that brings the offset to
    // 32200.
    if (offset <= detectionStart * static_cast<float>(sampleRate)) {
      detectionUnderLevelReminder = consecutiveChuncksUnderLevel;
      continue;
    }
    const auto loudest = std::ranges::max(window, {}, [](float sample) { return std::abs(sample); });
    if (std::abs(loudest) >= detectionThreshold) {
      // Any loud sample starts the count afresh. From 3, three quiet windows in a row bring it to
      // 0 and the fourth ends the recording.
      detectionUnderLevelReminder = consecutiveChuncksUnderLevel;
    } else if (detectionUnderLevelReminder == 0) {
      EndRecording(offset);
      co_return;
    } else {
      --detectionUnderLevelReminder;
    }
  }
  // The loop also ends when the microphone stops by itself, with the clip full. Its position may
  // read 0 by then, so an offset that has moved counts as proof of sound. The length is then the
  // whole clip, 10 times 16000 frames.
  const bool heardAny = Microphone::Position(kDefaultMicrophone) != 0 || offset > 0;
  EndRecording(heardAny ? maxRecording * sampleRate : 0);
}

Routine SpeechViewer::DisplaySoundBite(AudioClip::SampleList samples) {
  const int count = static_cast<int>(samples.size());
  for (int start = 0; start < count; start += recordChunckLength) {
    const int n = std::min(recordChunckLength, count - start);
    if (lineRenderer) {
      lineRenderer->points.resize(n);
      // Subtracting half the count centres the line: 7000 points at a scaling of 0.1 start at x =
      // -350.
      for (int i = 0; i < n; ++i)
        lineRenderer->points[i] = Vector3(xScaling * static_cast<float>(i - n / 2), yScaling * samples[start + i], 0);
    }
    co_await NextFrame();
  }
}

// May be called repeatedly, as by EndRecording, EndWithError and OnDestroy in turn: exchange
// clears each flag, so the level is restored and the microphone ended once.
void SpeechViewer::StopListening() {
  if (std::exchange(muted, false)) AudioMixerController::SetMixerValue(kMaster, mixerLevel);
  if (!std::exchange(listening, false)) return;
  try {
    Microphone::End(kDefaultMicrophone);
  } catch (const std::exception& failure) {
    // Goes no further than the log, so the caller can still raise its outcome or finish closing.
    Log::Warning("{}", failure.what());
  }
}

void SpeechViewer::EndRecording(int length) {
  StopListening();
  if (length == 0) {
    // Returning here also keeps Convert from touching a clip that is null because the microphone
    // did not start.
    EndWithError("The microphone is not available for this application");
    return;
  }
  if (serverCall) serverCall->SetActive(true);
  if (lineRenderer) lineRenderer->points.clear();
  // Runs alongside the request, and neither cancels the other, so listeners must be ready for two
  // events.
  StartRoutine(TimeOut());
  New<SpeechServices>()->GetText(Convert(*clip, length, detectionThreshold)).Done(this, [this](const String& text) {
    OnSpeechSuccess.Raise(text);
  });
}

void SpeechViewer::EndWithError(const String& error) {
  StopListening();
  Log::Error("{}", error);
  OnSpeechSuccess.Raise(String(std::string(kError) + std::string(error.View())));
}

Routine SpeechViewer::TimeOut() {
  co_await Seconds(timeout);
  OnSpeechSuccess.Raise(String());
}

void SpeechViewer::OnDestroy() {
  // Closed while it listens: the game must not stay mute, nor the microphone on.
  StopListening();
  OkCancelUIScript::OnDestroy();
}

Bytes SpeechViewer::Convert(const AudioClip& clip, int length, float threshold) {
  const AudioClip::Shape& shape = clip.GetShape();
  const AudioClip::SampleList all = clip.ReadSamples(0, std::clamp(length, 0, shape.frames));
  const int channels = shape.channels;
  const auto loud = std::ranges::find_if(all, [&](float sample) { return std::abs(sample) > threshold; });
  // When nothing is louder than the threshold, the whole recording is kept rather than an empty
  // one.
  const size_t first = loud == all.end() ? 0 : static_cast<size_t>(loud - all.begin());
  // Two bytes a sample: 16000 samples with the first loud one at 4000 leave 24000 bytes.
  const uint32_t dataSize = static_cast<uint32_t>((all.size() - first) * 2);

  Bytes file;
  file.reserve(44 + dataSize);
  PutText(file, "RIFF");
  // Counts all that follows this field: the remaining 36 bytes of the header and the samples.
  Put32(file, 36 + dataSize);
  PutText(file, "WAVE");
  PutText(file, "fmt ");
  Put32(file, 16);
  Put16(file, 1);
  Put16(file, channels);
  Put32(file, static_cast<uint32_t>(shape.sampleRate));
  // Bytes a second: 16000 frames of one channel make 32000.
  Put32(file, static_cast<uint32_t>(shape.sampleRate * channels * 2));
  Put16(file, channels * 2);
  Put16(file, 16);
  PutText(file, "data");
  Put32(file, dataSize);
  // Scales -1 to 1 to 16 bits and drops the fraction: 0.5 becomes 16383.
  for (size_t i = first; i < all.size(); ++i) Put16(file, static_cast<int16_t>(all[i] * 32767.0f));
  return file;
}

PELLUNA_COMPONENT(SpeechInstructions);

void SpeechInstructions::Describe(Type<SpeechInstructions>& type) { type.Field("toggle", &SpeechInstructions::toggle); }

// The session is marked only once the dialog exists, so a failed load can be tried again later.
bool SpeechInstructions::DisplaySpeechInstructions(const CallbackDelegate<>& onCancel) {
  const auto session = GetSession();
  if (StoredSettings::GetInt(KEY) != 0 || !session || session->isVoiceControlInstructionsShown) return false;
  const auto instance = LoadControl::Instantiate("UI/Controls/VoiceControlInstructions", false);
  if (!instance) return false;
  if (const auto instructions = instance->GetComponent<SpeechInstructions>()) instructions->OnCancelCallback(onCancel);
  session->isVoiceControlInstructionsShown = true;
  return true;
}

void SpeechInstructions::OnCancel() {
  // Read before the base class handles the cancel, so the choice does not depend on what that does
  // to the dialog.
  const bool dontShow = toggle && toggle->IsOn();
  OkCancelUIScript::OnCancel();
  StoredSettings::SetInt(KEY, dontShow ? 1 : 0);
}

}  // namespace pelluna
