/*
 * Turns the gestures of a journey into input events and runs the frames in which the game takes
 * them. A press first waits until its target can be reached, then moves the pointer there and goes
 * down; a drag goes on from that pointer in small steps. The pointer, whether it is pressed and
 * the time of the last press carry over between calls, so what a gesture does depends on the one
 * before.
 */
#include "tools/driver/Player.h"

#include <algorithm>
#include <cmath>

#include "core/text/Utf8.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tools/driver/Reach.h"

namespace pelluna {
namespace {

using namespace input_event;

/// What is still moving after this many frames, such as a walking pet, is pressed where it is.
constexpr int kLongestWaitForRest = 45;
constexpr float kRestingPixels = 0.5f;
constexpr double kSecondsBetweenTaps = 0.35;
constexpr float kSamePlacePixels = 100;
constexpr int kPinchFrames = 12;

std::string NotShowing(const Target& target) { return target.ToString() + " does not show"; }

}  // namespace

void Player::See(const Target& target) { Locate(target); }

void Player::SeeNo(const Target& target) {
  driver.WaitOut([&] { return target.Sightings().empty() ? "" : target.ToString() + " still shows"; });
}

void Player::SeeBlocked(const Target& target) {
  driver.WaitOut([&] {
    std::vector<Target::Sighting> sightings = target.Sightings();
    for (const Target::Sighting& sighting : sightings) {
      if (Reach::For(sighting).point) return target.ToString() + " can be tapped";
    }
    return sightings.empty() ? NotShowing(target) : "";
  });
}

Vector2 Player::Locate(const Target& target) {
  std::vector<Target::Sighting> sightings;
  driver.WaitOut([&] {
    sightings = target.Sightings();
    return sightings.empty() ? NotShowing(target) : "";
  });
  return sightings.front().area.Center();
}

// Compares the point in reach with that of the check before. A check that finds the target out of
// reach clears `last`, so rest must be shown anew, but the count of moving checks stays: the 46th
// gives up waiting and takes the point as it is. The wait ends only with a point in `last`, so
// reading it at the end is sound.
Vector2 Player::Aim(const Target& target) {
  std::optional<Vector2> last;
  int framesInReach = 0;
  driver.WaitOut([&]() -> std::string {
    Reach reach = Reach::Best(target);
    std::optional<Vector2> before = std::exchange(last, reach.point);
    if (!reach.point) return fmt::format("{} {}", target.ToString(), reach.obstacle);
    bool rests = target.IsPixel() || (before && Vector2::Distance(*before, *last) <= kRestingPixels);
    return rests || ++framesInReach > kLongestWaitForRest ? "" : target.ToString() + " is moving";
  });
  return *last;
}

// A press that seems to lie ahead was made before the game started again, whose clocks begin anew: it is long past.
bool Player::JustPressed() const {
  const double now = Time::PreciseReal();
  return lastPressTime && now >= *lastPressTime && now < *lastPressTime + kSecondsBetweenTaps;
}

bool Player::WaitBeforePressingNear(Vector2 point) {
  // The distance is taken from where the pointer is now, which after a drag is its end. With a
  // press at 10.0 s, a point 99 pixels away waits until 10.35 s; one 100 pixels away does not
  // wait.
  if (!JustPressed() || Vector2::Distance(point, pointer) >= kSamePlacePixels) return false;
  while (JustPressed()) driver.Step();
  return true;
}

void Player::Tap(const Target& target) {
  // This aim only tells whether to wait. Hold aims again, since the target may have moved
  // meanwhile.
  if (JustPressed()) WaitBeforePressingNear(Aim(target));
  Hold(target, 0);
}

void Player::DoubleTap(const Target& target) {
  Tap(target);
  // Pressed directly, because another Tap would wait until the two no longer made a double one.
  SetPressed(true);
  Release();
}

void Player::Hold(const Target& target, float seconds) {
  PressOn(target);
  ReleaseAfter([&] { driver.Advance(seconds); });
}

void Player::Drag(const Target& from, const Target& to, float seconds) {
  PressOn(from);
  ReleaseAfter([&] { MoveTo(to, seconds); });
}

// Also when the gesture fails on its way, such as for a target that does not show, so that the next one can begin.
void Player::ReleaseAfter(const std::function<void()>& gesture) {
  try {
    gesture();
  } catch (...) {
    Release();
    throw;
  }
  Release();
}

void Player::PressOn(const Target& target) {
  if (pressed) throw JourneyError("the pointer is pressed already");
  PointAt(Aim(target));
  SetPressed(true);
}

void Player::MoveTo(const Target& target, float seconds) {
  Vector2 end = Locate(target);
  Vector2 start = pointer;
  // At least one frame, so that a move of zero seconds still arrives. The last step has the
  // fraction 1 and lands on `end`, which was located once: a target that moves meanwhile is not
  // followed.
  float frames = static_cast<float>(std::max(1, driver.FramesIn(seconds)));
  for (float frame = 1; frame <= frames; ++frame) {
    PointAt(Vector2::Lerp(start, end, frame / frames));
    Flush();
  }
}

void Player::Release() { SetPressed(false); }

void Player::Scroll(const Target& over, float notches) {
  pointer = Locate(over);
  Input::Post(MouseMoved{pointer});
  Input::Post(WheelTurned{{0, -notches}});
  Flush();
}

void Player::Pinch(float fromGap, float toGap) {
  // Frames 0 to 12 spread the fingers and frame 13 lifts them at the final gap. From 100 to 300
  // pixels, frame 6 has a gap of 200, each finger 100 from the middle.
  for (int frame = 0; frame <= kPinchFrames + 1; ++frame) {
    float progress = static_cast<float>(std::min(frame, kPinchFrames)) / kPinchFrames;
    Vector2 half(std::lerp(fromGap, toGap, progress) / 2, 0);
    Input::Post(FingerChanged{0, Screen::Size() / 2 - half, frame <= kPinchFrames});
    Input::Post(FingerChanged{1, Screen::Size() / 2 + half, frame <= kPinchFrames});
    Flush();
  }
}

void Player::Type(std::string_view text) {
  driver.WaitUntil(&Input::TextInputActive, "a text field has the focus");
  for (char32_t character : Utf8::Decode(text)) {
    Input::Post(TextTyped{Utf8::Encode({&character, 1})});
    Flush();
  }
}

void Player::PressKeys(const std::vector<Key>& keys, float seconds) {
  for (Key key : keys) SetKey(key, true);
  driver.Advance(seconds);
  // In reverse, so that a key held for the sake of a later one goes up after it.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) SetKey(*key, false);
  PlayOnAfterKeys();
}

void Player::PlayOnAfterKeys() {
  if (driver.IsGuest()) driver.Advance(kAfterKeys);
}

void Player::SetKey(Key key, bool down) {
  Input::Post(KeyChanged{key, down});
  Flush();
}

void Player::PointAt(Vector2 position) {
  pointer = position;
  // A finger that is not down posts nothing; SetPressed sends the position when it touches.
  if (!finger) {
    Input::Post(MouseMoved{pointer});
  } else if (pressed) {
    Input::Post(FingerChanged{0, pointer, true});
  }
}

void Player::SetPressed(bool value) {
  pressed = value;
  if (pressed) lastPressTime = Time::PreciseReal();
  if (finger) {
    Input::Post(FingerChanged{0, pointer, pressed});
  } else {
    Input::Post(MouseButtonChanged{MouseButton::Left, pressed});
  }
  Flush();
}

void Player::Flush() {
  // Steps at least once, even with an empty queue.
  do {
    driver.Step();
  } while (Input::HasQueuedEvents());
}

}  // namespace pelluna
