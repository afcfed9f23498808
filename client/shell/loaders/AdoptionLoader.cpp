/*
 * Fetches the template of one fixed zone and loads its scenes behind the loading screen, with
 * errors on the way led to OnLoadFailed.
 */
#include "client/shell/loaders/AdoptionLoader.h"

#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Failure.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

PELLUNA_COMPONENT(AdoptionLoader);

void AdoptionLoader::Start() {
  onSceneLoaded = CallbackDelegate<bool>(this, &AdoptionLoader::OnAdoptionLoaded).Weakly();
  // Comes before Load, since LoadScenes reports its progress to the screen made here.
  ShowLoadingScreen();
  Load().Fail(this, &AdoptionLoader::OnLoadFailed);
}

Promise<> AdoptionLoader::Load() {
  const auto places = co_await sessionContext->GetService<TemplateCacheService>()->GetAssetsByOIDs({kTargetZone});
  // When no template is found this passes none, which LoadScenes treats as a failed load.
  if (!IsDestroyed()) co_await LoadScenes(places.FirstOrDefault());
}

void AdoptionLoader::OnAdoptionLoaded() { NotBuiltYet("the adoption centre"); }

}  // namespace pelluna
