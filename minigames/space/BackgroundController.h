#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/common/ParallaxRow.h"

namespace pelluna {
class Camera;
class Template;
}  // namespace pelluna

namespace pelluna::StarPlunder {

/// The endless row of sky tiles behind the route, with the water strip under them: tiles come on the side that comes
/// into view, and the row rises and falls with the camera once it is well away from the middle.
class BackgroundController : public Component {
 public:
  static void Describe(Type<BackgroundController>& type);
  void Update() override;

  /// Starts the row over with three tiles; each game does.
  void Clean();
  void StartBacksCreating() { Clean(); }

  const ParallaxRow& Row() const { return row; }
  const std::deque<Weak<SceneObject>>& Tiles() const { return tiles; }

 private:
  void Sync();
  Weak<SceneObject> Make(const ParallaxRow::Tile& tile);

  std::vector<Ref<Template>> backs;
  Weak<SceneObject> backsContainer, water;
  Weak<Camera> cam;
  float xStep = 222.48f;
  float maxDy = 14, minDy = -34;
  /// Where the row rests when the camera is level with it.
  float restY = -20;

  ParallaxRow row{1, 222.48f};
  std::deque<Weak<SceneObject>> tiles;
  std::deque<float> tileXs;
};

}  // namespace pelluna::StarPlunder
