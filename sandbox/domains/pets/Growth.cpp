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

std::vector<Map<String, String>> CountTask(Sandbox& sandbox, PlxOID player, PlxPlayerAvatar& pet) {
  const auto [tasks, target] = TasksOf(sandbox, pet);
  if (!tasks || *tasks >= target) return {};
  const bool baby = pet.state == PlxAvatar::STATE_BABY;
  const char* tasksKey = baby ? "BabyTasks" : "KidTasks";
  RefreshBonus(sandbox, player, pet);
  ++*tasks;
  std::vector<Map<String, String>> steps(1);
  bool bonusTask = false;
  if (pet.bonusAvailable) {
    ++pet.growthPoints;
    if (pet.growthPoints % RootConst::bonusGrowthThreshold == 0) {
      bonusTask = *tasks < target;
      auto& filled = sandbox.Saved().Of<BonusGrowth>(player).filled;
      filled.RemoveAll([&](const auto& pair) { return pair->a == pet.oid; });
      filled.Add(New<PlxOIDLongPair>(pet.oid, Today()));
    }
    steps[0]["GrowthPoints"] = std::to_string(pet.growthPoints);
  }
  RefreshBonus(sandbox, player, pet);
  steps[0][tasksKey] = std::to_string(*tasks);
  steps[0]["BonusAvailable"] = pet.bonusAvailable ? "true" : "false";
  if (bonusTask) {
    ++*tasks;
    // A baby's growth meter takes the task that a full bonus meter brings as the last step of the tasks, and shows
    // the one before it on its own: it comes as a change of its own, so that the meter rises by the two. A kid's
    // meter shows the tasks as they come, so both come in one change.
    if (baby) steps.emplace_back();
    steps.back()[tasksKey] = std::to_string(*tasks);
  }
  return steps;
}

}  // namespace pelluna::sandbox
