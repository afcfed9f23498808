#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;
class QuestController;

/// The marker that a quest hangs on one of its characters. A tap on it counts as a click on the character: the pet
/// walks there and the character's window opens. It goes when the quest is done.
class ClickOnNpc : public BaseController {
 public:
  static void Describe(Type<ClickOnNpc>& type);
  /// The first mark in the scene on the character of that name (`NPCAnimationController`), if any.
  static Weak<ClickOnNpc> FindOn(std::string_view characterName);

  void Initialize(const Weak<QuestController>& controller, PlxOID npcId);
  void OnClick();
  void OnDestroy() override;

  PlxOID NpcId() const { return npcId; }

 private:
  void OnQuestCompleted(Ref<PlxPlayerQuest> finished);

  Weak<QuestController> controller;
  PlxOID npcId;
};

}  // namespace pelluna
