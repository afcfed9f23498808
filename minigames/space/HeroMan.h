#pragma once

#include "core/math/Random.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace pelluna::StarPlunder {

class Space;

/// On the hero, beside his kinematic body and his circle: hands every item that his circle starts to touch, planet,
/// gun or bottle, to the game view with the first point of the contact. A bottle he takes sets off his shot, whose
/// two blasts each sound.
class HeroMan : public Component, public ContactHandler2D {
 public:
  static void Describe(Type<HeroMan>& type);

  void OnTriggerEnter2D(const Weak<Collider2D>& other) override;
  void OnContactEnter2D(const Contact2D& contact) override;

  /// A bottle was hit: the shot plays, left blast, right blast, end.
  void shoot();
  void leftShotEffect();
  void rightShotEffect();
  void endShoot();
  bool IsShoot() const { return _isShoot; }

 private:
  void ShotSound();

  Weak<Space> space;
  /// When the blasts and the end of the shot come, from its start.
  float leftAt = 0.08f, rightAt = 0.2f, endAt = 0.35f;
  bool _isShoot = false;
  /// Picks the blasts' sounds, apart from the route's own generator.
  Random random{4};
};

}  // namespace pelluna::StarPlunder
