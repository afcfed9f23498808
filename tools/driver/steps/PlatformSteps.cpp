#include <algorithm>

#include "core/system/Files.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DeepLinks.h"
#include "sandbox/voice/Voice.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

bool IsPlaying(const std::string& name) {
  const auto sources = FindAllInScene<AudioSource>();
  return std::any_of(sources.begin(), sources.end(), [&](const Weak<AudioSource>& source) {
    return source->IsPlaying() && source->Clip() &&
           (source->Clip()->Name() == name || source->Object()->Name() == name);
  });
}

const JourneyStep kHear("hear", "SOUND", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  driver.WaitUntil([&] { return IsPlaying(name); }, name + " is playing");
});

const JourneyStep kHearNo("hear no", "SOUND", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  driver.WaitUntil([&] { return !IsPlaying(name); }, name + " is silent");
});

const JourneyStep kMicrophoneHears("microphone hears", "FILE|SOUND", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  if (Files::Exists(name)) return Microphone::UseFile(name);
  const Ref<AudioClip> voice = Resources::Load<AudioClip>(name);
  if (!voice) throw JourneyError("there is no sound file or built-in sound \"{}\"", name);
  Microphone::UseStandIn(voice, name);
});

// The words are read aloud by the same synthesiser as the sandbox's answers, so a run hears the same voice each time.
const JourneyStep kMicrophoneHearsSpeech("microphone hears someone say", "TEXT", [](Driver&, StepWords& words) {
  const std::string line = words.Text();
  Microphone::UseStandIn(AudioClip::Decode(ToBytes(sandbox::voice::Speak(line))), line);
});

const JourneyStep kMicrophoneRefused("microphone is refused", "",
                                     [](Driver&, StepWords&) { Microphone::SetPermitted(false); });

const JourneyStep kFollowLink("follow link", "ADDRESS", [](Driver& driver, StepWords& words) {
  DeepLinks::Activate(words.Text());
  driver.Step();
});

const JourneyStep kBrowserShows("browser shows", "ADDRESS", [](Driver& driver, StepWords& words) {
  const std::string address = words.Text();
  driver.WaitUntil([&] { return Browser::OpenedAddresses().LastOrDefault() == address; },
                   "the browser shows " + address);
});

}  // namespace
}  // namespace pelluna
