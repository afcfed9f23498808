/*
 * Fetches the announcements once into the managed collection, records on the server what the
 * player has read or answered, and picks out announcements by the start of their type name. The
 * login step adds the service and sets its collection id.
 */
#include "client/services/reference/AnnouncementServices.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "protocol/messages/commands/content/PlxMarkAnnouncementReadSvc.h"
#include "protocol/messages/queries/reference/PlxGetAnnouncementsSvc.h"
#include "protocol/model/notifications/PlxAnnouncementType.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Login, 30, "AnnouncementServices",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.AddService<AnnouncementServices>()->SetCollectionId("");
                               });

Promise<> AnnouncementServices::Initialize() {
  // A collection that already has entries is kept, without a new request.
  if (managedCollection.IsEmpty()) SetCollection((co_await Call<PlxGetAnnouncementsSvc>(type))->announcements);
}

Promise<> AnnouncementServices::MarkAnnouncement(PlxOID announcementId, bool read, int16_t surveyAnswer) {
  // The server comes first, so a failed call leaves the held announcement as it was. One that is
  // not held is still marked on the server.
  co_await Call<PlxMarkAnnouncementReadSvc>(announcementId, read, surveyAnswer);
  if (const auto held = GetDataObject(announcementId)) {
    held->isReadThisSession = read;
    held->surveyAnswer = surveyAnswer;
  }
}

AnnouncementServices::Records AnnouncementServices::GetFilteredCollection(const String& prefix) const {
  return managedCollection.Where([&](const auto& announcement) {
    const auto& kind = announcement->type;
    // The prefix "News" keeps "NewsFlash" and drops "DailyNews". The check for an empty name
    // matters when the prefix is empty too, since every name begins with that.
    return kind && !kind->typeName.IsEmpty() && kind->typeName.StartsWith(prefix);
  });
}

}  // namespace pelluna
