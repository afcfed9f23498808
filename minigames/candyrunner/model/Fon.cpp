#include "minigames/candyrunner/model/Fon.h"

#include <algorithm>

#include "minigames/candyrunner/model/Draws.h"

namespace pelluna::SweetDash {

Vector2 Fon::LayerOffset(Layer layer, Vector2 camera) {
  constexpr Vector2 kRates[kLayers] = {{-0.5f, -0.9f}, {-0.25f, -0.5f}, {-0.15f, -0.3f}, {-0.1f, -0.05f}};
  return {kRates[layer].x * camera.x, kRates[layer].y * camera.y};
}

void Fon::StartGame(Vector2 camera, float left) {
  EndGame();
  backgroundPrefix = "Bg1";
  nextBackId = "Bg1Back";
  if (onSky) onSky("Bg1Sky");
  oldSkyAlpha = 0;
  // The layers begin at the left edge of the sky, which covers half a screen more on each side.
  for (int layer = 0; layer < kLayers; ++layer) endX[layer] = left - camera.x;
}

float Fon::Place(Layer layer, const std::string& name, Vector2 at) {
  const int id = nextId++;
  const Vector2 size = onPlace ? onPlace(id, layer, name, at) : Vector2{};
  Vector2 local = at;
  // Front hills stand on a line just below the ground, however tall they are.
  if (layer == Front) local.y = -0.5f + size.y / 2 - 0.5f;
  pieces[layer].push_back({id, name, local, size.x});
  return size.x;
}

void Fon::Update(Vector2 camera, float left, float right, float dt) {
  for (int layer = 0; layer < kLayers; ++layer) {
    // Pieces are kept relative to the camera's background object; their world x adds the camera and the layer.
    const float origin = camera.x + LayerOffset(static_cast<Layer>(layer), camera).x;
    std::vector<Piece>& list = pieces[layer];
    std::erase_if(list, [&](const Piece& piece) {
      // A piece stands from its x to the right; it goes once all of it is 10 units past the left edge.
      if (origin + piece.local.x + piece.width >= left - 10) return false;
      if (onRemove) onRemove(piece.id);
      return true;
    });
    float& end = endX[layer];
    const float reach = right + 10 - origin;
    // The clouds are put at a height in the world, which the layer holds below its own place.
    const float below = camera.y + LayerOffset(static_cast<Layer>(layer), camera).y;
    switch (layer) {
      case Front:
        while (end < reach) {
          const int n = 1 + Below(random, 9);
          const float width = Place(Front, backgroundPrefix + "Front" + std::to_string(n), {end, 0.3f});
          end += width + 1.5f * random.Value();
          // A picture of no width would never fill the layer.
          if (width <= 0) break;
        }
        break;
      case FrontClouds:
        while (reach > end) {
          const std::string name = backgroundPrefix + "FrontCloud" + (random.Value() > 0.5f ? "2" : "3");
          const float width = Place(FrontClouds, name, {end, random.Range(8.0f, 14.0f) - below});
          end += width + 5 * random.Value();
          if (width <= 0) break;
        }
        break;
      case Back:
        if (end < reach) {
          const std::string name = nextBackId;
          nextBackId = backgroundPrefix + "Back";
          end += Place(Back, name, {end, -2.15f});
        }
        break;
      case BackClouds:
        if (end < reach)
          end += Place(BackClouds, backgroundPrefix + "Clouds", {end, 4 - below}) * (1 + 0.5f * random.Value());
        break;
    }
  }
  if (oldSkyAlpha > 0) oldSkyAlpha = std::max(0.0f, oldSkyAlpha - dt);
}

void Fon::ChangeFon(const std::string& id) {
  nextBackId = backgroundPrefix + "ChangeBack";
  backgroundPrefix = id;
  oldSkyAlpha = 1;
  if (onSky) onSky(id + "Sky");
}

void Fon::EndGame() {
  for (auto& list : pieces) {
    if (onRemove)
      for (const Piece& piece : list) onRemove(piece.id);
    list.clear();
  }
  oldSkyAlpha = 0;
}

}  // namespace pelluna::SweetDash
