#pragma once

#include "client/session/settings/ChatRootObject.h"
#include "core/collections/OrderedMap.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// A row of phrase buttons, one for each category of a phrase bar.
class ChatPanel : public Component {
 public:
  static void Describe(Type<ChatPanel>& type);

  /// Builds the row unless it is built.
  void OpenPanel(const OrderedMap<String, Ref<Category>>& categories);
  void RenderData(const OrderedMap<String, Ref<Category>>& categories);
  /// Destroys the buttons, so that the next OpenPanel builds them again.
  void DisableChatPanel();

  const List<Weak<SceneObject>>& Buttons() const { return buttonList; }

  /// "main", "dock", or anything else for a sub-panel.
  String panelType = "main";
  /// The row that holding one of these buttons opens.
  Weak<SceneObject> subPanel;

 private:
  List<Weak<SceneObject>> buttonList;
};

}  // namespace pelluna
