// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/content/PlxAcknowledgeNotificationSvc.h"
#include "protocol/messages/commands/content/PlxAddBugReportSvc.h"
#include "protocol/messages/commands/content/PlxAssetListResult.h"
#include "protocol/messages/commands/content/PlxBugReport.h"
#include "protocol/messages/commands/content/PlxClearNotificationsSvc.h"
#include "protocol/messages/commands/content/PlxDBIDToOIDSvc.h"
#include "protocol/messages/commands/content/PlxLimit.h"
#include "protocol/messages/commands/content/PlxListCMSMessagesSvc.h"
#include "protocol/messages/commands/content/PlxListLimitsSvc.h"
#include "protocol/messages/commands/content/PlxMarkAnnouncementReadSvc.h"
#include "protocol/messages/commands/content/PlxOIDToDBIDSvc.h"
#include "protocol/messages/commands/content/PlxSetNotificationOptionsSvc.h"
#include "protocol/messages/commands/content/PlxSiteFrame.h"
#include "protocol/messages/commands/content/PlxSystemMessage.h"
#include "protocol/messages/commands/content/PlxUpdateNotificationOptionSvc.h"
#include "protocol/messages/commands/content/PlxUpdateNotificationSvc.h"
#include "protocol/messages/commands/content/PlxWebContent.h"
#include "protocol/model/notifications/PlxPlayerNotificationOption.h"
#include "protocol/model/social/PlxCannedMessage.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetPackage.h"

namespace pelluna {

// Several messages in this file have a request list but no response list, because their responses
// add no fields to the base response.
void PlxAcknowledgeNotificationSvc::PlxRequest::Fields(Wire& wire) { wire(playerNotificationID, isAccepted); }

void PlxAddBugReportSvc::PlxRequest::Fields(Wire& wire) { wire(subject, details); }

void PlxAddBugReportSvc::PlxResponse::Fields(Wire& wire) { wire(bugReportID); }

// This record derives straight from PlxTransportObject and lists its fields without a base call.
// The id, zones and version go ahead of the assets, and the packages come last.
void PlxAssetListResult::Fields(Wire& wire) {
  wire(oid, zoneIDs, version, assets, shouldSendChangeNotify, assetsPackages);
}

// The PlxZqObject fields come first, then the report's own. The two dates are optional and do not
// sit together: createDate precedes the session log id, while respondDate follows the details.
void PlxBugReport::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerID, subject, createDate, sessionLogID, details, respondDate, status);
}

void PlxClearNotificationsSvc::PlxRequest::Fields(Wire& wire) { wire(notificationCategoryID); }

// This pair and the OID to DBID pair below are mirror images: the request field of one is the
// response field of the other.
void PlxDBIDToOIDSvc::PlxRequest::Fields(Wire& wire) { wire(dbID); }

void PlxDBIDToOIDSvc::PlxResponse::Fields(Wire& wire) { wire(oid); }

// No base call here, as PlxLimit extends PlxTransportObject directly.
void PlxLimit::Fields(Wire& wire) { wire(objectTypeID, ptag, ordinal, level, limitValue); }

void PlxListCMSMessagesSvc::PlxRequest::Fields(Wire& wire) { wire(messageCategories); }

// The canned messages are held by reference, so their full type is included above while the
// service header only declares it.
void PlxListCMSMessagesSvc::PlxResponse::Fields(Wire& wire) { wire(messages); }

void PlxListLimitsSvc::PlxResponse::Fields(Wire& wire) { wire(limitValues); }

// The survey answer goes along even when there is none to give, as the field is a plain number
// with a default of 0.
void PlxMarkAnnouncementReadSvc::PlxRequest::Fields(Wire& wire) { wire(announcementID, read, surveyAnswer); }

void PlxOIDToDBIDSvc::PlxRequest::Fields(Wire& wire) { wire(oid); }

void PlxOIDToDBIDSvc::PlxResponse::Fields(Wire& wire) { wire(dbID); }

void PlxSetNotificationOptionsSvc::PlxRequest::Fields(Wire& wire) { wire(playerNotificationOptions); }

// The container's fields must come before the frame's own value; dropping the base call would
// leave out the assets it inherits.
void PlxSiteFrame::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(typeValue);
}

// A system message is a container as well, so the same base-first order applies.
void PlxSystemMessage::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(cannedMessageID, startTime, groupFilter);
}

void PlxUpdateNotificationOptionSvc::PlxRequest::Fields(Wire& wire) { wire(playerNotificationOptionID); }

void PlxUpdateNotificationSvc::PlxRequest::Fields(Wire& wire) { wire(playerNotificationID); }

// The answer goes ahead of the question, which is the order of the members in the header too.
void PlxWebContent::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(answer, faq, question);
}

}  // namespace pelluna
