/*
 * Shows a zone's picture with points for its portals, and turns a click on the picture into a
 * position in the world. Enabling runs Open, which shows the picture first and loads the portals'
 * settings second. That order matters, because the conversions between map and world read both
 * myZone and the laid-out rectangle of mapImage. A click counts once dataLoaded is set; it then
 * either teleports the pet or loads the mapped zone with a landing position.
 */
#include "client/shell/map/MapController.h"

#include <algorithm>

#include "client/services/world/LocationServices.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/POISettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/assets/TextureBundle.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/map/POI.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/places/ZoneController.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/layout/AspectFitter.h"
#include "engine/ui/layout/Layouts.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxDimensions.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/world/PlxPoi.h"
#include "protocol/model/world/PlxPortal.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/model/world/PlxZoneInstance.h"

namespace pelluna {
namespace {

constexpr const char* kPointTemplate = "UI/Controls/POI";
constexpr const char* kAreaTemplate = "UI/Controls/POIArea";
// Server units in one unit of the world. The settings' coordinates and the zone's dimensions are
// in server units, the pet's positions in world units.
constexpr float kServerUnits = CorvantaConversion::ConversionSceneFactor;
/// The picture spans the whole zone, also the grass beyond its fences where no pet walks: a click there lands on the
/// nearest ground that the pet can walk on within so many metres, rather than strand it where no tap walks it on.
constexpr float kLandingReach = 10;

}  // namespace

PELLUNA_COMPONENT(MapController);

void MapController::Describe(Type<MapController>& type) { type.Field("mapImage", &MapController::mapImage); }

void MapController::OnCreate() {
  NodeController::OnCreate();
  locServices = Object()->GetOrAddComponent<LocationServices>();
}

// A mapped zone resolves without a request. The step up is a single one, to the direct parent.
Promise<Ref<PlxZone>> MapController::GetZoneWithMap(const Ref<PlxZone>& zone) {
  if (zone && zone->isMapped) return Promise<Ref<PlxZone>>::Resolved(zone);
  return locServices->GetZoneById(zone ? zone->parentID : kDefaultMapZone);
}

// An empty name means that the settings ask for no picture. Callers take null as a reason to leave
// that element out.
Ref<PlxAsset> MapController::GetImageAsset(const PlxPoi& point, const String& name) {
  if (name.IsEmpty()) return nullptr;
  return point.assetMap.Get(AssetKinds::kBundledPicture).Find([&](const auto& asset) {
    return asset->resName == name;
  });
}

Promise<> MapController::Open() {
  loading = true;
  // ShowPicture also ends normally when the map was destroyed during the download, so its success
  // alone does not mean that there is a picture to put points on.
  if (co_await ShowPicture().Succeeds() && !IsDestroyed()) {
    // A map whose places did not all come takes no clicks.
    if (co_await LoadPOIs().Succeeds()) {
      dataLoaded = true;
    } else {
      Log::Error("Failed to load assets for POI ");
    }
  }
  // Reached after a failure too, because Succeeds turns a rejection into false; otherwise
  // IsLoading would stay true.
  loading = false;
}

Promise<> MapController::ShowPicture() {
  const auto zoneController = FindInScene<ZoneController>();
  myZone = co_await GetZoneWithMap(zoneController ? zoneController->ZoneInstance()->zone : nullptr);
  const auto asset = DownloadManager::FirstAsset(myZone, AssetKinds::kBundledPicture);
  const auto picture = co_await DownloadManager::LoadAsset<TextureBundle>(asset);
  // OnDestroy ran before this load was recorded in mapCdnId, so the load has to be released here.
  if (IsDestroyed()) co_return DownloadManager::ReleaseResource(asset->cdnId);
  mapCdnId = asset->cdnId;

  const Vector2 size = picture->GetTexture()->Size();
  mapImage->SetTexture(picture->GetTexture());
  mapImage->GetComponent<AspectFitter>()->SetRatio(size.x / size.y);
  // The fitted size must be in force before LoadPOIs runs: ToMap reads the rectangle, and a point
  // is not moved again after it has been placed.
  Layouts::Flush();
}

Promise<> MapController::LoadPOIs() {
  std::vector<PromiseBase> loads;
  for (const Ref<PlxPortal>& portal : co_await locServices->GetPortals(myZone->oid, nullptr)) {
    // Each callback holds its own reference to the portal, since the loop variable is gone when
    // the download ends. A point is placed as soon as its own settings arrive, so the order of
    // placing can differ from that of the portals.
    loads.push_back(DownloadManager::LoadFirst<POISettings>(portal->fromPoi, AssetKinds::kJson)
                        .Done(this, [this, portal](const Ref<POISettings>& settings) { PlacePoint(portal, *settings); })
                        .Fail(kNoOwner, [portal] { Log::Error("Cannot download portal: {}", portal->fromPoi->oid); }));
  }
  // Waits for the failed loads as well; the check below means something only when each one has
  // ended.
  co_await AllSettled(loads);
  // The others are placed, but a map that lacks a place has not done loading.
  if (std::ranges::any_of(loads, &PromiseBase::IsRejected)) throw Rejected("A place of the map did not come");
}

// An area becomes one object under the portal's id. Any other type can become two, an icon under
// the point's id and a label under the portal's id; with one shared id, AddObject would not store
// the second.
void MapController::PlacePoint(const Ref<PlxPortal>& portal, const POISettings& settings) {
  const PlxPoi& point = *portal->fromPoi;
  // The settings may arrive after the map has gone.
  if (IsDestroyed() || point.locked) return;
  if (settings.poiType == "Area") {
    const auto picture = GetImageAsset(point, settings.labelName);
    if (!picture) return;
    const auto area = InstantiateOver(kAreaTemplate, portal->oid, portal, settings);
    area->SetIconImage(picture);
    if (!settings.poiName.IsEmpty()) area->SetText(settings.poiName);
    return;
  }
  if (const auto picture = GetImageAsset(point, settings.iconName)) {
    InstantiateOver(kPointTemplate, point.oid, portal, settings)->SetButtonImage(picture);
  }
  // A locked portal keeps its icon, whose button POI::Initialize disables, but it gets no label.
  if (!portal->locked) InstantiatePortalLabel(portal, settings);
}

void MapController::InstantiatePortalLabel(const Ref<PlxPortal>& portal, const POISettings& settings) {
  const auto picture = GetImageAsset(*portal->fromPoi, settings.labelName);
  if (!picture) return;
  const auto label = InstantiatePoint(kPointTemplate, portal->oid, portal);
  label->SetIconImage(picture);
  if (!settings.poiName.IsEmpty()) {
    label->SetText(settings.poiName);
    // Comes after SetText, which gives the text to measure, and before the width is read for
    // centring.
    WidenToName(*label);
  }
  // The position is that of the left edge, so half the width is taken off: a label 120 wide for a
  // point at x 300 starts at 240 and ends at 360.
  const float halfWidth = UiRect::Of(label->Object())->Width() / 2;
  label->Object()->SetLocalPosition(Vector3(ToMap(settings.labelCoordinate) - Vector2(halfWidth, 0)));
}

void MapController::WidenToName(const POI& label) {
  // A name longer than the label's picture widens it, so that the name shows whole at its size; the label stays
  // centred on its point.
  const auto& name = label.NameText();
  if (!name) return;
  Layouts::Flush();
  const auto box = UiRect::Of(label.Object());
  const float room = UiRect::Of(name->Object())->Width();
  // The box grows by just what the text lacks, which keeps its margins: with a box of 120, room
  // for 100 and a text of 150, it becomes 170.
  if (const auto needed = name->ContentWidth(); needed && *needed > room) box->SetWidth(box->Width() + *needed - room);
}

Weak<POI> MapController::InstantiateOver(const char* path, PlxOID id, const Ref<PlxPortal>& portal,
                                         const POISettings& settings) {
  const auto point = InstantiatePoint(path, id, portal);
  const Vector2 corner = ToMap(settings.iconCoordinateStart);
  // Both corners carry the same offset from ToMap, so it cancels out and leaves the scaled size.
  UiRect::Of(point->Object())->SetSize(ToMap(settings.iconCoordinateEnd) - corner);
  point->Object()->SetLocalPosition(Vector3(corner));
  return point;
}

Weak<POI> MapController::InstantiatePoint(const char* path, PlxOID id, const Ref<PlxPortal>& portal) {
  const auto point = Instantiate(Resources::Load<Template>(path), mapImage->Object())->GetComponent<POI>();
  point->Initialize(portal);
  AddObject(id, point->Object());
  return point;
}

// The width serves both axes, which takes the picture to have the zone's proportions. If
// kServerUnits were 100, a zone with cx 4000 would be 40 world units wide, and a picture 800 wide
// would give 20.
float MapController::MappingRatio() const {
  return UiRect::Of(mapImage->Object())->Width() * kServerUnits / static_cast<float>(myZone->dimensions->cx);
}

// With those numbers, server x 1000 is 10 world units, or 200 on the picture; if the rectangle
// begins at -400, the result is -200.
Vector2 MapController::ToMap(Vector2 serverUnits) const {
  return serverUnits / kServerUnits * MappingRatio() + UiRect::Of(mapImage->Object())->Area().Min();
}

void MapController::OnPointerClick(const Ref<PointerEvent>& event) {
  if (event->used || !dataLoaded) return;
  // The click is used up even if it turns out below to have no place on the picture.
  event->Use();
  const auto picture = UiRect::Of(mapImage->Object());
  const auto local = picture->ScreenToLocal(event->position);
  if (!local) return;
  // Undoes ToMap, but stops at world units: local x -200 in the example gives 200 / 20 = 10. The
  // picture's y becomes the world's z.
  const Vector2 spot = (*local - picture->Area().Min()) / MappingRatio();
  const Vector3 position(spot.x, 0, spot.y);

  if (GetSession()->CurrentZoneTemplateId() != myZone->oid || !FindInScene<ZoneController>()) {
    const auto loader = ZoneLoader::LoadZone(myZone->oid);
    loader->landingPosition = position;
    loader->landingRotation = Quaternion::Identity();
  } else if (const auto pet = SceneObject::FindWithTag("Player")) {
    // If no walkable ground is within reach, the pet goes to the clicked position itself.
    pet->GetComponent<IPetBehaviour>()->Teleport(Navigation::NearestPoint(position, kLandingReach).value_or(position),
                                                 Quaternion::Identity());
  }
  Object()->SendUp("OnCancel");
}

// The base destroys the points first; then the picture that ShowPicture loaded is released.
void MapController::OnDestroy() {
  NodeController::OnDestroy();
  DownloadManager::ReleaseResource(mapCdnId);
}

}  // namespace pelluna
