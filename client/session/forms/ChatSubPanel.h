#pragma once

#include "engine/scene/SceneObject.h"

namespace pelluna {

/// A part of the chat keyboard that has been opened.
struct ChatSubPanel : Counted {
  ChatSubPanel(Weak<SceneObject> panel, String subPanelName) : panel(panel), subPanelName(subPanelName) {}

  Weak<SceneObject> panel;
  String subPanelName;
};

}  // namespace pelluna
