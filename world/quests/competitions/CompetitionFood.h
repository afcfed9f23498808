#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace pelluna {

/// A contest entry, grown to its size: `size` percent above normal.
class CompetitionFood : public Component {
 public:
  static void Describe(Type<CompetitionFood>& type);

  void Initialize(int entrySize);
  void OnEnable() override;

  int size = 0;

 private:
  Routine Grow(int entrySize);

  RoutineHandle growing;
};

}  // namespace pelluna
