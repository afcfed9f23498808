#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "minigames/adventure/model/ParallaxLayer.h"

namespace pelluna::PinselAdventure {

class Parallax;

/// One tile picture of a background layer; its width is measured from its renderers unless given.
class ParallaxTile : public Component {
 public:
  static void Describe(Type<ParallaxTile>& type);
  Bounds GetBounds() const;

 private:
  float m_customBoundsWidh = -1;
};

/// One endless layer of the background, which keeps three tiles of its pictures under the camera.
class ParallaxElement : public Component {
 public:
  static void Describe(Type<ParallaxElement>& type);
  void Initialize(Parallax& parallax);
  void UpdatePosition(float cameraPosX);
  void UpdateTiles();
  std::string ToString() const;
  const Weak<SceneObject>& transform() const { return m_transform; }
  const ParallaxLayer* Layer() const { return layer.get(); }

 private:
  float m_parallaxMultiplier = 0.5f;
  std::vector<Weak<ParallaxTile>> m_tilesTemplate;
  bool m_initialized = false;
  float m_length = 0;
  Vector3 m_curPosition;
  /// [variant][slot]
  std::vector<std::array<Weak<SceneObject>, 3>> m_tilesPool;
  Weak<SceneObject> m_transform;
  std::unique_ptr<ParallaxLayer> layer;
};

/// The background: layers that follow the camera at their own rates.
class Parallax : public Component {
 public:
  static void Describe(Type<Parallax>& type);
  void OnCreate() override;
  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<Weak<ParallaxElement>> m_parallaxElements;
  Weak<SceneObject> m_camT;
};

}  // namespace pelluna::PinselAdventure
