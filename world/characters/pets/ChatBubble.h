#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// A line of chat over a pet's head.
class ChatBubble : public Component {
 public:
  void RenderChatMessage(const String& message, bool append, bool fromLeft = true, bool lastSibling = false,
                         const String& prefix = {});

  Weak<SceneObject> transformToFollow;
  bool IsEmoji = false;
  bool IsBeingDestroyed = false;
};

}  // namespace pelluna
