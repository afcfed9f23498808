#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class QuestController;

/// A copy of a quest's item placed in the world. Once collected it tells its quest, a little later, and goes away; when
/// it is destroyed while that wait runs, it tells the quest at once.
class BaseInWorldQuestItem : public BaseController {
 public:
  static constexpr float kCollectionDelay = 3;
  static constexpr float kUnspawnDelay = 2;

  void Initialize(const Weak<QuestController>& controller, PlxOID itemId);
  void Initialize(const Weak<QuestController>& controller, PlxOID itemInstanceId, PlxOID itemId);
  PlxOID GetItemInstanceId() const { return itemInstanceId; }
  PlxOID GetItemId() const { return itemId; }
  const Weak<QuestController>& GetController() const { return controller; }
  bool IsProcessed() const { return processedItems; }

  /// The delayed collection: waits, reports the item and removes it.
  virtual Routine Finalize();
  /// Takes it away unreported, at once or after a short wait.
  virtual void UnSpawn(bool wait);
  void CommitQuestItem();
  void RemoveItem();

  void OnDestroy() override;

 protected:
  /// Begins the delayed collection anew.
  void StartCollection();

  Weak<QuestController> controller;
  PlxOID itemId;
  PlxOID itemInstanceId;
  bool processedItems = false;
  RoutineHandle finalizing;
};

/// An item collected by a press while the pet is near it. Whatever brings the pet near says so with "InRange".
class ClickItem : public BaseInWorldQuestItem, public PointerDownHandler {
 public:
  static void Describe(Type<ClickItem>& type);

  virtual void InRange(bool inRange) { inRangeOfPet = inRange; }
  void OnPointerDown(const Ref<PointerEvent>& event) override;

  bool IsClicked() const { return clicked; }
  bool IsInRangeOfPet() const { return inRangeOfPet; }

 private:
  bool clicked = false;
  bool inRangeOfPet = false;
};

}  // namespace pelluna
