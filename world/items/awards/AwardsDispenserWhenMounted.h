#pragma once

#include "world/items/awards/AwardsDispenser.h"

namespace pelluna {

class IPetBehaviour;

/// A dispenser on a ride. A click sends the player's pet to one of its seats, and once the pet sits, one of the quest's
/// awards is offered to put on it.
class AwardsDispenserWhenMounted : public AwardsDispenser {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnClick() override;

 private:
  void OnMounted(Weak<IPetBehaviour> pet);
  Promise<> Offer();
  Promise<> Apply();

  Weak<IPetBehaviour> petController;
};

}  // namespace pelluna
