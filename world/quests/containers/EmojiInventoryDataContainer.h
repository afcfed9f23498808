/*
 * Declares a container that keeps the base's filter, so emojis outside the bar are shown too, and
 * that ignores updates: a changed ordinal neither adds, removes nor reorders a tile.
 */
#pragma once

#include "world/quests/containers/DataContainer.h"

namespace pelluna {

/// Every emoji that the player owns, by object number.
class EmojiInventoryDataContainer : public DataContainer {
 public:
  bool OnDragEnter(const QuestObject& object, Vector3 point, Vector3 normal, const Weak<SceneObject>& model) override;
  bool OnDragExit(const QuestObject& object) override;
  void OnDropCancel(const Weak<SceneObject>& model) override {}
  Promise<bool> OnDrop(QuestItems objects, int index, Vector3 point, Quaternion rotation) override;
  void OnGetQuestItemsDone(QuestItems list) override;
  void DataContainerQuestController_OnQuestItemUpdated(QuestObject object, int delta) override {}
};

}  // namespace pelluna
