#pragma once

#include "core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pelluna {

class ParticleSystem;

/// Spins a ride while pets sit on it.
class RotationAnimation : public Component {
 public:
  static void Describe(Type<RotationAnimation>& type);

  void OnMounted() { ++count; }
  void OnUnMounted();
  void OnUnmountImmediate() { OnUnMounted(); }
  void Update() override;

 private:
  float rotationSpeed = 1;
  /// Degrees a frame, easing towards 1.
  float yRotationAngle = 0;
  int count = 0;
};

/// Circles round another object.
class RotateObject : public Component {
 public:
  static void Describe(Type<RotateObject>& type);

  void Update() override;

 private:
  Weak<SceneObject> orbitCenter;
  Vector3 rotationDirection;
  /// The product of these two is its degrees a second.
  float convertedTime = 200;
  float smoothTime = 0;
};

/// Lets the glow of its material run sideways.
class ScrollingUV : public Component {
 public:
  static void Describe(Type<ScrollingUV>& type);

  void Update() override;

 private:
  float scrollSpeed = 0.5f;
};

/// Lets the texture of its material run.
class UVOffset : public Component {
 public:
  static void Describe(Type<UVOffset>& type);

  void Update() override;

 private:
  float xScrollSpeed = 0.1f;
  float yScrollSpeed = 0.1f;
};

/// Leaves a particle behind, to the left and the right in turn, whenever it has moved by `delta`.
class FootprintSwitch : public Component {
 public:
  static void Describe(Type<FootprintSwitch>& type);

  void Start() override { lastEmit = Object()->Position(); }
  void Update() override;

 private:
  Weak<ParticleSystem> system;
  float delta = 1;
  float gap = 0.5f;
  float dir = 1;
  Vector3 lastEmit;
};

}  // namespace pelluna
