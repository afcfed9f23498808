/*
 * Shuffles a mine's points and puts a rock on each from the front of the list, so no point is used
 * twice in one run.
 */
#include "client/shell/places/MineSceneController.h"

#include "core/math/Random.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace pelluna {
namespace {

constexpr int kShapes = 2;
/// White, red, green and blue. Yellow, the fifth, is never drawn.
constexpr int kColors = 4;

}  // namespace

PELLUNA_COMPONENT(MineSceneController);

void MineSceneController::Describe(Type<MineSceneController>& type) {
  using Self = MineSceneController;
  type.Field("RarePoints", &Self::rarePoints).Field("MiningPointsRoot", &Self::miningPointsRoot);
  type.Field("PropPoints", &Self::propPoints).Field("NumMiningNodes", &Self::numMiningNodes);
  type.Operation("PopulateMiningPoints", &Self::PopulateMiningPoints);
}

void MineSceneController::PopulateMiningPoints() {
  Random& random = Random::Shared();
  auto points = miningPointsRoot->Children();
  random.Shuffle(points);
  // The second bound covers a short list: 30 points with 40 rocks wanted give 30 rocks.
  for (int i = 0; i < numMiningNodes && i < std::ssize(points); ++i) {
    // The upper bound is exclusive, hence the + 1: the number is 1 or 2.
    rockTemplate = Resources::Load<Template>(fmt::format("Mine/MineableRock{}", random.Range(1, kShapes + 1)));
    Instantiate(rockTemplate, points[i]);
    // The new rock is taken to be the point's first child, which holds only if the point was empty
    // before.
    points[i]->Child(0)->Send("SetData", random.Next(kColors));
  }
}

}  // namespace pelluna
