#include "world/quests/npcs/NPCSpeechBubble.h"

#include "core/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(NPCSpeechBubble);

void NPCSpeechBubble::Describe(Type<NPCSpeechBubble>& type) {
  using Self = NPCSpeechBubble;
  type.Field("acceptButton", &Self::acceptButton)
      .Field("rejectButton", &Self::rejectButton)
      .Field("continueButton", &Self::continueButton)
      .Field("bubbleText", &Self::bubbleText);
}

void NPCSpeechBubble::Initialize(const Weak<QuestController>& controller, bool) {
  const bool isOffered = controller->GetQuestStatus() == QuestController::State::AVAILABLE;
  acceptButton->Object()->SetActive(isOffered);
  rejectButton->Object()->SetActive(isOffered);
  // An errand taken up but not yet begun, as while the answer to its start is on its way or after a refused one, keeps
  // a button that ends the visit: with the HUD hidden for the talk, the bubble would otherwise have no way out.
  continueButton->Object()->SetActive(controller->IsAccepted() || controller->IsStarted() || controller->IsCompleted());
  FillText(controller);
}

Promise<> NPCSpeechBubble::FillText(Weak<QuestController> controller) {
  const bool wasCompleted = controller->IsCompleted();
  const auto items = co_await controller->GetQuestItems();
  if (!controller || !bubbleText) co_return;
  if (wasCompleted) continueButton->FindInChildren<Label>()->SetText("Redeem Awards");

  const auto settings = controller->GetQuestSettings();
  if (!settings) co_return;
  const auto score =
      items.Find([](const auto& object) { return object->item && object->item->name.Contains("Game.ChallengeScore"); });
  const auto withScore = [&](const String& text) {
    return Text::Replace(text, "%gameChallengeScore%", score ? std::to_string(score->quantity) : "Mistery number");
  };
  if (controller->GetQuestStatus() == QuestController::State::AVAILABLE || controller->IsAccepted())
    bubbleText->SetText(withScore(settings->description));
  if (controller->IsStarted()) bubbleText->SetText(withScore(settings->help));
  if (controller->IsCompleted()) bubbleText->SetText(settings->ItemDescription);
}

Weak<QuestController> NPCSpeechBubble::GetQuestController() const {
  throw NotImplementedError("A speech bubble does not keep its quest");
}

}  // namespace pelluna
