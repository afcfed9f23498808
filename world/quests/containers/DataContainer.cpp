/*
 * Turns a quest's objects into tiles, one for each object id. Binding subscribes to the quest's
 * add and update events and starts a load if the container is active; otherwise OnEnable starts it
 * later. The load waits for the player's quest, fetches its objects and hands them to
 * OnGetQuestItemsDone. Objects that arrive through the add event pass the same filter, validity
 * and duplicate checks.
 */
#include "world/quests/containers/DataContainer.h"

#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(DataContainer);

void DataContainer::Describe(Type<DataContainer>& type) {
  type.Field("templatePath", &DataContainer::templatePath).Field("instancesParent", &DataContainer::instancesParent);
}

// Changes a copy, so the object that a tile still holds keeps its old ordinal while an update is
// on its way.
DataContainer::QuestObject DataContainer::WithOrdinal(const QuestObject& object, int ordinal) {
  const auto copy = New<PlxPlayerQuestObject>(object);
  copy->item = object->item;
  copy->ordinal = ordinal;
  return copy;
}

void DataContainer::Initialize(const Weak<QuestController>& controller, bool isNew) {
  QuestPlaceholder::Initialize(controller, isNew);
  controller->OnQuestItemAdded.Add(this, &DataContainer::DataContainerQuestController_OnQuestItemAdded);
  controller->OnQuestItemUpdated.Add(this, &DataContainer::DataContainerQuestController_OnQuestItemUpdated);
  if (Object()->IsActive()) StartRoutine("Load", Load());
}

void DataContainer::OnEnable() {
  // Before binding there is no quest, and Initialize starts the load instead. Once a load has
  // finished, showing the container again does not fetch a second time.
  if (questController && !loaded) StartRoutine("Load", Load());
}

Routine DataContainer::Load() {
  // A new element is bound before its instance has been made.
  co_await Until([this] { return !questController || questController->GetPlayerQuest(); });
  // The wait also ends when the controller goes away, and then there is nothing to fetch.
  if (!questController) co_return;
  const QuestItems items = co_await questController->GetQuestItems();
  // Set only once the objects have arrived, so that OnEnable repeats a load that was cut short
  // while waiting.
  loaded = true;
  OnGetQuestItemsDone(items);
}

void DataContainer::OnDestroy() {
  if (questController) {
    questController->OnQuestItemAdded.Remove(this, &DataContainer::DataContainerQuestController_OnQuestItemAdded);
    questController->OnQuestItemUpdated.Remove(this, &DataContainer::DataContainerQuestController_OnQuestItemUpdated);
  }
  QuestPlaceholder::OnDestroy();
}

// Show reads the item's name and the tiles are looked up by oid, so an object lacking either
// cannot be shown.
bool DataContainer::ContainerValidItem(const QuestObject& object) { return object && object->item && object->oid; }

Weak<SceneObject> DataContainer::Show(const QuestObject& object) {
  const Weak<SceneObject> shown = Instantiate(object, templatePath, InstancesParent());
  // Named after what it shows, so that a tile can be found.
  shown->SetName(object->item->name);
  return shown;
}

void DataContainer::OnGetQuestItemsDone(QuestItems list) {
  for (const QuestObject& object : list) {
    // The add event may already have shown an object while the load was waiting; HaveObject
    // prevents a second tile for it.
    if (Filter(object) && ContainerValidItem(object) && !HaveObject(object->oid)) Show(object);
  }
}

void DataContainer::DataContainerQuestController_OnQuestItemAdded(QuestObject object, int) {
  if (Filter(object) && ContainerValidItem(object) && !HaveObject(object->oid)) Show(object);
}

bool DataContainer::OnDragEnter(const QuestObject&, Vector3, Vector3, const Weak<SceneObject>&) { return false; }
bool DataContainer::OnDragOver(const QuestObject&, Vector3) { return false; }
bool DataContainer::OnDragExit(const QuestObject&) { return false; }
void DataContainer::OnDropCancel(const Weak<SceneObject>&) {}
bool DataContainer::IsDropObjectPositionValid(const QuestObject&) { return false; }

}  // namespace pelluna
