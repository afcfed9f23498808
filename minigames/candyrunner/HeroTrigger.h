#pragma once

#include "engine/physics2d/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace pelluna::SweetDash {

class Game;

/// The hero's trigger box, kept upright beside the hero by the game view: hands every object that it enters to the
/// view, which touches the item it shows.
class HeroTrigger : public Component, public ContactHandler2D {
 public:
  static void Describe(Type<HeroTrigger>& type);

  void OnTriggerEnter2D(const Weak<Collider2D>& other) override;

 private:
  Weak<Game> game;
};

}  // namespace pelluna::SweetDash
