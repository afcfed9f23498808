#pragma once

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Collider;

/// Hops and shrinks to nothing when the player's pet walks into it.
class ItemPickupScript : public Component, public ContactHandler {
 public:
  static void Describe(Type<ItemPickupScript>& type);

  void EnablePicking(bool enable) { pickingEnabled = enable; }
  void OnTriggerEnter(const Weak<Collider>& other) override;

 private:
  bool pickingEnabled = true;
  /// Seconds for each step.
  float speed = 0.1f;
};

}  // namespace pelluna
