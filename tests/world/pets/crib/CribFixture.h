#pragma once

#include "core/math/Random.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "tests/world/characters/pets/PetFixture.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/pets/crib/CribActivityDetail.h"

namespace pelluna {

/// The host on a panel of eight buttons, bound to the real baby puppy.
class CribFixture : public PetFixture {
 protected:
  using Activity = BabyState::ActivityType;

  void SetUp() override {
    PetFixture::SetUp();
    Adopt("puppy/PuppyBaby");
    parent = SpawnInactive<PlayerAvatarController>("Baby");
    parent->PlayerAvatar = MakePet(2);
    parent->PlayerAvatar->state = PlxAvatar::STATE_BABY;
    parent->PlayerAvatar->parentID = PlxOID(4, 24, 1, 50);
    parent->SetEnabled(false);
    parent->Object()->SetActive(true);
    pet->SetParentController(parent);
    parent->controller = pet;
    Baby().Initialize({}, parent->PlayerAvatar->oid);
    host = content
               .Instantiate(R"({
      CribActivityDetail: {diaperButton: Diaper, washingButton: Wash, bottleButton: Bottle, mobileButton: Mobile,
        teddyButton: Teddy, heartsButton: Hearts, rattleButton: Rattle, heartPawButton: Paw},
      /Diaper: {Button: }, /Wash: {Button: }, /Bottle: {Button: }, /Mobile: {Button: }, /Teddy: {Button: },
      /Hearts: {Button: }, /Rattle: {Button: }, /Paw: {Button: }})")
               ->GetComponent<CribActivityDetail>();
    host->Initialize(nullptr, false);
    host->onActivityStateChanged.Add(kNoOwner, [this](Activity activity, bool starting) {
      heard += fmt::format("{}{} ", starting ? "+" : "-", static_cast<int>(activity));
    });
  }

  BabyState& Baby() { return *parent->PlayerAvatar->GetBabyState(); }

  bool Interactable(std::string_view name) {
    return host->Object()->FindChild(name)->GetComponent<Button>()->IsInteractable();
  }

  /// A seed of the shared generator with which a baby in this state becomes overjoyed after the activity.
  // A seed under which the baby's reaction to a finished activity is neither a tantrum nor joy, so that a test
  // that is not about moods does not depend on where the shared generator happens to stand.
  int64_t SeedThatKeepsCalm(Activity activity) {
    for (int64_t seed = 1; seed < 1000; ++seed) {
      BabyState trial(false);
      trial.Initialize({}, PlxOID(1));
      trial.happiness.SetValue(Baby().happiness), trial.hunger.SetValue(Baby().hunger);
      trial.energy.SetValue(Baby().energy);
      bool moved = false;
      trial.OnOverjoyed.Add(kNoOwner, [&moved](bool value) { moved = moved || value; });
      trial.OnInTantrum.Add(kNoOwner, [&moved](bool value) { moved = moved || value; });
      Random::Shared().Seed(seed);
      trial.OnActivityCompleted(activity);
      if (!moved) return seed;
    }
    throw std::logic_error("no seed keeps the baby calm");
  }

  /// A seed with which a baby whose three needs stand at `needs` turns overjoyed (or throws a tantrum) after it.
  int64_t SeedThatMoves(Activity activity, int needs, bool toJoy) {
    for (int64_t seed = 1; seed < 1000; ++seed) {
      BabyState trial(false);
      trial.Initialize({}, PlxOID(1));
      trial.happiness.SetValue(needs), trial.hunger.SetValue(needs), trial.energy.SetValue(needs);
      bool moved = false;
      (toJoy ? trial.OnOverjoyed : trial.OnInTantrum).Add(kNoOwner, [&moved](bool value) { moved = moved || value; });
      Random::Shared().Seed(seed);
      trial.OnActivityCompleted(activity);
      if (moved) return seed;
    }
    throw std::logic_error("no seed moves the baby");
  }

  Weak<PlayerAvatarController> parent;
  Weak<CribActivityDetail> host;
  std::string heard;
};

}  // namespace pelluna
