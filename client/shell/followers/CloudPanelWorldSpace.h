#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Camera;
class SpriteRenderer;

/// Zooms an orthographic camera so that a whole sprite, and a margin, fits the screen.
class CloudPanelWorldSpace : public Component {
 public:
  static void Describe(Type<CloudPanelWorldSpace>& type);

  void Update() override;

 private:
  Weak<SpriteRenderer> cloudPanel;
  Weak<Camera> panelcamer;
  float boundary = 0;
};

}  // namespace pelluna
