#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "minigames/solitaire/model/CardMotion.h"

namespace pelluna::Solitaire {

/// A card on the table that turns over and shakes on its own.
class CardItem : public Component {
 public:
  static void Describe(Type<CardItem>& type);
  void Update() override;

  /// Turns the card to the given side, narrowing and widening it.
  void OpenCardAnim(bool isOpen);
  void Shake();
  /// Flies the card in from `from`, in its parent's space, to where it lies, after `delay` seconds; `landed` runs
  /// when it is there.
  void DealFrom(Vector3 from, float delay, float smoothTime, std::function<void()> landed = {});
  bool Dealing() const { return dealing; }
  bool Turning() const { return turnOver.turn; }
  bool Shaking() const { return shaker.shake; }

 private:
  TurnOver turnOver;
  Shaker shaker;
  Vector3 rest, velocity;
  float wait = 0, smoothTime = 0.05f;
  std::function<void()> landed;
  bool dealing = false, placed = false;
};

/// Lets the graphic of its object fade in and out while it shows: the hint's marker.
class BlinkEffect : public Component {
 public:
  static void Describe(Type<BlinkEffect>&) {}
  void OnEnable() override { blink.Start(); }
  void Update() override;

 private:
  Blink blink;
};

}  // namespace pelluna::Solitaire
