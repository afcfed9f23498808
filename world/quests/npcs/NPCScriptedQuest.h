#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Component.h"

namespace pelluna {

class ScriptedQuestController;

/// A character whose behaviour a scripted quest runs. It only keeps the quest, which its behaviour looks up.
class NPCScriptedQuest : public Component, public IQuestView {
 public:
  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  const Weak<ScriptedQuestController>& Controller() const { return controller; }

 private:
  Weak<ScriptedQuestController> controller;
};

/// Keeps the quest of a party that a character gathers players for.
class PartyQuestAvailable : public Component, public IQuestView {
 public:
  void Initialize(const Weak<QuestController>& value, bool isNew) override { controller = value; }
  Weak<QuestController> GetQuestController() const override { return controller; }

 private:
  Weak<QuestController> controller;
};

}  // namespace pelluna
