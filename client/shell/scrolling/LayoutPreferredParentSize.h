#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Asks the layout for as much room as the parent has.
class LayoutPreferredParentSize : public Component {
 public:
  static void Describe(Type<LayoutPreferredParentSize>& type);

  void Execute();
  void LateUpdate() override { Execute(); }

 private:
  bool usePreferredWidth = false;
  bool usePreferredHeight = false;
  bool runOnlyOnce = true;
};

}  // namespace pelluna
