/*
 * Defines the journey steps for sound, the microphone, deep links and the browser. Each constant
 * pairs a phrase and its argument pattern with a function that takes its words in order and then
 * acts or waits. The hearing steps turn their names into one pattern and test it against the
 * scene's audio sources until the wait is met. The microphone steps swap what the microphone gives
 * for a file, a built-in sound or synthesised speech, or withdraw its permission.
 */
#include <algorithm>
#include <memory>

#include "core/system/Files.h"
#include "core/text/Pattern.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DeepLinks.h"
#include "sandbox/voice/Voice.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

// A `*` in a name stands for anything, and "A or B" hears either, so that one step hears any of a character's lines.
struct SoundNames {
  // Builds one expression from the names, escaping what lies between the stars: `Door* or Bell`
  // becomes `(?:Door.*|Bell)`.
  explicit SoundNames(StepWords& words) {
    std::string expression;
    do {
      const std::string name = words.Text();
      said += (said.empty() ? "" : " or ") + name;
      if (!expression.empty()) expression += '|';
      for (size_t from = 0;;) {
        const size_t star = name.find('*', from);
        // With no star left, `star` is npos and the length wraps to a huge count, which substr
        // clips to the end of the name. The last piece is thus added before the loop breaks.
        expression += Pattern::Escape(std::string_view(name).substr(from, star - from));
        if (star == std::string::npos) break;
        expression += ".*";
        from = star + 1;
      }
    } while (words.Accept("or"));
    pattern = std::make_unique<Pattern>("(?:" + expression + ")");
  }

  bool Match(const String& name) const { return pattern->MatchesWhole(name.View()); }

  std::string said;
  std::unique_ptr<Pattern> pattern;
};

bool IsPlaying(const SoundNames& names) {
  const auto sources = FindAllInScene<AudioSource>();
  return std::any_of(sources.begin(), sources.end(), [&](const Weak<AudioSource>& source) {
    // The clip is tested first because its name is read next. Either the clip's name or that of
    // the object playing it may match.
    return source->IsPlaying() && source->Clip() &&
           (names.Match(source->Clip()->Name()) || names.Match(source->Object()->Name()));
  });
}

const JourneyStep kHear("hear", "SOUND [or SOUND...]", [](Driver& driver, StepWords& words) {
  const SoundNames names(words);
  driver.WaitUntil([&] { return IsPlaying(names); }, names.said + " is playing");
});

const JourneyStep kHearNo("hear no", "SOUND [or SOUND...]", [](Driver& driver, StepWords& words) {
  const SoundNames names(words);
  // One check without a match is enough, so a sound that has not begun yet also counts as silent.
  driver.WaitUntil([&] { return !IsPlaying(names); }, names.said + " is silent");
});

const JourneyStep kMicrophoneHears("microphone hears", "FILE|SOUND", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  // A file on disk wins over a built-in sound of the same name.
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
  // Only the address opened last is compared, and it has to be equal in full.
  driver.WaitUntil([&] { return Browser::OpenedAddresses().LastOrDefault() == address; },
                   "the browser shows " + address);
});

}  // namespace
}  // namespace pelluna
