/*
 * Turns an activated link into a guided path. The handler starts a routine that waits until the
 * session is ready, and LeadToEvent then fetches the event's view, loads its settings and passes
 * their destinations to DestinationController.
 */
#include "client/shell/outside/DeepLinking.h"

#include "client/account/guidance/DestinationController.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/ViewSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "engine/platform/DeepLinks.h"
#include "protocol/messages/commands/votes/PlxView.h"

namespace pelluna {

PELLUNA_COMPONENT(DeepLinking);

void DeepLinking::OnCreate() { DeepLinks::Subscribe({this, &DeepLinking::Instance_LinkActivated}); }

// Names the same object and method as Subscribe, so that links no longer reach a destroyed
// component.
void DeepLinking::OnDestroy() { DeepLinks::Unsubscribe({this, &DeepLinking::Instance_LinkActivated}); }

void DeepLinking::Instance_LinkActivated(const DeepLink& link) {
  if (link.query.Contains("id")) StartRoutine(ExecuteAfterAuthentication(link.query.At("id")));
}

Routine DeepLinking::ExecuteAfterAuthentication(String eventTag) {
  // A link may arrive before there is a session, hence the test for null at each check.
  co_await Until([] { return GetSession() && GetSession()->announcementsAreDone; });
  LeadToEvent(eventTag);
}

Promise<> DeepLinking::LeadToEvent(String eventTag) {
  const auto views = co_await GetSessionContext()->GetService<CMSServices>()->GetViews(eventTag);
  if (views.IsEmpty()) co_return Log::Warning("A link names an event that does not exist");
  const Ref<PlxAsset> asset = DownloadManager::FirstAsset(views[0], AssetKinds::kJson);
  if (!asset) co_return Log::Error("Missing configuration file for view: {}", views[0]->ptag);
  const auto settings = co_await DownloadManager::LoadAsset<ViewSettings>(asset);
  DestinationController::AddNewDestination(settings->destinations, false);
  // Comes last, so a link that led nowhere is not counted as a click.
  AnalyticsUtility::OnClick(eventTag, "DeepLink");
}

}  // namespace pelluna
