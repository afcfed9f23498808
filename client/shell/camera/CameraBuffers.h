#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Has the main camera draw what the outline effects read besides its picture.
class CameraBuffers : public Component {
 public:
  static void Describe(Type<CameraBuffers>& type);

  void Start() override;

 private:
  bool normalsBuffer = false;
};

}  // namespace pelluna
