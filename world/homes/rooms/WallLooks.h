// Small behaviours that content may put on walls and other pieces of a building.

#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class BoxCollider;
class Renderer;

/// Lowers its object to a fraction of its height, and raises it again.
class ShrinkObject : public Component {
 public:
  static void Describe(Type<ShrinkObject>& type);
  void OnCreate() override { savedScalingY = Object()->LocalScale().y; }
  void OnDestroy() override;
  void StartShrinking(bool shrunk);

 private:
  Routine Shrink(float target);

  float shrinkedPercentage = 0.2f;
  /// Switched off while it is low.
  List<Weak<BoxCollider>> collidersList;
  float savedScalingY = 1;
};

/// Nearly vanishes while the camera is close in front of it.
class DissolveWall : public Component {
 public:
  static void Describe(Type<DissolveWall>& type);
  void OnCreate() override;
  void Update() override;

 private:
  float threshold = 10;
  Weak<SceneObject> camera;
  Weak<Renderer> renderer;
};

/// Fades a material that has the property "_TransparencyAmt".
class TransparencyChange : public Component {
 public:
  static void Describe(Type<TransparencyChange>& type);
  void Show() { FadeTo(1); }
  void Hide() { FadeTo(0); }

 private:
  void FadeTo(float amount);
  void SetAmount(float amount);
};

}  // namespace pelluna
