#pragma once

#include "client/shell/dragging/IDropTarget.h"
#include "engine/scene/Routine.h"
#include "world/quests/framework/PassiveQuestController.h"
#include "world/quests/framework/QuestPlaceholder.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

class PlxPlayerQuestObject;

/// A quest whose objects are a collection that the player keeps on the server, such as their emojis. The client shows
/// each object as an instance of a template and writes every move back as an update of the quest's objects.
class DataContainer : public QuestPlaceholder, public IDropTarget<PlxPlayerQuestObject> {
 public:
  using QuestObject = Ref<PlxPlayerQuestObject>;
  using QuestItems = List<QuestObject>;

  static void Describe(Type<DataContainer>& type);

  Weak<IDropTarget<PlxPlayerQuestObject>> GetDropTarget() const {
    return FindInChildren<IDropTarget<PlxPlayerQuestObject>>();
  }

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  void OnDestroy() override;

  bool OnDragEnter(const QuestObject& object, Vector3 point, Vector3 normal, const Weak<SceneObject>& model) override;
  bool OnDragOver(const QuestObject& object, Vector3 point) override;
  bool OnDragExit(const QuestObject& object) override;
  void OnDropCancel(const Weak<SceneObject>& model) override;
  bool IsDropObjectPositionValid(const QuestObject& object) override;
  bool ContainerValidItem(const QuestObject& object) override;
  QuantityTransfer GetQuantityTransferType() override { return QuantityTransfer::ONE; }
  int GetCapacity() override { return 256; }

  /// Which of the quest's objects this container shows.
  virtual bool Filter(const QuestObject& object) const { return true; }
  virtual void OnGetQuestItemsDone(QuestItems list);
  virtual void DataContainerQuestController_OnQuestItemAdded(QuestObject object, int quantity);
  virtual void DataContainerQuestController_OnQuestItemUpdated(QuestObject object, int delta) = 0;

  /// Instances of `templatePath` go here; by default under the container.
  Weak<SceneObject> InstancesParent() const { return instancesParent ? instancesParent : Object(); }
  /// A copy that keeps everything but the place.
  static QuestObject WithOrdinal(const QuestObject& object, int ordinal);

 protected:
  /// Shows one object, which has to be valid.
  Weak<SceneObject> Show(const QuestObject& object);
  Routine Load();

  String templatePath;
  Weak<SceneObject> instancesParent;
};

/// The emojis that the player keeps in the chat dock's bar, up to 12, in the player's order (ordinals 1 to 12).
class EmojiDockDataContainer : public DataContainer {
 public:
  static constexpr int kCapacity = 12;

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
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
};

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

/// The kind of the servers' "DataContainer" quests.
class DataContainerQuestController : public PassiveQuestController {};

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
