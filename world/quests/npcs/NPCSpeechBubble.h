#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Button;
class Label;

/// What a character says about the quest that it offers, with the buttons that the quest's state allows.
class NPCSpeechBubble final : public Component, public IQuestView {
 public:
  static void Describe(Type<NPCSpeechBubble>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;

 private:
  Promise<> FillText(Weak<QuestController> controller);

  Weak<Button> acceptButton;
  Weak<Button> rejectButton;
  Weak<Button> continueButton;
  Weak<Label> bubbleText;
};

}  // namespace pelluna
