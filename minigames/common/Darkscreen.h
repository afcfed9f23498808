#pragma once

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace pelluna {

class SpriteRenderer;

/// A dark sky in front of the play that follows one object sideways. The caller fades it in or out by one step per
/// call of `BlackoutSwitcher`, normally once a frame; it has no timer of its own.
class Darkscreen : public Component {
 public:
  static void Describe(Type<Darkscreen>& type);
  void Start() override;
  void Update() override;
  void OnDisable() override;

  /// One step of darkening (`start`) or clearing.
  void BlackoutSwitcher(bool start);
  bool IsDarkscreenActive() const;
  float DarkscreenColorA() const;

 private:
  void Paint(float alpha);

  Weak<SceneObject> target;
  Weak<SceneObject> darkscreen;
  /// Seconds that the darkening takes.
  float blackoutTimer = 3;
  /// Seconds left of the clearing; back to 3 once the sky is clear.
  float clarificationTimer = 3;
  float timer = 0;
  float x = 0, y = 0, z = 0;
  Weak<SpriteRenderer> darkscreenSprite;
  Color darkscreenColor = Color::Black();
};

}  // namespace pelluna
