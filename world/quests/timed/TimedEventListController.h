#pragma once

#include "client/shell/nodes/SingletonRegistry.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The quests that appear on their own schedule. One list lasts for the whole session.
class TimedEventListController : public PlayerQuestListController, public ISingleton {
 public:
  static constexpr PlxOID kTimedEventsId{4, 81, 0, 9264194};

  String ResourcePath() const override { return "UI/Controls/TimedEvent"; }
  String Hierarchy() const override { return {}; }
  PlxOID ParentId() const override { return kTimedEventsId; }
  PlxOID ParentInstanceId() const override { return kTimedEventsId; }
  virtual bool AllowBlitzEvents() const { return true; }

  /// Resumes or pauses the spawn cycles. Pauses are not counted.
  void EnableTimedEvents(bool enable);
  /// Takes the things of that quest away.
  void ClickEventComplete(PlxOID questId);
  void OnZoneChanged(bool success);

  Promise<Element> StartElement(Ref<PlxQuest> quest, Ref<Template> elementTemplate, Weak<SceneObject> questParent,
                                bool asOwner) override;

  void Register() override { SingletonRegistry::Register<TimedEventListController>(this); }
  void Unregister() override { SingletonRegistry::UnRegister<TimedEventListController>(this); }

  void OnCreate() override;
  void OnDestroy() override;

 protected:
  void FinalizeInitialization(bool success) override;
};

}  // namespace pelluna
