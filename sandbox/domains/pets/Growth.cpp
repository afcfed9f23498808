#include "sandbox/domains/pets/Growth.h"

#include <algorithm>

#include "core/time/Clock.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "sandbox/domains/players/Pets.h"

namespace pelluna::sandbox {
namespace {

int64_t Today() { return (Clock::UtcNow() - DateTime(1, 1, 1)).Days(); }

/// The task count that the pet's stage grows by, and the count that its species asks for; none for a grown pet.
std::pair<int16_t*, int16_t> TasksOf(Sandbox& sandbox, PlxPlayerAvatar& pet) {
  const Ref<PlxAvatar> species = sandbox.GetCatalogue().Find(kSpecies, pet.avatarID);
  if (!species) return {nullptr, 0};
  if (pet.state == PlxAvatar::STATE_BABY) return {&pet.babyTasks, species->babyTasks};
  if (pet.state == PlxAvatar::STATE_KID) return {&pet.kidTasks, species->kidTasks};
  return {nullptr, 0};
}

bool FilledToday(Sandbox& sandbox, PlxOID player, PlxOID pet) {
  const auto& filled = sandbox.Saved().Of<BonusGrowth>(player).filled;
  const auto day = filled.Find([&](const auto& pair) { return pair->a == pet; });
  return day && day->b == Today();
}

}  // namespace

bool RefreshBonus(Sandbox& sandbox, PlxOID player, PlxPlayerAvatar& pet) {
  const auto [tasks, target] = TasksOf(sandbox, pet);
  const bool bonus = tasks && *tasks < target && !FilledToday(sandbox, player, pet.oid);
  return std::exchange(pet.bonusAvailable, bonus) != bonus;
}

bool CountTask(Sandbox& sandbox, PlxOID player, PlxPlayerAvatar& pet, Map<String, String>& state) {
  const auto [tasks, target] = TasksOf(sandbox, pet);
  if (!tasks || *tasks >= target) return false;
  RefreshBonus(sandbox, player, pet);
  ++*tasks;
  if (pet.bonusAvailable) {
    ++pet.growthPoints;
    if (pet.growthPoints % RootConst::bonusGrowthThreshold == 0) {
      *tasks = std::min<int16_t>(static_cast<int16_t>(*tasks + 1), target);
      auto& filled = sandbox.Saved().Of<BonusGrowth>(player).filled;
      filled.RemoveAll([&](const auto& pair) { return pair->a == pet.oid; });
      filled.Add(New<PlxOIDLongPair>(pet.oid, Today()));
    }
    state["GrowthPoints"] = std::to_string(pet.growthPoints);
  }
  RefreshBonus(sandbox, player, pet);
  state[pet.state == PlxAvatar::STATE_BABY ? "BabyTasks" : "KidTasks"] = std::to_string(*tasks);
  state["BonusAvailable"] = pet.bonusAvailable ? "true" : "false";
  return true;
}

}  // namespace pelluna::sandbox
