#pragma once

#include "client/shell/dragging/IDropTarget.h"
#include "engine/scene/Routine.h"
#include "world/quests/framework/QuestPlaceholder.h"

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
  void OnEnable() override;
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

 private:
  /// Whether the quest's objects have been shown. A hidden container, such as the chat's bar while the chat is
  /// closed, runs no routine, and one hidden while it loads loses the load: it loads when it is shown.
  bool loaded = false;
};

}  // namespace pelluna
