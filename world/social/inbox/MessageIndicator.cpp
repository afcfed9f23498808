/*
 * Shows how many messages wait and replays a gift box for as long as a gift message is among them.
 * Start subscribes to the message service, and an add or remove event recounts from the service
 * instead of adjusting a running total. Update only repeats the gift box, using the flag and time
 * stamp left by the latest recount.
 */
#include "world/social/inbox/MessageIndicator.h"

#include "client/services/social/MessageServices.h"
#include "client/session/SessionContext.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(MessageIndicator);

void MessageIndicator::Describe(Type<MessageIndicator>& type) {
  using Self = MessageIndicator;
  type.Field("messageQuantityDisplay", &Self::messageQuantityDisplay);
  type.Field("messageQuantityText", &Self::messageQuantityText).Field("messageGiftBox", &Self::messageGiftBox);
  type.Field("timeToPlayGiftAnimation", &Self::timeToPlayGiftAnimation);
}

void MessageIndicator::Start() {
  BaseController::Start();
  if (messageGiftBox) messageGiftBox->SetActive(false);
  if (const auto context = GetSessionContext()) messageServices = context->AddService<MessageServices>();
  if (messageServices) {
    messageServices->OnMessageAdded.Add(this, &MessageIndicator::OnMessageAdded);
    messageServices->OnMessageRemoved.Add(this, &MessageIndicator::OnMessageRemoved);
  }
  // The events report changes only, so messages the service already holds are shown by this first
  // count.
  UpdateMessageQuantityDisplay();
}

void MessageIndicator::OnDestroy() {
  if (messageServices) {
    messageServices->OnMessageAdded.RemoveAll(this);
    messageServices->OnMessageRemoved.RemoveAll(this);
  }
  BaseController::OnDestroy();
}

void MessageIndicator::UpdateMessageQuantityDisplay() {
  if (!messageServices) return;
  isGiftMessageAvaiable = messageServices->CheckForGiftMessage();
  if (messageGiftBox) messageGiftBox->SetActive(isGiftMessageAvaiable);
  // A recount restarts the wait: with the default of 6, a stamp of 6 and a message arriving at 10,
  // the next replay moves from 12 to 16.
  if (isGiftMessageAvaiable) timeElapsedWaitingToPlayGiftAnimation = Time::Now();
  const int count = messageServices->GetMessageCount();
  if (messageQuantityDisplay) messageQuantityDisplay->SetActive(count >= 1);
  if (!messageQuantityText) return;
  // A count of zero clears the text, so no "0" is written.
  if (count < 1) {
    messageQuantityText->SetText("");
  } else {
    messageQuantityText->SetText(count);
  }
}

// The gift box's animation plays whenever it becomes active, so showing it afresh plays it from the start.
void MessageIndicator::Update() {
  if (!isGiftMessageAvaiable || !messageGiftBox) return;
  if (Time::Now() - timeElapsedWaitingToPlayGiftAnimation < timeToPlayGiftAnimation) return;
  timeElapsedWaitingToPlayGiftAnimation = Time::Now();
  messageGiftBox->SetActive(false);
  messageGiftBox->SetActive(true);
}

}  // namespace pelluna
