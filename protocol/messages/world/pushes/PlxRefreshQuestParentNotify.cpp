#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"

#include "protocol/bus/NotificationService.h"

namespace pelluna {

void PlxRefreshQuestParentNotify::Execute(PlxSession&) {
  NotificationService<Ref<PlxClientNotify>>::Notify(kChannel, this, NotificationMode::QUEUED);
}

}  // namespace pelluna
