#pragma once

#include "client/session/settings/ChatRootObject.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// A button of a phrase sub-panel, which sends a phrase of its category at random.
class SubChatButton : public Component {
 public:
  static void Describe(Type<SubChatButton>& type);

  void SetCategory(const Ref<Category>& value) { category = value; }
  void SendMessageToController();

  Ref<Category> category;
};

}  // namespace pelluna
