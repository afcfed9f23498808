#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;

/// The time played, shown as minutes and seconds ("1:05", or "01:05" with `padsMinutes`). It runs while started.
class PlayClock : public Component {
 public:
  static void Describe(Type<PlayClock>& type);
  void Update() override;

  void StartTimer() { running = true; }
  void StopTimer() { running = false; }
  bool IsRunning() const { return running; }
  /// Back to 0, shown.
  void Reset();
  float Seconds() const { return time; }
  /// The text of whole seconds.
  static String Format(int seconds, bool padsMinutes);

 private:
  void Show();

  /// The label of its own object unless set.
  Weak<Label> text;
  bool padsMinutes = false;
  float time = 0;
  bool running = false;
};

}  // namespace pelluna
