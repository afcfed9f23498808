/*
 * Keeps the timed quests' spawn cycles going and passes zone changes on to them. A timed element
 * has its cycle checked when it starts; once the list is ready the cycles are checked again, the
 * blitz events are handed over, and the list begins to listen for the end of the loading screen,
 * which it treats as a zone change.
 */
#include "world/quests/timed/TimedEventListController.h"

#include "client/shell/loaders/LoadingScreenManager.h"
#include "world/quests/framework/ParentQuestController.h"
#include "world/quests/inworld/BlitzEventQuestController.h"
#include "world/quests/inworld/BlitzEventsController.h"

namespace pelluna {

PELLUNA_COMPONENT(TimedEventListController);

namespace {

using Self = TimedEventListController;

template <class T>
Weak<T> ControllerOf(const Weak<SceneObject>& element) {
  // A missing element or component gives null, so callers need to test just the result.
  return element ? element->GetComponent<T>() : nullptr;
}

}  // namespace

void TimedEventListController::OnCreate() {
  InitializeServicesRoot(Object());
  Register();
}

void TimedEventListController::OnDestroy() {
  PlayerQuestListController::OnDestroy();
  NotificationService<bool>::RemoveListener(LoadingScreenManager::kPreloadScreenCompleted,
                                            {this, &Self::OnZoneChanged});
  Unregister();
}

Promise<Self::Element> TimedEventListController::StartElement(Ref<PlxQuest> quest, Ref<Template> elementTemplate,
                                                              Weak<SceneObject> questParent, bool asOwner) {
  const Element element =
      co_await PlayerQuestListController::StartElement(quest, elementTemplate, questParent, asOwner);
  if (const auto timed = ControllerOf<TimeSpawnableItemsQuestController>(element)) timed->CheckSpawningFlag();
  co_return element;
}

void TimedEventListController::FinalizeInitialization(bool success) {
  EnableTimedEvents(true);
  if (const auto blitz = AllowBlitzEvents() ? FindInScene<BlitzEventsController>() : nullptr) {
    const auto events = GetObjects().Select(ControllerOf<BlitzEventQuestController>);
    // Select leaves a null for an element that is no blitz event; those are dropped here.
    blitz->LoadEvents(events.Where([](const auto& event) { return static_cast<bool>(event); }));
  }
  PlayerQuestListController::FinalizeInitialization(success);
  NotificationService<bool>::AddListener(LoadingScreenManager::kPreloadScreenCompleted, {this, &Self::OnZoneChanged});
  // With no loading screen up there is no completion to wait for, so the quests are told at once.
  if (!LoadingScreenManager::Current()) OnZoneChanged(true);
}

void TimedEventListController::OnZoneChanged(bool success) {
  for (const Element& element : GetObjects()) {
    if (const auto parent = ControllerOf<ParentQuestController>(element)) parent->NotifyChildren(success);
    if (const auto inworld = ControllerOf<InworldQuestController>(element)) inworld->OnZoneChange(inworld, success);
  }
}

void TimedEventListController::EnableTimedEvents(bool enable) {
  for (const Element& element : GetObjects()) {
    const auto timed = ControllerOf<TimeSpawnableItemsQuestController>(element);
    // A cycle already running is not doubled, since CheckSpawningFlag starts one only when none is
    // under way.
    if (timed && enable) timed->CheckSpawningFlag();
    if (timed && !enable) timed->StopWaitCoroutine();
  }
}

void TimedEventListController::ClickEventComplete(PlxOID questId) {
  // The cycle itself keeps running, so the things can come back in a later round.
  if (const auto timed = ControllerOf<TimeSpawnableItemsQuestController>(GetObject(questId))) timed->UnSpawnItems();
}

}  // namespace pelluna
