/*
 * A component that demonstrates recording through two events, one for text and one for a level.
 * Record starts a routine that asks for permission, records from the default device and reports
 * once a frame. When the clip is full, the routine measures the whole of it.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/Microphone.h"
#include "engine/scene/BoundEvent.h"

namespace pelluna {

/// Records three seconds when asked, and tells how loud the microphone is while it does and what it heard after.
class GalleryMicrophone : public Component {
 public:
  static void Describe(Type<GalleryMicrophone>& type) {
    using Self = GalleryMicrophone;
    type.Field("onSay", &Self::onSay).Field("onLevel", &Self::onLevel).Operation("Record", &Self::Record);
  }

 private:
  static constexpr int kSeconds = 3;
  static constexpr int kRate = 16000;
  /// Below this a sample is quiet.
  static constexpr float kThreshold = 0.01f;
  /// What the meter shows: the last tenth of a second.
  static constexpr int kWindow = kRate / 10;

  static float Loudest(const AudioClip::SampleList& samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
  }

  void Record() {
    // A request during a recording is ignored, as a second Start would cut the first one off.
    if (!listening.IsRunning()) listening = StartRoutine(Listen());
  }

  Routine Listen() {
    onSay.Raise("May I listen?");
    if (!co_await Microphone::RequestPermission()) co_return onSay.Raise("The microphone is not allowed");
    const Ref<AudioClip> clip = Microphone::Start("", false, kSeconds, kRate);
    if (!clip) co_return onSay.Raise("There is no microphone to listen to");
    while (Microphone::IsRecording("")) {
      const int position = Microphone::Position("");
      // At position 8000 this looks at samples 6400 to 7999. A peak of 0.5 shows as 0.75, and
      // anything from about 0.67 fills the meter.
      onLevel.Raise(std::min(1.0f, 1.5f * Loudest(clip->ReadSamples(position - kWindow, kWindow))));
      onSay.Raise(String(fmt::format("Listening... {:.1f} s", static_cast<float>(position) / kRate)));
      // Recordings advance once a frame, so the loop could not end without waiting.
      co_await NextFrame();
    }
    onLevel.Raise(0);
    const AudioClip::SampleList samples = clip->ReadSamples();
    const auto loud = [](float sample) { return std::abs(sample) > kThreshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    // The base of a reverse iterator lies one past its sample, so both ends count: loud samples at
    // 1000 and 16999 give 1.0 s. A quiet clip needs its own case, or it would come out as -3 s.
    const float heard = first == samples.end() ? 0 : static_cast<float>(last.base() - first) / kRate;
    onSay.Raise(String(fmt::format("Heard {:.1f} s of sound, loudest {:.2f}", heard, Loudest(samples))));
  }

  BoundEvent<String> onSay;
  BoundEvent<float> onLevel;
  RoutineHandle listening;
};

PELLUNA_COMPONENT(GalleryMicrophone);

}  // namespace pelluna
