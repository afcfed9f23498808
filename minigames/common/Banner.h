#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class UiRect;

/// A banner that comes in from `from` (relative to where it rests) in a straight line over `seconds`, and with
/// `restSeconds` above 0 rests that long and goes on to `to`, where it is hidden. Most drop from 2000 above in 0.65 s.
/// On an interface object it moves from its anchors, so that one set in a corner comes to rest there.
class Banner : public Component {
 public:
  static void Describe(Type<Banner>& type);
  void OnCreate() override;
  void Update() override;

  /// Shows it at its start.
  void Drop();
  /// Takes it back the way it came, over `seconds` from where it is, and hides it there.
  void Lift();
  bool IsRunning() const { return running; }

 private:
  void Place(Vector3 at);

  Vector3 from{0, 2000, 0};
  Vector3 to{0, 0, 0};
  float seconds = 0.65f;
  float restSeconds = 0;

  Vector3 rest;
  Weak<UiRect> rect;
  float time = 0;
  bool running = false;
  bool lifting = false;
  /// Where a lift began.
  Vector3 liftedFrom;
};

}  // namespace pelluna
