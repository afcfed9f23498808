#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The player's emoji collection, which the bar's container shows.
class EmojiDockQuestListController : public PlayerQuestListController {
 public:
  static void Describe(Type<EmojiDockQuestListController>& type);

  String ResourcePath() const override { return resourcePath; }
  String Hierarchy() const override { return "Container.Emojis"; }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }

 protected:
  String resourcePath = "UI/Controls/Emojis/EmojiDataContainerDock";
};

/// The same collection for an inventory of its own.
class EmojiInventoryQuestListController : public EmojiDockQuestListController {
 public:
  EmojiInventoryQuestListController() { resourcePath = "UI/Controls/Emojis/EmojiDataContainerInventory"; }
};

}  // namespace pelluna
