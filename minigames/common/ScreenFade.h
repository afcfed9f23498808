#pragma once

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Graphic;

/// A full-screen fade to black, with a call at full black, behind which screens change. Then it clears again, or with
/// `fadesBack` off it is switched off at once; with `holdsBlack` it stays black and repeats the call every frame.
class ScreenFade : public Component {
 public:
  static void Describe(Type<ScreenFade>& type);
  void Update() override;

  /// `atBlack` is called when the screen is fully black.
  void StartBlackout(CallbackDelegate<> atBlack);
  bool IsRunning() const { return blackout || transparent; }
  /// Covers the screen at once, as it stands when a game has still to show itself.
  void Cover();
  /// Clears the screen from where it stands, with no call.
  void StartClearing();

  /// Used to end a game: the screen stays black, and the call comes in every frame from then on.
  bool isGameOver = false;

 private:
  void Darken();
  void Clear();

  /// Optional. It is hidden while the screen darkens.
  Weak<SceneObject> dog;
  Weak<Graphic> blackoutImage;
  /// Alpha a second.
  float speed = 1;
  bool fadesBack = true;
  CallbackDelegate<> onClick;
  bool blackout = false;
  bool transparent = false;
};

}  // namespace pelluna
