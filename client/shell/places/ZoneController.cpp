/*
 * Runs a zone: the base class brings in the characters, the player and the interface, and this
 * class adds buildings, portals, quest events and music. SetZoneInstance must come before Start,
 * because the settings are loaded from the zone's assets and OnStart reads the instance. Buildings
 * and portals appear as their templates arrive, in no fixed order. The zone's accessory is put on
 * the current pet, again after a change of pet, and taken off when the zone is destroyed.
 */
#include "client/shell/places/ZoneController.h"

#include "client/services/world/LocationServices.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RulePropertyParser.h"
#include "client/session/settings/Destination.h"
#include "client/session/settings/SceneSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/PoiController.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "protocol/model/world/PlxBuilding.h"
#include "protocol/model/world/PlxPoi.h"
#include "protocol/model/world/PlxPortal.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/characters/vehicles/MobileObject.h"
#include "world/homes/rooms/ExteriorBuildingController.h"
#include "world/quests/lists/LocationQuestListController.h"

namespace pelluna {
namespace {

constexpr float kSecondsBetweenLooks = 0.5f;

// Also false while the avatar or its model is still missing, which keeps DressPlayer waiting.
bool CanWearAccessory(const Weak<PlayerAvatarController>& avatar) {
  const auto model = avatar ? avatar->controller.As<Component>() : nullptr;
  return model && !model->GetComponent<MobileObject>() && avatar->outfitController;
}

}  // namespace

PELLUNA_COMPONENT(ZoneController);

// DestinationFound compares this string for equality, so a destination must carry exactly the same
// form of the name.
String ZoneController::NameOf(const PlxZone& zone) {
  return zone.ruleProperty ? RulePropertyParser::GetHierarchy(zone.ruleProperty->components) : zone.ptag;
}

void ZoneController::SetZoneInstance(const Ref<PlxZoneInstance>& instance) {
  zoneInstance = instance;
  assetContainer = instance->zone;
}

void ZoneController::Start() {
  SceneController::Start();
  GetSession()->Player()->OnCurrentAvatarChanged.Add(this, &ZoneController::FindAndDressPlayer);
}

void ZoneController::OnStart() {
  // There is no yard and no nearby parent here, so the base class searches the whole scene for
  // spawn points.
  OnEndLoading(zoneInstance->oid, zoneInstance->zone->oid, nullptr, landingPosition, landingRotation, landingSeat,
               nullptr);
  StartRoutine(LoadBuildings(zoneInstance->zone->buildings));
  // Finally, so the loading screen hears of the end even when the portals failed. It may be gone
  // by then, since a refused landing destroys it. The buildings are not waited for.
  LoadPortals().Finally(this, [this] {
    if (loadingScreenManager) loadingScreenManager->UpdatePostLoad(zoneInstance->oid.ToString());
  });
  LoadEvents();
  LoadBackgroundMusic();
}

void ZoneController::GoBack() {
  // Out of a building, the zone that was left is this one, which will not have the pet.
  if (originZone == zoneInstance->zone->oid) return HomeLoader::GoHome()->MarkAsWayBack();
  SceneController::GoBack();
}

void ZoneController::OnEndLoading(PlxOID locationId, PlxOID locationTemplateId, PlxOID yardId, Vector3 position,
                                  Quaternion rotation, Ref<PlxOIDIntPair> landingParent, PlxOID landingParentId) {
  SceneController::OnEndLoading(locationId, locationTemplateId, yardId, position, rotation, landingParent,
                                landingParentId);
  // The settings are loaded by now. A change of pet before that was ignored by FindAndDressPlayer,
  // and this call makes up for it.
  FindAndDressPlayer();
}

// The list is taken by value because the routine goes on over later frames, when a reference to
// the caller's list might no longer hold.
Routine ZoneController::LoadBuildings(List<Ref<PlxBuilding>> buildings) {
  for (const Ref<PlxBuilding>& building : buildings) {
    const auto asset = DownloadManager::FirstAsset(building, AssetKinds::kTemplate);
    if (!asset) continue;
    DownloadManager::LoadAsset<Template>(asset)
        .Done(this, [this, building](const Ref<Template>& exterior) { InstantiateBuilding(exterior, building); })
        .Fail(kNoOwner, [building] { Log::Error("Cannot download building {}", building->oid); });
    // Starts at most one download per frame to spread the work. A building without a template is
    // skipped without costing a frame.
    co_await FrameEnd();
  }
}

void ZoneController::InstantiateBuilding(const Ref<Template>& exterior, const Ref<PlxBuilding>& building) {
  // The download may finish after the player has left the zone.
  if (IsDestroyed()) return;
  const auto object = Instantiate(exterior, CorvantaConversion::ToVexoVector3(building->position),
                                  exterior->Root()->LocalRotation(), Object());
  // A template has the controller already when it binds its door to it.
  const auto controller = object->GetOrAddComponent<ExteriorBuildingController>();
  controller->SetId(building->oid);
  controller->building = building;
  controller->SetParentController(this);
  AddObject(building->oid, object);
}

Promise<> ZoneController::LoadPortals() {
  const auto portals = co_await Object()->GetOrAddComponent<LocationServices>()->GetPortals(
      GetSession()->CurrentZoneTemplateId(), nullptr);
  // Collected and awaited together, so the portals download side by side and the caller still
  // learns when they are done.
  std::vector<PromiseBase> loads;
  for (const Ref<PlxPortal>& portal : portals) {
    const auto asset = DownloadManager::FirstAsset(portal->fromPoi, AssetKinds::kTemplate);
    // A locked portal is not built at all, so its gate does not appear in the zone.
    if (!asset || portal->fromPoi->locked) continue;
    loads.push_back(DownloadManager::LoadAsset<Template>(asset)
                        .Done(this, [this, portal](const Ref<Template>& gate) { InstantiatePortal(gate, portal); })
                        .Fail(kNoOwner, [portal] { Log::Error("Cannot download portal: {}", portal->oid); }));
  }
  co_await All(loads);
}

void ZoneController::InstantiatePortal(const Ref<Template>& gate, const Ref<PlxPortal>& portal) {
  if (IsDestroyed()) return;
  const PlxPoi& from = *portal->fromPoi;
  // A portal without a rotation of its own keeps that of its template.
  const Quaternion rotation = from.rotation.IsEmpty()
                                  ? gate->Root()->LocalRotation()
                                  : CorvantaConversion::StringEulerAnglesToQuaternion(from.rotation.View());
  const auto object = Instantiate(gate, CorvantaConversion::ToVexoVector3(from.position), rotation, Object());
  const auto controller = object->AddComponent<PoiController>();
  // The near end supplies the template and the position, but the controller and the object are
  // registered under the id of the far end.
  controller->SetId(portal->toPoi->oid);
  controller->Initialize(portal);
  controller->SetParentController(this);
  AddObject(portal->toPoi->oid, object);
}

void ZoneController::LoadEvents() {
  SceneObject::Create("LocationEventsRoot")->AddComponent<LocationQuestListController>();
}

void ZoneController::FindAndDressPlayer() {
  // An accessory below 1 stands for none.
  if (!settings || settings->accessory < 1) return;
  // Ends a routine that is still waiting, so that quick changes of pet leave only one at work.
  StopRoutine("DressPlayer");
  StartRoutine("DressPlayer", DressPlayer());
}

Routine ZoneController::DressPlayer() {
  // The wait comes before the first look too, so the accessory goes on after half a second at the
  // earliest.
  do {
    co_await Seconds(kSecondsBetweenLooks);
  } while (!CanWearAccessory(PlayerInstancesController::CurrentPlayerAvatar()));
  // Nothing is awaited between the successful look and this call, so the avatar fetched here is
  // the one that was just checked.
  PlayerInstancesController::CurrentPlayerAvatar()->DressTemporarily(PlxOID(settings->accessory), true);
}

void ZoneController::RemoveOutfit() {
  if (!settings || settings->accessory < 1) return;
  // There may be no avatar left when the zone is being torn down.
  if (const auto avatar = PlayerInstancesController::CurrentPlayerAvatar()) {
    avatar->DressTemporarily(PlxOID(settings->accessory), false);
  }
}

void ZoneController::OnDestroy() {
  SceneController::OnDestroy();
  RemoveOutfit();
}

bool ZoneController::DestinationFound(const Ref<Destination>& destination) {
  return destination->name == NameOf(*zoneInstance->zone);
}

// The path is not needed, because being in this zone is already the arrival. It polls until the
// player's avatar is initialized and only then reports the destination as reached.
Routine ZoneController::Execute(List<Ref<Destination>>, Ref<Destination>) {
  const auto hasArrived = [] {
    const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
    return avatar && avatar->IsInitialized;
  };
  while (!hasArrived()) co_await RealSeconds(Time::PhysicsDelta());
  Reached();
}

Routine ZoneController::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  throw NotImplementedError();
}

}  // namespace pelluna
