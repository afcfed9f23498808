#pragma once

#include "client/session/settings/ChatRootObject.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// A phrase button: a tap sends a phrase of its category at random, and holding it opens the category's sub-panel.
class ChatLongPressScript : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<ChatLongPressScript>& type);

  void SetCategory(const Ref<Category>& value);
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;

  /// Sends a phrase of the category, drawn at random, up to the chat.
  static void SendRandomPhrase(const Weak<SceneObject>& from, const Ref<Category>& category);

  float seconds = 0.5f;
  Weak<SceneObject> subPanel;
  Weak<SceneObject> moreIndicator;

 private:
  Routine WaitForLongPress();

  Ref<Category> category;
  bool isDown = false;
  bool isLongPress = false;
};

}  // namespace pelluna
