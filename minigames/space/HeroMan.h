#pragma once

#include "engine/physics2d/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace pelluna::StarPlunder {

class Space;

/// On the hero, beside his kinematic body and his circle: hands every item that his circle starts to touch, planet,
/// gun or bottle, to the game view with the first point of the contact.
class HeroMan : public Component, public ContactHandler2D {
 public:
  static void Describe(Type<HeroMan>& type);

  void OnTriggerEnter2D(const Weak<Collider2D>& other) override;
  void OnContactEnter2D(const Contact2D& contact) override;

 private:
  Weak<Space> space;
};

}  // namespace pelluna::StarPlunder
