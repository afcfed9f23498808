#pragma once

#include "core/collections/List.h"
#include "core/math/Vector2.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class Animator;

/// Lets content make the pet below it play an accent, by its exact name.
class PlayAccentAnimation : public Component {
 public:
  static void Describe(Type<PlayAccentAnimation>& type);

  void Play(String accent);
};

/// Hands trigger messages on to animators.
class RedirectAnimationMessages : public Component {
 public:
  static void Describe(Type<RedirectAnimationMessages>& type);

  void TriggerAnimation(String trigger);
  void ResetTriggerAnimation(String trigger);

 private:
  List<Weak<Animator>> animatorsToControl;
};

/// Makes a collider a button.
class GameObjectButtonPress : public Component,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public PointerClickHandler {
 public:
  static void Describe(Type<GameObjectButtonPress>& type);

  void OnPointerDown(const Ref<PointerEvent>&) override {}
  void OnPointerUp(const Ref<PointerEvent>&) override {}
  void OnPointerClick(const Ref<PointerEvent>&) override;

 private:
  /// A message for the objects above it.
  String sendUpOnClick;
  BoundEvent<> onClick;
};

/// Shows `renderingTarget` when it is enabled, and hides itself when that is hidden.
class RenderCameraOutput : public Component {
 public:
  static void Describe(Type<RenderCameraOutput>& type);

  void OnEnable() override;
  void Update() override;

 private:
  Weak<SceneObject> renderingTarget;
};

/// Flings a scroll view, for arrow buttons.
class SetScrollVelocity : public Component {
 public:
  static void Describe(Type<SetScrollVelocity>& type);

  void MoveLeft() { StartRoutine(Fling({-velocity, 0})); }
  void MoveRight() { StartRoutine(Fling({velocity, 0})); }
  void MoveUp() { StartRoutine(Fling({0, velocity})); }
  void MoveDown() { StartRoutine(Fling({0, -velocity})); }
  void OnCreate() override;

 private:
  Routine Fling(Vector2 push);

  Weak<ScrollView> scrollRect;
  float velocity = 500;
  ScrollEnds movementType = ScrollEnds::Elastic;
};

/// Installs the servers' public key again, as Base64 modulus and exponent, under the id of the client's language, and
/// goes. The key is configuration: it is that of the server that the session signed in to, never a text in a scene.
class StringHolder : public Component {
 public:
  static void Describe(Type<StringHolder>& type);

  void OnCreate() override;

 private:
  String string1;
  String string2;
};

}  // namespace pelluna
