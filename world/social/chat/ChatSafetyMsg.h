#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// The chat safety reminder, which the player may put away before its time is up.
class ChatSafetyMsg : public Component {
 public:
  static void Describe(Type<ChatSafetyMsg>& type);

  /// Asks the pop-ins to take this one away.
  void ClosePopin();
};

}  // namespace pelluna
