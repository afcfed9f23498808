/*
 * Gives the fields and operations of Stagehand the names by which animations can set the former
 * and call the latter.
 */
#include "tests/engine/animation/AnimationFixture.h"

namespace pelluna {

PELLUNA_COMPONENT(Stagehand);

void Stagehand::Describe(Type<Stagehand>& type) {
  using Self = Stagehand;
  type.Field("color", &Self::color)
      .Field("count", &Self::count)
      .Field("mood", &Self::mood)
      .Field("caption", &Self::caption);
  type.Operation("Note", &Self::Note).Operation("Left", &Self::Left).Operation("Vanish", &Self::Vanish);
}

}  // namespace pelluna
