#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class ParentQuestController;
class Toggle;

/// The tab of one episode of a season. Switching it on shows the episode's tasks.
class SeasonSubcategory final : public Component, public IQuestView {
 public:
  static void Describe(Type<SeasonSubcategory>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  void OnToggle(bool on);

  const Weak<Toggle>& GetToggle() const { return toggle; }
  const Weak<ParentQuestController>& Episode() const { return controller; }

 private:
  Weak<Label> text;
  Weak<Toggle> toggle;
  Weak<SceneObject> locked;
  Weak<ParentQuestController> controller;
};

}  // namespace pelluna
