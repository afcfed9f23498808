#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class CollectionDetailsController;
class Template;

/// The way into a collection: a tap on its element, or on its object in the world, opens its window, one at a time.
class Collection : public Component, public IQuestView, public PointerClickHandler {
 public:
  void Initialize(const Weak<QuestController>& controller, bool isNew) override { this->controller = controller; }
  Weak<QuestController> GetQuestController() const override { return controller; }

  void OnPointerClick(const Ref<PointerEvent>& event) override { Open(); }
  /// Opens the window unless one is open.
  void Open();
  /// Forgets the open window.
  void Reset() { active = nullptr; }
  Weak<CollectionDetailsController> Active() const { return active; }

 private:
  void ShowWindow(const Ref<Template>& window);

  Weak<QuestController> controller;
  Weak<CollectionDetailsController> active;
  bool opening = false;
};

}  // namespace pelluna
