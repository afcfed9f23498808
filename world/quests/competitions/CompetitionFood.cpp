/*
 * Scales a contest entry up smoothly after a one-second pause, starting from Initialize if the
 * object is active and otherwise from OnEnable.
 */
#include "world/quests/competitions/CompetitionFood.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(CompetitionFood);

void CompetitionFood::Describe(Type<CompetitionFood>& type) { type.Field("size", &CompetitionFood::size); }

void CompetitionFood::Initialize(int entrySize) {
  size = entrySize;
  if (Object()->IsActive()) {
    // Two growth routines must not work on the same scale at once.
    growing.Stop();
    growing = StartRoutine(Grow(size));
  }
}

void CompetitionFood::OnEnable() {
  // A hidden entry grows when it is shown.
  if (size <= 0) return;
  growing.Stop();
  growing = StartRoutine(Grow(size));
}

Routine CompetitionFood::Grow(int entrySize) {
  co_await Seconds(1);
  // A size of 50 gives a factor of 1.5 on each axis.
  const float factor = static_cast<float>(entrySize) / 100.0f + 1.0f;
  const Vector3 target{factor, factor, factor};
  while (Object()->LocalScale() != target) {
    Object()->SetLocalScale(Vector3::Lerp(Object()->LocalScale(), target, Time::Delta()));
    co_await FrameEnd();
  }
}

}  // namespace pelluna
