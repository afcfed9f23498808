/*
 * Posts the message to its own notification channel in queued mode, without using the session, and
 * lists the body's fields for the codec.
 */
#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"

#include "protocol/bus/NotificationService.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"

namespace pelluna {

void PlxRefreshQuestParentNotify::Execute(PlxSession&) {
  NotificationService<Ref<PlxClientNotify>>::Notify(kChannel, this, NotificationMode::QUEUED);
}

void PlxRefreshQuestParentNotifyRequest::Fields(Wire& wire) {
  // Unlike the list of PlxChangeObjectParentNotifyRequest, this one has no newParentTemplateID, so
  // the two layouts differ from the third field on.
  wire(oldParentID, newParentID, instanceID, templateID, pid, vid, lid, pos, qth, state);
}

}  // namespace pelluna
