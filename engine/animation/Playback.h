#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Base of the components that play animation. While enabled they advance in the frame's animation phase.
class Playback : public Component {
 public:
  static void Describe(Type<Playback>& type);

  /// 0 holds the pose.
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value > 0 ? value : 0; }
  void SetUnscaled(bool value) { unscaled = value; }
  /// Skips the frames in which the condition is false, such as those in which nobody sees it.
  void PlayOnlyWhile(std::function<bool()> value) { condition = std::move(value); }

  /// Moves on by this much time, whatever the speed, poses the objects and makes the calls that fall due.
  virtual void Advance(float seconds) = 0;

  void OnEnable() override;

 protected:
  /// Late ones pose after all others, and so have the last word.
  enum class Turn { Early, Late };
  explicit Playback(Turn turn) : turn(turn) {}

  /// The `from` of CollectCues for a playing that is about to begin at `time`.
  static double JustBefore(double time) { return time - 1e-4; }

 private:
  static void AdvanceAll();
  static const bool kSystem;

  Turn turn;
  std::function<bool()> condition;
  float speed = 1;
  bool unscaled = false;
  bool listed = false;
};

}  // namespace pelluna
