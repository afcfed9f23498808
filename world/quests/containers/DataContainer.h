#pragma once

#include "client/shell/dragging/IDropTarget.h"
#include "client/shell/nodes/NodeController.h"

namespace pelluna {

class PlxPlayerQuestObject;

/// A panel of quest objects, such as emoji.
class DataContainer : public NodeController {
 public:
  Weak<IDropTarget<PlxPlayerQuestObject>> GetDropTarget() const {
    return FindInChildren<IDropTarget<PlxPlayerQuestObject>>();
  }
};

/// The emoji that the player keeps at hand.
class EmojiDockDataContainer : public DataContainer {
 public:
  void RemoveFromDock(const Ref<PlxPlayerQuestObject>& emoji);
};

}  // namespace pelluna
