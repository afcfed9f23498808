#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Target.h"

namespace pelluna {

/// The eyes and hands of a journey. It acts only by posting input events, as a window does. Before
/// pressing, it waits until the target shows, is not covered or disabled, and has come to rest.
class Player {
 public:
  explicit Player(Driver& driver) : driver(driver) {}

  /// The driver's one player, who remembers where the pointer is.
  static Player& Of(Driver& driver) { return driver.Extension<Player>(); }

  void See(const Target& target);
  void SeeNo(const Target& target);
  /// Waits until the target shows but is covered or disabled.
  void SeeBlocked(const Target& target);

  /// Two taps in one place are kept far enough apart not to make a double one.
  void Tap(const Target& target);
  /// Lets a second press that would come near the last one too soon wait until it would not make a double tap. True
  /// if it waited, so that a point on the screen worked out from the world before should be worked out again.
  bool WaitBeforePressingNear(Vector2 point);
  void DoubleTap(const Target& target);
  void Hold(const Target& target, float seconds);
  void Drag(const Target& from, const Target& to, float seconds = kDragSeconds);
  /// The parts of a drag. Moving without a press hovers.
  void PressOn(const Target& target);
  void MoveTo(const Target& target, float seconds = kDragSeconds);
  void Release();
  /// Positive notches scroll down.
  void Scroll(const Target& over, float notches);
  /// Two fingers around the middle of the screen; the gaps are in pixels.
  void Pinch(float fromGap, float toGap);
  /// Points with a finger instead of the mouse.
  void UseFinger(bool value) { finger = value; }

  void Type(std::string_view text);
  /// Presses the keys in order, holds them, and releases them.
  void PressKeys(const std::vector<Key>& keys, float seconds = 0);
  void SetKey(Key key, bool down);
  /// In a client that stands still between its steps, as every one but the first does, lets the game play on for
  /// `kAfterKeys` once a key has gone up: what the key sets off a moment later, as the chat keyboard's send two frames
  /// on, then comes within the step, and another client sees it, rather than at the step after.
  void PlayOnAfterKeys();

  static constexpr float kDragSeconds = 0.3f;
  static constexpr float kAfterKeys = 0.1f;

 private:
  Vector2 Aim(const Target& target);
  Vector2 Locate(const Target& target);
  void PointAt(Vector2 position);
  void SetPressed(bool value);
  void ReleaseAfter(const std::function<void()>& gesture);
  bool JustPressed() const;
  /// Runs frames until the game has taken all that was posted.
  void Flush();

  Driver& driver;
  Vector2 pointer;
  std::optional<double> lastPressTime;
  bool pressed = false;
  bool finger = false;
};

}  // namespace pelluna
