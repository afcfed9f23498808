/*
 * Turns the words of a journey script into what a player does with finger, mouse and keys, and
 * into checks of what the player sees. Steps that need just a target share one template. The
 * others read their parts in the order of the phrase and hand them to the driver's Player. The
 * text checks bypass Player and look at the labels behind a target's sightings, waiting until
 * their size is right.
 */
#include <optional>

#include "core/text/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Label.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"

namespace pelluna {
namespace {

// The Player method is a template argument, so each use yields a plain function with the signature
// that a step takes.
template <void (Player::*kAction)(const Target&)>
void OnTarget(Driver& driver, StepWords& words) {
  (Player::Of(driver).*kAction)(Target::Read(words));
}

// A number is read only after the word `for`. Thus `for 3` gives 3, and without it the fallback
// stands and no word is used up.
float ReadDuration(StepWords& words, float fallback) { return words.Accept("for") ? words.Number() : fallback; }

// Takes the first prefix that yields a key: `7` is tried as Digit7, while `Shift` is tried as
// DigitShift, then as LeftShift, and only then as it stands.
Key KeyNamed(std::string_view name) {
  // Digits alone would be read as the number of a key.
  for (const char* prefix : {"Digit", "Left", ""}) {
    if (std::optional<Key> key = ParseEnum<Key>(fmt::format("{}{}", prefix, name), true)) return *key;
  }
  throw JourneyError("there is no key \"{}\"", name);
}

const JourneyStep kSee("see", "TARGET", &OnTarget<&Player::See>);
// Waits until the target shows and each of its texts is set no smaller than `least`, or than its own size when no
// least is given: a text that was shrunk to fit its box is set smaller than its screen asked for.
void WaitTextSet(Driver& driver, Target target, std::optional<float> least) {
  // An empty string ends the wait. Any other text says what still stands in the way, and the
  // sightings are looked up anew on each check.
  driver.WaitOut([&]() -> std::string {
    std::vector<Target::Sighting> sightings = target.Sightings();
    if (sightings.empty()) return target.ToString() + " does not show";
    for (const Target::Sighting& sighting : sightings) {
      // A sighting may come without an object, which is reported like an object that has no label.
      const auto label = sighting.object ? sighting.object->GetComponent<Label>() : nullptr;
      if (!label) return target.ToString() + " is not a text";
      const float size = label->Arranged().size;
      // The margin absorbs rounding: against 24, a size of 23.995 passes and 23.9 does not. A
      // label of size 24 shrunk to 20 passes with a `least` of 20, but fails without one.
      if (size >= least.value_or(label->Size()) - 0.01f) continue;
      if (least) return fmt::format("{} is set at {:.1f}, below {:.1f}", target.ToString(), size, *least);
      return fmt::format("{} is set at {:.1f}, not at its size {:.1f}", target.ToString(), size, label->Size());
    }
    return "";
  });
}

// A text that was shrunk to fit its box shows, but smaller than its screen asked for.
const JourneyStep kSeeAtSize("see at its size", "TARGET", [](Driver& driver, StepWords& words) {
  WaitTextSet(driver, Target::Read(words), std::nullopt);
});
// What is read is set large enough, also once it has shrunk to fit its box.
const JourneyStep kTextSize("text size", "TARGET at least SIZE", [](Driver& driver, StepWords& words) {
  Target target = Target::Read(words);
  words.Expect("at least");
  WaitTextSet(driver, std::move(target), words.Number());
});
const JourneyStep kSeeNo("see no", "TARGET", &OnTarget<&Player::SeeNo>);
const JourneyStep kCannotTap("cannot tap", "TARGET", &OnTarget<&Player::SeeBlocked>);
const JourneyStep kTap("tap", "TARGET", &OnTarget<&Player::Tap>);
const JourneyStep kDoubleTap("double tap", "TARGET", &OnTarget<&Player::DoubleTap>);
const JourneyStep kGrab("grab", "TARGET", &OnTarget<&Player::PressOn>);

const JourneyStep kHold("hold", "TARGET [for SECONDS]", [](Driver& driver, StepWords& words) {
  Target target = Target::Read(words);
  Player::Of(driver).Hold(target, ReadDuration(words, 1));
});

const JourneyStep kDrag("drag", "TARGET to TARGET [for SECONDS]", [](Driver& driver, StepWords& words) {
  // Each target is read in a statement of its own, because C++ leaves open the order in which a
  // call's arguments are evaluated, and the words have to be taken as they are written.
  Target from = Target::Read(words);
  words.Expect("to");
  Target to = Target::Read(words);
  Player::Of(driver).Drag(from, to, ReadDuration(words, Player::kDragSeconds));
});

const JourneyStep kMove("move to", "TARGET [for SECONDS]", [](Driver& driver, StepWords& words) {
  Target target = Target::Read(words);
  Player::Of(driver).MoveTo(target, ReadDuration(words, Player::kDragSeconds));
});

const JourneyStep kRelease("release", "", [](Driver& driver, StepWords&) { Player::Of(driver).Release(); });

const JourneyStep kScroll("scroll", "TARGET by NOTCHES", [](Driver& driver, StepWords& words) {
  Target target = Target::Read(words);
  words.Expect("by");
  Player::Of(driver).Scroll(target, words.Number());
});

const JourneyStep kPinch("pinch", "PIXELS to PIXELS", [](Driver& driver, StepWords& words) {
  float from = words.Number();
  words.Expect("to");
  Player::Of(driver).Pinch(from, words.Number());
});

const JourneyStep kUse("use", "touch|mouse", [](Driver& driver, StepWords& words) {
  // Without `touch` the word has to be `mouse`. The player's pointer and the input's mobile flag
  // are then set from the same value, so that the two agree.
  bool touch = words.Accept("touch");
  if (!touch) words.Expect("mouse");
  Player::Of(driver).UseFinger(touch);
  Input::SetMobile(touch);
});

const JourneyStep kType("type", "\"TEXT\" [into TARGET]", [](Driver& driver, StepWords& words) {
  // The text stands first in the phrase but is typed last: with `into`, the target is tapped
  // before the typing starts.
  std::string text = words.Text();
  if (words.Accept("into")) Player::Of(driver).Tap(Target::Read(words));
  Player::Of(driver).Type(text);
});

const JourneyStep kPress("press", "KEY[+KEY] [for SECONDS]", [](Driver& driver, StepWords& words) {
  std::vector<Key> keys;
  // The names are resolved before a key is pressed, so an unknown one in `Ctrl+Foo` ends the step
  // with nothing held down.
  for (const String& name : Text::Split(words.Text(), '+')) keys.push_back(KeyNamed(name.View()));
  Player::Of(driver).PressKeys(keys, ReadDuration(words, 0));
});

const JourneyStep kKeyDown("key down", "KEY", [](Driver& driver, StepWords& words) {
  Player::Of(driver).SetKey(KeyNamed(words.Text()), true);
});

const JourneyStep kKeyUp("key up", "KEY", [](Driver& driver, StepWords& words) {
  Player::Of(driver).SetKey(KeyNamed(words.Text()), false);
  // Only the release is followed by this call. `key down` returns once the key is set, so further
  // steps can come between the two.
  Player::Of(driver).PlayOnAfterKeys();
});

}  // namespace
}  // namespace pelluna
