#pragma once

#include "world/pets/crib/CribActivityBehavior.h"

namespace pelluna {

// The activities that need no item: the baby plays an accent, and they end when it has.

/// The parent coos, twice.
class CooActivity : public CribActivityBehavior {
 public:
  static void Describe(Type<CooActivity>& type) {}
  void StartActivity() override;
  void OnPetAnimationComplete(String accent) override;

 private:
  bool isReadyToEnd = false;
};

/// A rub on the head, which tickles.
class RubHeadActivity : public CribActivityBehavior {
 public:
  static void Describe(Type<RubHeadActivity>& type) {}
  void StartActivity() override;
  void OnPetAnimationComplete(String accent) override { OnEndActivity(true); }
};

/// A tantrum, which other pets react to.
class BabyInTantrum : public CribActivityBehavior {
 public:
  static void Describe(Type<BabyInTantrum>& type) {}
  void StartActivity() override;
  void OnPetAnimationComplete(String accent) override;
};

/// A baby beside itself with joy.
class BabyOverjoyed : public CribActivityBehavior {
 public:
  static void Describe(Type<BabyOverjoyed>& type) {}
  void StartActivity() override;
  void OnPetAnimationComplete(String accent) override;
};

}  // namespace pelluna
