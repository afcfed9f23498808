#pragma once

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"

namespace pelluna {
class Graphic;
}  // namespace pelluna

namespace pelluna::Fruzzle {

/// The fade to black and back, behind which the menus change.
class BlackoutMainMenuController : public Component {
 public:
  static void Describe(Type<BlackoutMainMenuController>& type);
  void Update() override;

  /// `atBlack` is called when the screen is fully black.
  void StartBlackout(CallbackDelegate<> atBlack);

  /// The screen stays black, and the callback is called in every frame from then on.
  bool isGameOver = false;

 private:
  void Darken();
  void Clear();

  /// Optional. It is hidden while the screen darkens.
  Weak<SceneObject> dog;
  Weak<Graphic> blackoutImage;
  /// Alpha a second.
  float speed = 1;

  CallbackDelegate<> onClick;
  bool blackout = false;
  bool transparent = false;
};

}  // namespace pelluna::Fruzzle
