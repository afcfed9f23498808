#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Makes the scroll view of its object as long as its items, up to a limit.
class ScaleByContentChildren : public Component {
 public:
  static void Describe(Type<ScaleByContentChildren>& type);

  void Update() override;

 private:
  float HorizontalMaxSize = 0;
  float VerticalMaxSize = 0;
};

}  // namespace pelluna
