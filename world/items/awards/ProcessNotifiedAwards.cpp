/*
 * Turns pushed item awards into award windows after a wait of kDelaySeconds. A session step adds
 * the component at the Welcome stage, and it then listens to the DockServices event until it is
 * destroyed. Each event starts its own Show, so awards wait independently of one another.
 */
#include "world/items/awards/ProcessNotifiedAwards.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "world/items/awards/AwardController.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Welcome, 10, "ProcessNotifiedAwards",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.Object()->AddComponent<ProcessNotifiedAwards>();
                               });

PELLUNA_COMPONENT(ProcessNotifiedAwards);

void ProcessNotifiedAwards::OnCreate() {
  if (const auto context = GetSessionContext())
    context->GetService<DockServices>()->OnItemAwarded.Add(this, &ProcessNotifiedAwards::OnItemAwarded);
}

void ProcessNotifiedAwards::OnDestroy() {
  if (const auto context = GetSessionContext()) context->GetService<DockServices>()->OnItemAwarded.RemoveAll(this);
}

void ProcessNotifiedAwards::OnItemAwarded(Ref<PlxPlayerItem> item, String context) { Show(item, context); }

Promise<> ProcessNotifiedAwards::Show(Ref<PlxPlayerItem> item, String context) {
  using Display = AwardController::AwardDisplayType;
  co_await Delay(kDelaySeconds);
  // The session root may be gone after so long a wait.
  if (!Object()) co_return;
  // An empty context selects FarmersCompetition. A context that names no display type leaves the
  // optional empty, and nothing is shown.
  const auto type = context.IsEmpty() ? std::optional(Display::FarmersCompetition) : ParseEnum<Display>(context.View());
  if (type) AwardController::Instantiate(item, *type);
}

}  // namespace pelluna
