#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// The dock's emoji bar: as it comes back, an open phrase sub-panel goes.
class EmojiPanel : public Component {
 public:
  static void Describe(Type<EmojiPanel>&) {}

  void OnEnable() override;
};

}  // namespace pelluna
