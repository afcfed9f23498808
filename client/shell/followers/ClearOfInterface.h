#pragma once

#include <optional>
#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// A label that floats in the world, such as a name over a character, the sign over a gate or a board that hangs over a
/// cart with its words. As the camera sees it, it slides a little, so that its words show whole on the screen and clear
/// of the buttons and panels that lie over the world, rather than run off an edge or under the HUD. Where it cannot
/// within its reach, it keeps only to the screen. Words painted on a board that stands on posts stay there and have
/// none.
class ClearOfInterface : public Component {
 public:
  static void Describe(Type<ClearOfInterface>& type);

  /// The least way, in screen pixels, that takes `label`, within `reach` each way, whole into `screen` and off every
  /// one of `areas`, each kept `gap` away from; without one, the least that takes it into the screen as far as the
  /// reach allows.
  static Vector2 Slide(const Rect& label, const Rect& screen, const std::vector<Rect>& areas, Vector2 reach, float gap);

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

  /// How far it may slide each way, as a share of the screen's height.
  float reach = 0.2f;
  /// What it keeps between its words and an edge or a button, in screen pixels: more than the 8 that reads as apart,
  /// since the outline round the words and the shadow under a button reach past what takes a press.
  float gap = 14;

 private:
  /// Where its words, or the first below it, show on the screen from where it is laid out, if in front of the camera.
  std::optional<Rect> LaidOutOnScreen() const;

  Vector3 home;
  Vector2 slid;
  bool placed = false;
  bool eased = false;
};

}  // namespace pelluna
