#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/notifications/PlxAnnouncement.h"

namespace pelluna {

/// The server's news items and surveys. It is bound with the name of the kind to fetch; an empty one is all of them.
class AnnouncementServices : public ServiceCollectionManager<PlxAnnouncement> {
 public:
  /// The answer is -1 for anything but a survey.
  Promise<> MarkAnnouncement(PlxOID announcementId, bool read, int16_t surveyAnswer);
  /// Those whose kind has a name that begins with the prefix.
  Records GetFilteredCollection(const String& prefix) const;

 private:
  Promise<> Initialize() override;
};

}  // namespace pelluna
