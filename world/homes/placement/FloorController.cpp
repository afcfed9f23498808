#include "world/homes/placement/FloorController.h"

#include <cmath>

#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/rooms/Room.h"
#include "world/homes/rooms/SharedObject.h"

namespace pelluna {
namespace {

void PutInPlace(const Ref<PlxPlayerItem>& item, const Weak<SceneObject>& object) {
  if (!item->inventoryPosition) return;
  object->SetLocalPosition(CorvantaConversion::ToVexoVector3(item->inventoryPosition));
  object->SetRotation(CorvantaConversion::QuaternionFromString(item->inventoryPosition->rotation.View()).Normalized());
}

}  // namespace

PELLUNA_COMPONENT(PlacementContainer);
PELLUNA_COMPONENT(FloorController);

void FloorController::Describe(Type<FloorController>& type) {
  using Self = FloorController;
  type.Field("ordinal", &Self::ordinal).Field("normal", &Self::normal).Field("roomParent", &Self::roomParent);
}

Bounds FloorController::ComputeBounds(const Weak<SceneObject>& object3D, bool avoidColliders) {
  const Vector3 position = object3D->Position();
  object3D->SetPosition(Vector3::Zero());
  Bounds box;
  if (const auto collider = object3D->GetComponent<BoxCollider>(); collider && !avoidColliders) {
    box.Encapsulate(collider->GetBounds());
  } else {
    for (const auto& renderer : object3D->FindAllInChildren<MeshRenderer>(Inactive::Include))
      box.Encapsulate(renderer->WorldBounds());
  }
  object3D->SetPosition(position);
  return box;
}

Weak<TileContents> FloorController::Contents() const { return FindInParents<TileContents>(); }

Bounds FloorController::ContainerBounds() const { return GetComponent<Collider>()->GetBounds(); }

void FloorController::SetLocalDepth(int value) {
  localDepth = value;
  UpdateDepth();
}

bool FloorController::ContainerValidItem(const Item& playerItem) {
  if (!GetSession()->IAmHome() || GUIDialogController::DialogOpen()) return false;
  return DropTarget::ContainerValidItem(playerItem) || playerItem->item->isPresentable;
}

bool FloorController::IsReplacement(const Item& playerItem) { return HomePieces::HasCategory(playerItem, "Floor"); }

bool FloorController::InterractsWithNavMesh(const Item& playerItem) {
  return !HomePieces::HasCategory(playerItem, "Passthrough");
}

bool FloorController::AllowRemoval(const Item&) {
  NotBuiltYet("moving placed items");
  return false;
}

bool FloorController::BoundsCheck(const Bounds&, const Bounds&) {
  NotBuiltYet("moving placed items");
  return false;
}

Vector3 FloorController::ComputeFootprint(Vector3 size) {
  NotBuiltYet("moving placed items");
  return size;
}

float FloorController::Metric1(float oldValue) { return std::nearbyint(oldValue); }

Vector3 FloorController::SnapToGrid(Vector3 point, Vector3) {
  NotBuiltYet("moving placed items");
  return point;
}

std::optional<Bounds> FloorController::FindEmptySpace(int, int) {
  NotBuiltYet("the search for free space");
  return std::nullopt;
}

Promise<bool> FloorController::PlaceItem(Item playerItem, Vector3 position, Quaternion rotation) {
  const auto converted = CorvantaConversion::ToCorvantaInventoryPosition(position, rotation);
  if (!co_await Contents()->PlaceItem(playerItem, converted, GetOrdinal())) throw Rejected("Placement refused");
  playerItem->inventoryPosition = converted;
  co_return true;
}

Promise<Weak<SceneObject>> FloorController::AddItem(Item playerItem, bool active, Weak<SceneObject> transferred) {
  const auto loading = DownloadManager::LoadFirst<Template>(playerItem->item, AssetKinds::kTemplate);
  if (!co_await loading.Succeeds()) {
    Log::Error("Missing asset for {}", playerItem->item ? playerItem->item->name : String());
    co_return nullptr;
  }
  if (!Object()) co_return nullptr;
  if (!transferred && HaveObject(playerItem->oid)) co_return GetObject(playerItem->oid);

  const auto object = transferred ? transferred : Instantiate(loading.Value());
  if (IsReplacement(playerItem)) {
    TemporaryReplaceObjectMesh(object, this);
    FinalizeTemporaryMeshReplacement(playerItem, this, active);
    DestroyNow(object);
    co_return nullptr;
  }
  GiveBody(playerItem, object, loading.Value());
  object->SetParent(Object(), Keep::Local);
  PutInPlace(playerItem, object);
  const auto placed = object->GetOrAddComponent<PlacedItemController>();
  placed->SetPlayerItem(playerItem, this, LetsClicksThrough());
  placed->EnableCollider(active);
  placed->SetParentController(this);
  HomePieces::ShowAllRenderers(object, active);
  AddObject(playerItem->oid, object);
  co_return object;
}

void FloorController::GiveBody(const Item& playerItem, const Weak<SceneObject>& object, const Ref<Template>& model) {
  auto collider = object->GetComponent<BoxCollider>();
  if (!collider) {
    const Bounds box = ComputeBounds(model->Root(), false);
    collider = object->AddComponent<BoxCollider>();
    collider->SetCenter(box.center);
    collider->SetSize(box.Size());
    collider->SetTrigger(true);
  }
  if (!InterractsWithNavMesh(playerItem) || object->FindInChildren<NavObstacle>()) return;
  const auto obstacle = object->AddComponent<NavObstacle>();
  obstacle->SetCenter(collider->Center());
  obstacle->SetSize(collider->Size());
}

Weak<SceneObject> FloorController::RemoveItem(const Item& playerItem, bool preserveObject) {
  Weak<SceneObject> object;
  preserveObject ? RemoveObject(playerItem->oid, object) : RemoveObject(playerItem->oid);
  return object;
}

Promise<FloorController::Item> FloorController::ContainerChangeParent(
    Item playerItem, Ref<PlxInventoryPosition> inventoryPosition,
    Ref<ICollectionManager<PlxPlayerItem>> sourceCollection, Weak<SceneObject> transferred) {
  const Vector3 local = CorvantaConversion::ToVexoVector3(inventoryPosition) - Contents()->GetTile()->GetCenterTile();
  const auto position = CorvantaConversion::ToCorvantaInventoryPosition(
      local, CorvantaConversion::QuaternionFromString(inventoryPosition->rotation.View()));
  return Contents()->ChangeItemParent(playerItem, GetOrdinal(), position, sourceCollection, transferred);
}

void FloorController::RemoveItems(bool exceptShared) {
  if (!exceptShared || !GetComponent<SharedObject>()) ClearObjectCollection();
}

void FloorController::UpdateItem(const Item& playerItem) {
  if (const auto object = GetObject(playerItem->oid)) PutInPlace(playerItem, object);
}

std::optional<Vector3> FloorController::GetObjectPosition(PlxOID playerItemId) const {
  const auto object = GetObject(playerItemId);
  return object ? std::optional(object->Position()) : std::nullopt;
}

void FloorController::EnableComponents(bool active) {
  for (const auto& object : GetObjects()) {
    if (object) SharedObject::EnableSharedComponent(active, object);
  }
}

void FloorController::TemporaryReplaceObjectMesh(const Weak<SceneObject>& object3D,
                                                 const Weak<FloorController>& destination) {
  const auto copy = Instantiate(object3D);
  FloorController::RestoreTemporaryReplacement(this);
  temporaryReplacement = destination->FindInParents<IMeshReplacement>();
  for (const auto& part : copy->FindAllInChildren<IMeshReplacement>()) {
    if (part->GetOrdinal() != temporaryReplacement->GetOrdinal()) continue;
    temporaryReplacement->TemporaryReplace(part);
    break;
  }
  DestroyNow(copy);
}

void FloorController::RestoreTemporaryReplacement(const Weak<FloorController>&) {
  if (temporaryReplacement) temporaryReplacement->RestoreOriginals();
  temporaryReplacement = nullptr;
}

void FloorController::FinalizeTemporaryMeshReplacement(const Item& playerItem, const Weak<FloorController>&,
                                                       bool active) {
  if (temporaryReplacement) temporaryReplacement->FinalizeReplacement(active);
  replacementObject = playerItem;
  temporaryReplacement = nullptr;
}

}  // namespace pelluna
