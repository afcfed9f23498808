#pragma once

#include "engine/physics2d/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace pelluna::RainHop {

class LevelController;

/// The frog's feet, on its dynamic body: hands the tops that they touch and the areas that they enter or leave to the
/// view, which tells the pond of the pieces they belong to.
class FrogContacts : public Component, public ContactHandler2D {
 public:
  static void Describe(Type<FrogContacts>& type);

  void OnContactEnter2D(const Contact2D& contact) override;
  void OnContactStay2D(const Contact2D& contact) override;
  void OnTriggerEnter2D(const Weak<Collider2D>& other) override;
  void OnTriggerExit2D(const Weak<Collider2D>& other) override;

 private:
  Weak<LevelController> game;
};

}  // namespace pelluna::RainHop
