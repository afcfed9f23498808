/*
 * Stands for one portal on the map and takes the player to its far end. Initialize has to come
 * first: it stores the portal and starts to load the far end's settings, from which OnClick takes
 * the landing point. The guidance routines travel through the same OnClick as a press.
 */
#include "client/shell/map/POI.h"

#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/session/settings/POISettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/places/ZoneController.h"
#include "core/diagnostics/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/world/PlxPoi.h"
#include "protocol/model/world/PlxPortal.h"

namespace pelluna {

PELLUNA_COMPONENT(POI);

void POI::Describe(Type<POI>& type) {
  type.Field("iconImage", &POI::iconImage).Field("buttonImage", &POI::buttonImage).Field("text", &POI::text);
  type.Operation("OnClick", &POI::OnClick);
}

void POI::Initialize(const Ref<PlxPortal>& shown) {
  portal = shown;
  if (const auto button = GetComponent<Button>()) button->SetInteractable(!portal->locked);
  const auto asset = DownloadManager::FirstAsset(portal->toPoi, AssetKinds::kJson);
  // Without this asset destinationSettings stays null, so a press has no effect.
  if (!asset) return Log::Error("Missing settings for poi:{}", portal->toPoi->oid);
  DownloadManager::LoadAsset<POISettings>(asset).Done(
      this, [this](const Ref<POISettings>& settings) { destinationSettings = settings; });
}

void POI::SetIconImage(const Ref<PlxAsset>& asset) {
  // Remember runs only after a successful load, so OnDestroy releases nothing that did not arrive.
  // There is room for one asset: a point takes either an icon image or a button image, not both.
  DownloadManager::LoadRawImage(asset, iconImage, true).Done(this, &POI::Remember);
}

void POI::SetButtonImage(const Ref<PlxAsset>& asset) {
  DownloadManager::LoadImage(asset, buttonImage).Done(this, &POI::Remember).Done(this, [this] {
    // Waits for the picture; until then the template's own colour stays.
    buttonImage->SetColor(Color::White());
  });
  iconImage->Object()->SetActive(false);
}

void POI::SetText(const String& name) {
  text->Object()->SetActive(true);
  text->SetText(name);
}

void POI::OnClick() {
  if (!destinationSettings) return;
  Object()->SendUp("OnCancel");
  const Vector3 landing = CorvantaConversion::ToVexoVector3(destinationSettings->landingPointCoordinate);
  // Inside a building the zone is still the current one, but it is not there to walk in.
  if (portal->toPoi->zoneID != GetSession()->CurrentZoneTemplateId() || !FindInScene<ZoneController>()) {
    const auto loader = ZoneLoader::LoadZone(portal->toPoi->zoneID);
    loader->landingPosition = landing;
    loader->landingRotation = Quaternion::Euler(destinationSettings->landingPointRotation);
  } else if (const auto pet = SceneObject::FindWithTag("Player")) {
    // Within the zone the pet moves there from where it is, and the landing rotation is not used.
    pet->GetComponent<IPetBehaviour>()->Move(landing);
  }
}

// Compares with the text on show, so a destination must bear exactly the name that was given to
// SetText.
bool POI::DestinationFound(const Ref<Destination>& destination) { return destination->name == text->Text(); }

Routine POI::Execute(List<Ref<Destination>>, Ref<Destination>) {
  OnClick();
  Reached();
  co_return;
}

Routine POI::Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent>) {
  return POI::Execute(path, destination);
}

void POI::OnDestroy() {
  if (imageAsset) DownloadManager::ReleaseResource(imageAsset->cdnId);
}

}  // namespace pelluna
