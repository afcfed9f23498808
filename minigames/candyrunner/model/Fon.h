#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "core/math/Vector2.h"

namespace pelluna::SweetDash {

/// The parallax background: four layers of pictures (front hills, front clouds, far hills, far clouds) that follow the
/// camera at their own rates, are filled as it moves on and emptied behind it, before a sky that cross-fades when the
/// world switches between its two sets. Layers keep their pieces in their own coordinates; the background object
/// moves with the camera.
class Fon {
 public:
  enum Layer { Front, FrontClouds, Back, BackClouds, kLayers };

  struct Piece {
    int id = 0;
    std::string name;
    Vector2 local;  // in the layer
    float width = 0;
  };

  /// Makes a copy of the template `name` in `layer` at the layer point `at`, and gives the picture's size; the size
  /// of a template that does not exist is zero.
  std::function<Vector2(int id, Layer layer, const std::string& name, Vector2 at)> onPlace;
  std::function<void(int id)> onRemove;
  /// A new sky of the set, the old one fading out over a second.
  std::function<void(const std::string& sky)> onSky;

  void StartGame(Vector2 camera, float left);
  /// One frame, with the camera's position and the visible rectangle's left and right edges.
  void Update(Vector2 camera, float left, float right, float dt);
  void ChangeFon(const std::string& id);
  void EndGame();

  /// The layer's place under the background object: the farther, the slower it follows the camera.
  static Vector2 LayerOffset(Layer layer, Vector2 camera);

  std::string backgroundPrefix = "Bg1", nextBackId = "Bg1Back";
  float endX[kLayers] = {};
  std::vector<Piece> pieces[kLayers];
  float oldSkyAlpha = 0;
  Random random;

 private:
  float Place(Layer layer, const std::string& name, Vector2 at);

  int nextId = 1;
};

}  // namespace pelluna::SweetDash
