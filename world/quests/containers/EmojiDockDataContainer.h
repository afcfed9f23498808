#pragma once

#include "world/quests/containers/DataContainer.h"

namespace pelluna {

/// The emojis that the player keeps in the chat dock's bar, up to 12, in the player's order (ordinals 1 to 12).
class EmojiDockDataContainer : public DataContainer {
 public:
  static constexpr int kCapacity = 12;

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  void OnEnable() override;
  void OnDisable() override;
  bool OnDragEnter(const QuestObject& object, Vector3 point, Vector3 normal, const Weak<SceneObject>& model) override;
  bool OnDragExit(const QuestObject& object) override;
  void OnDropCancel(const Weak<SceneObject>& model) override;
  Promise<bool> OnDrop(QuestItems objects, int index, Vector3 point, Quaternion rotation) override;
  int GetCapacity() override { return kCapacity; }
  bool Filter(const QuestObject& object) const override;
  void OnGetQuestItemsDone(QuestItems list) override;
  void DataContainerQuestController_OnQuestItemAdded(QuestObject object, int quantity) override;
  void DataContainerQuestController_OnQuestItemUpdated(QuestObject object, int delta) override;

  int GetCount() const { return GetObjectsCount(); }
  /// Takes an emoji out of the bar, closing the gap; settles when the server has answered.
  Promise<> RemoveFromDock(QuestObject object);
  /// Puts the tiles in ordinal order, a few frames later, once for a burst of changes.
  void SortContainer();

 private:
  Routine Sort();
  void ResizeTiles(bool expanded);

  RoutineHandle sortRoutine;
  /// A sort asked for while the bar is hidden, or cut short by hiding it, waits until it shows.
  bool sortWhenShown = false;
};

}  // namespace pelluna
