/*
 * Shows the votes of one contest in a window that Open creates. Initialize stores the template and
 * the kind of vote, and Start then begins two tasks that don't wait for each other: Fill asks for
 * the entries and makes a LeaderboardItem for each, while ShowLogo fetches the template's picture.
 * Initialize therefore has to come before Start.
 */
#include "world/social/leaderboards/LeaderboardController.h"

#include "client/services/social/VotingServices.h"
#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/social/PlxPlayerVoted.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "world/social/leaderboards/LeaderboardItem.h"

namespace pelluna {

PELLUNA_COMPONENT(LeaderboardController);

void LeaderboardController::Describe(Type<LeaderboardController>& type) {
  type.Field("content", &LeaderboardController::content).Field("logo", &LeaderboardController::logo);
  type.Field("emptyNote", &LeaderboardController::emptyNote);
  type.Operation("Close", &LeaderboardController::Close);
}

Weak<LeaderboardController> LeaderboardController::Open(PlxOID templateId, int voteType) {
  const auto window = LoadControl::Instantiate(kWindow, true);
  // Without the window or its component the caller gets an empty handle.
  const auto board = window ? window->GetComponent<LeaderboardController>() : nullptr;
  if (board) board->Initialize(templateId, voteType);
  return board;
}

void LeaderboardController::Initialize(PlxOID id, int type) {
  templateId = id;
  voteType = type;
}

void LeaderboardController::Start() {
  Fill();
  ShowLogo();
}

Promise<> LeaderboardController::Fill() {
  const auto itemTemplate = Resources::Load<Template>(kItem);
  const auto entries = co_await New<VotingServices>()->GetVotes(templateId, templateId, kMostEntries, voteType);
  for (const auto& entry : entries) Instantiate(entry, itemTemplate);
  // Decided only once the votes have come, so the note is not switched on while they are still
  // loading.
  if (emptyNote) emptyNote->SetActive(entries.IsEmpty());
}

Promise<> LeaderboardController::ShowLogo() {
  const auto templates = GetSessionContext() ? GetSessionContext()->GetService<TemplateCacheService>() : nullptr;
  if (!templates || !logo) co_return;
  // The logo's place closes up until a picture has come, so that a template without one leaves no blank.
  logo->Object()->SetActive(false);
  const auto containers = co_await templates->GetAssetsByOIDs({templateId});
  // Each early return from here on leaves the logo's object inactive.
  if (containers.IsEmpty() || !containers.First()) co_return;
  const auto pictures = containers.First()->assetMap.Get(AssetKinds::kBundledPicture);
  // The logo is a weak handle and may have emptied during the wait, so it is tested again after
  // each one.
  if (!pictures || pictures.IsEmpty() || !logo) co_return;
  logo->Object()->SetActive(true);
  const auto shown = co_await DownloadManager::LoadAssetGroupIconAsRawImage(pictures, logo, "Logo", true);
  if (shown && logo) logo->SetEnabled(true);
}

void LeaderboardController::Instantiate(const Ref<PlxPlayerVoted>& info, const Ref<Template>& itemTemplate) {
  if (!content) return;
  // The namespace is needed because the member function of the same name hides the free one.
  const auto item = pelluna::Instantiate(itemTemplate, content);
  if (const auto entry = item ? item->GetComponent<LeaderboardItem>() : nullptr) entry->Initialize(info);
}

void LeaderboardController::Close() {
  // Raised before the object is destroyed, so that listeners can still use the window.
  Closed.Raise();
  Destroy(Object());
}

}  // namespace pelluna
