#pragma once

#include <vector>

#include "protocol/codec/Wire.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// The day on which each of a player's young pets last filled its bonus meter.
struct BonusGrowth : PlxTransportObject {
  static constexpr const char* kName = "bonusGrowth";
  List<Ref<PlxOIDLongPair>> filled = List<Ref<PlxOIDLongPair>>::Create();

  void Fields(Wire& wire) override { wire(filled); }
};

/// A baby or a kid with growing still to do has a bonus until it fills its bonus meter, once a day: while it has one,
/// each task done also earns a growth point, and each time the points come round the meter it is a task more. Sets
/// the pet's `bonusAvailable` to whether it has one now, and gives whether that changed it.
bool RefreshBonus(Sandbox& sandbox, PlxOID player, PlxPlayerAvatar& pet);

/// Counts one task done by a young pet, with its bonus, into the states of the change pushes that tell it, in order:
/// its tasks, growth points and bonus, and the task more of a full bonus meter. None, with nothing changed, when the
/// pet has no growing left to do.
std::vector<Map<String, String>> CountTask(Sandbox& sandbox, PlxOID player, PlxPlayerAvatar& pet);

}  // namespace pelluna::sandbox
