#pragma once

#include "world/pets/crib/CribActivityBehavior.h"

namespace pelluna {

class Renderer;

/// The diaper change: the soiled diaper flies into a bin, the player wipes the baby clean and puts on a fresh one.
class DiaperActivity : public CribActivityBehavior {
 public:
  static void Describe(Type<DiaperActivity>& type) {}

  void StartActivity() override;
  void SetParticleEffect(const Weak<SceneObject>& effect) override { particleEffect = effect; }
  void OnDragDelegate(Ref<PointerEvent> eventData) override;
  void OnEndDrag(Ref<PointerEvent> eventData) override;
  void OnEndActivity(bool success) override;
  void OnDestroy() override;

  float CurrentDirt() const { return currentDirt; }

  static constexpr float kReach = 0.48f;

 private:
  Routine ThrowAwayDiaper();
  bool NearBaby() const;
  void Wipe();

  Weak<SceneObject> particleEffect;
  String washCloth = "BabyWipe";
  String cleanDiaper = "baby006_NewDiaper";
  String dirtyDiaper = "baby006_soiledDiaper";
  String garbageBin = "garbageCan";
  Weak<SceneObject> garbageBinObject;
  Weak<SceneObject> dirtyDiaperObject;
  float distance = 0.7f;
  float duration = 1;
  float initialDirt = 100;
  float currentDirt = 0;
};

/// Wipes the spit-up away: each stroke of the cloth fades the splat a little.
class WashBabyActivity : public CribActivityBehavior {
 public:
  static void Describe(Type<WashBabyActivity>& type) {}

  void SetParticleEffect(const Weak<SceneObject>& effect) override;
  void StartActivity() override { LoadActvityItem(washCloth, false); }
  void OnDragDelegate(Ref<PointerEvent> eventData) override;
  void OnEndDrag(Ref<PointerEvent> eventData) override;

  float Transparency() const { return transparency; }

 private:
  void CheckCompletion();

  String washCloth = "BabyWipe";
  float cleanSpeed = 0.01f;
  Weak<SceneObject> particleEffect;
  float transparency = 0;
  Weak<Renderer> rendererSpit;
  bool wipingSound = false;
};

}  // namespace pelluna
