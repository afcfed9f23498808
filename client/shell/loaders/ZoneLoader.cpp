/*
 * Moves the player to another zone: it restores visibility, saves the pet's position, enters the
 * zone through the session and loads its scenes. A call to enter and a return to a known instance
 * both lead to OnZoneChanged, which stores the instance that AfterLoad later reads. AfterLoad then
 * creates the zone root and passes it the landing data, and the sky follows on its own.
 */
#include "client/shell/loaders/ZoneLoader.h"

#include "client/services/world/LocationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/places/ZoneController.h"
#include "core/diagnostics/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/cameras/FollowObject.h"
#include "world/homes/objects/FlipMaterials.h"

namespace pelluna {

PELLUNA_COMPONENT(ZoneLoader);

Weak<ZoneLoader> ZoneLoader::LoadZone(PlxOID zoneId) {
  const auto loader = Add<ZoneLoader>();
  loader->targetZone = zoneId;
  return loader;
}

Promise<Weak<ZoneLoader>> ZoneLoader::LoadZone(Ref<Destination> destination) {
  const auto zones = co_await LocationServices::OfSessionRoot()->GetAllZones();
  // The destination carries only a name, so the match is made on the name that ZoneController
  // derives from each zone.
  const auto zone =
      zones.Find([&](const Ref<PlxZone>& one) { return ZoneController::NameOf(*one) == destination->name; });
  if (!zone) {
    Log::Error("This zone does not exist = {}", destination->name);
    throw Rejected();
  }
  const auto loader = LoadZone(zone->oid);
  loader->landingPosition = CorvantaConversion::ToVexoVector3(destination->position);
  co_return loader;
}

void ZoneLoader::Start() {
  Log::Info("Start ZoneLoader");
  clearsUIStack = true;
  Travel();
}

Promise<> ZoneLoader::Travel() {
  if (!doNotRestoreVisibility) co_await Session()->SetMaxVisibility(SessionManager::kMaxVisibility);
  // A failed save does not stop the trip.
  co_await PlayerInstancesController::SaveCurrentAvatarPosition(true).Succeeds();
  if (!IsDestroyed()) EnterZone();
}

void ZoneLoader::EnterZone() {
  // A given instance is used without asking the session only while its template is still the
  // current zone. In other cases the instance in the session's answer replaces it.
  if (targetZoneInstance && targetZone == Session()->CurrentZoneTemplateId()) return OnZoneChanged(targetZoneInstance);
  Session()->EnterZone(targetZone, {this, [this](const SessionManager::LocationResult& result) {
                                      if (result.error) Log::Error("Zone error {}", static_cast<int>(*result.error));
                                      result.zone ? OnZoneChanged(result.zone) : OnLoadFailed();
                                    }});
}

void ZoneLoader::OnZoneChanged(const Ref<PlxZoneInstance>& instance) {
  // The answer may come after the loader was destroyed.
  if (IsDestroyed()) return;
  ShowLoadingScreen();
  targetZoneInstance = instance;
  // The pet is shown in answer to entering, which is skipped for a location that the player counts as being in.
  if (Session()->CurrentLocation() == instance->oid) Session()->ExitBuilding();
  // Both entries are post-load, one unit each, and are added before the scenes start to load. The
  // zone's entry is done only when something reports this instance id.
  loadingComponent->InitPostLoadProgress(instance->oid.ToString(), LoadingScreenManager::kLoadingScene);
  loadingComponent->InitPostLoadProgress(LoadingScreenManager::kMainCharacter,
                                         LoadingScreenManager::kLoadingMainCharacter);
  LoadScenes(instance->zone);
}

Promise<> ZoneLoader::AfterLoad(List<String>) {
  const auto zone = SceneObject::Create("ZoneRoot")->AddComponent<ZoneController>();
  zone->SetId(targetZoneInstance->oid);
  zone->loadingScreenManager = loadingComponent;
  zone->SetZoneInstance(targetZoneInstance);
  zone->SetParentController(sessionContext);
  // Both fields take the zone the trip began from.
  zone->previousZone = zone->originZone = originZone;
  zone->landingPosition = landingPosition;
  zone->landingRotation = landingRotation;
  zone->landingSeat = landingSeat;
  zone->toExecute = toExecute;
  zone->landingActionsData = landingActionsData;
  zone->isWayBack = IsWayBack();

  // Puts the following object at its offset from the landing place at once. Landing at (30, 0, 10)
  // with an offset of (0, 8, -6) gives (30, 8, 4); with a zero landing position it stands at the
  // offset itself.
  if (const auto follower = FindInScene<FollowObject>(); follower && follower->IsEnabled()) {
    follower->Object()->SetPosition(landingPosition + follower->offset);
  }
  LoadCubemap();
  return BaseLoader::AfterLoad(nullptr);
}

void ZoneLoader::LoadCubemap() {
  // The callback has no owner and captures nothing, so the sky is still set if it arrives after
  // the loader has gone. The camera switches to it only once it is there.
  DownloadManager::LoadFirst<Template>(targetZoneInstance->zone, AssetKinds::kSky)
      .Done(kNoOwner, [](const Ref<Template>& sky) {
        Environment::SetSky(Instantiate(sky)->GetComponent<FlipMaterials>()->materials.First());
        if (const auto camera = Camera::Main()) camera->clear = CameraClear::Sky;
      });
}

}  // namespace pelluna
