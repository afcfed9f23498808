#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Component.h"

namespace pelluna {

class PetRequestQuestController;

/// The view on a pet request's list element. It starts the request's countdown.
class PetRequest final : public Component, public IQuestView {
 public:
  static constexpr float cInitialTime = 180;

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;
  const Weak<PetRequestQuestController>& Controller() const { return controller; }

 private:
  Weak<PetRequestQuestController> controller;
};

}  // namespace pelluna
