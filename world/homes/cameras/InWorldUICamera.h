#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Camera;

/// Keeps the camera that draws the interface within the world in step with the main camera.
class InWorldUICamera : public Component {
 public:
  static void Describe(Type<InWorldUICamera>& type);

  void Enable(bool enable);

  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  Weak<Camera> mainCamera;
  Weak<Camera> myCamera;
};

}  // namespace pelluna
