#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "protocol/components/BaseController.h"
#include "world/quests/framework/IQuestEventNotifier.h"

namespace pelluna {

class PetController;

/// Reports a quest event when the player's own pet mounts the object.
class NotifyOnMount : public BaseController, public IQuestView, public IQuestEventNotifier {
 public:
  static void Describe(Type<NotifyOnMount>& type);

  void Initialize(const Weak<QuestController>& value, bool isNew) override { controller = value; }
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  void SetEventParameters(const String& type, PlxOID id, const String& attribute) override;
  void OnMounted(const Weak<PetController>& pet);

 private:
  Weak<QuestController> controller;
  String eventType;
  PlxOID eventId;
  String dynamicAttribute;
};

}  // namespace pelluna
