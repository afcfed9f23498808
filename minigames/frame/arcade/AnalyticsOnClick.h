#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Records the clicks of a button under a name.
class AnalyticsOnClick : public Component {
 public:
  static void Describe(Type<AnalyticsOnClick>& type);

  void OnClick();

 private:
  String trackTag;
};

}  // namespace pelluna
