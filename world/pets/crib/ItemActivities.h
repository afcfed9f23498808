#pragma once

#include "world/pets/crib/CribActivityBehavior.h"

namespace pelluna {

class AudioClip;

// The activities with an item that the player shakes, shows or drops.

/// A mobile that comes down over the crib and plays a lullaby.
class MobileActivity : public CribActivityBehavior {
 public:
  static void Describe(Type<MobileActivity>& type) {}
  void StartActivity() override;

 private:
  void ReturnUp();
  void OnReturned();

  String mobileSound = "mobile_lullabye";
  String mobile = "BabyMobile";
  float startingPos = 0;
  float distance = 0.5f;
  float duration = 1;
};

/// A teddy that drops into the crib; an unhappy baby is grumpy about it.
class StuffedToyActivity : public CribActivityBehavior {
 public:
  static void Describe(Type<StuffedToyActivity>& type) {}
  void StartActivity() override;
  void OnDragDelegate(Ref<PointerEvent>) override {}
  void OnEndDrag(Ref<PointerEvent>) override {}
  void OnPetAnimationComplete(String) override { OnEndActivity(true); }

 private:
  String teddy = "TeddyBear";
};

/// A rattle shaken from side to side, which rattles each time it turns.
class RattleActivity : public CribActivityBehavior {
 public:
  enum class Direction { none, left, right };

  static void Describe(Type<RattleActivity>& type) {}
  void StartActivity() override;
  void OnDragDelegate(Ref<PointerEvent> eventData) override;

  Direction CurrentDirection() const { return direction; }

 private:
  String rattleSoundLeft = "baby_rattle_left";
  String rattleSoundRight = "baby_rattle_right";
  String rattle = "BabyRattle";
  float lastXPosition = 0;
  float startRotation = 0;
  Ref<AudioClip> left;
  Ref<AudioClip> right;
  Direction direction = Direction::none;
};

}  // namespace pelluna
