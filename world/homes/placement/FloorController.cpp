/*
 * Builds, records and removes the objects that stand for the items on a surface, and passes
 * changes of place or parent to the room or yard above. AddItem loads a template, gives its object
 * a body, parents and positions it, and records it under the item's oid. Removal runs the other
 * way: attachments first, then the request to the contents, and the local object once that is
 * granted. Coverings take a path of their own: their meshes go into the floor and their object is
 * destroyed. The drag code shares the footprint and the covering preview with these methods.
 */
#include "world/homes/placement/FloorController.h"

#include <algorithm>
#include <cmath>

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/pets/PetController.h"
#include "world/homes/placement/ContainerItem.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/placement/PresentablesController.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/rooms/Room.h"
#include "world/homes/rooms/SharedObject.h"
#include "world/items/awards/HarvestableItem.h"
#include "world/quests/competitions/CompetitionFood.h"

namespace pelluna {
namespace {

// The position is applied in the parent's space but the rotation in the world's. AddItem therefore
// parents the object first, as parenting with Keep::Local afterwards would turn it along with the
// parent. An item without a stored position stays where it is.
void PutInPlace(const Ref<PlxPlayerItem>& item, const Weak<SceneObject>& object) {
  if (!item->inventoryPosition) return;
  object->SetLocalPosition(CorvantaConversion::ToVexoVector3(item->inventoryPosition));
  object->SetRotation(CorvantaConversion::QuaternionFromString(item->inventoryPosition->rotation.View()).Normalized());
}

/// The object of each box collider below the carrier or, if it has none but its own, the carrier itself.
std::vector<Weak<SceneObject>> ShelvesOf(const Weak<SceneObject>& carrier) {
  const auto boxes = carrier->FindAllInChildren<BoxCollider>();
  if (boxes.empty() || (boxes.size() == 1 && boxes.front()->Object() == carrier)) return {carrier};
  std::vector<Weak<SceneObject>> shelves;
  for (const auto& box : boxes) {
    // A carrier with boxes below it is no shelf itself, and boxes on the camera's layer do not
    // count. If nothing else is left, the list is empty.
    if (box->Object() != carrier && box->Object()->GetLayer() != Layer::kCameraCollider)
      shelves.push_back(box->Object());
  }
  return shelves;
}

/// Gives the promises of the objects on all of them.
std::vector<PromiseBase> AddShelves(const Ref<PlxPlayerItem>& item, const Weak<SceneObject>& object, bool active) {
  std::vector<PromiseBase> added;
  const bool isContainer3D = item->item->IsContainer3D();
  if (!isContainer3D && !item->item->acceptsPresentable) return added;
  int index = 0;
  for (const auto& holder : ShelvesOf(object)) {
    const Weak<PresentablesController> shelf =
        isContainer3D ? Weak<PresentablesController>(holder->AddComponent<Container3DController>())
                      : holder->AddComponent<PresentablesController>();
    // The index follows the order in which the boxes were found, so each shelf of an item gets a
    // number of its own, from 0 up.
    for (const PromiseBase& each : shelf->SetParent(item, index++, active)) added.push_back(each);
  }
  return added;
}

/// 0, 1, -1, 2, -2 and so on, while something of that size stays within the extent.
std::vector<float> OffsetsWithin(float extent, int size) {
  std::vector<float> offsets;
  // The centre may move only so far that half the size still fits. With an extent of 2 and a size
  // of 1 the reach is 1.5, which gives 0, 1 and -1. With a size of 5 it is -0.5, and not even 0 is
  // offered.
  const float reach = extent - static_cast<float>(size) / 2;
  for (float offset = 0; std::abs(offset) <= reach; offset = (offset <= 0 ? 1.0f : 0.0f) - offset)
    offsets.push_back(offset);
  return offsets;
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
  // Collider and renderer bounds are in world space, so measuring at the origin makes them
  // relative to the object. Its own position is put back before returning.
  object3D->SetPosition(Vector3::Zero());
  Bounds box;
  if (const auto collider = object3D->GetComponent<BoxCollider>(); collider && !avoidColliders) {
    box.Encapsulate(collider->GetBounds());
  } else {
    // Inactive meshes count too, so a hidden object gets the same box as a visible one.
    for (const auto& renderer : object3D->FindAllInChildren<MeshRenderer>(Inactive::Include))
      box.Encapsulate(renderer->WorldBounds());
  }
  object3D->SetPosition(position);
  return box;
}

Weak<TileContents> FloorController::Contents() const { return FindInParents<TileContents>(); }

Ref<HomeServices> FloorController::Services() const {
  const auto property = FindInParents<HomeTheme>();
  return property ? property->Services() : nullptr;
}

Bounds FloorController::ContainerBounds() const { return GetComponent<Collider>()->GetBounds(); }

void FloorController::SetLocalDepth(int value) {
  localDepth = value;
  UpdateDepth();
}

bool FloorController::ContainerValidItem(const Item& playerItem) {
  // The drag methods ask this again on each move and on the drop, so a dialog that opens halfway
  // through a drag stops it from being placed.
  if (!GetSession()->IAmHome() || GUIDialogController::DialogOpen()) return false;
  return DropTarget::ContainerValidItem(playerItem) ||
         (playerItem && playerItem->item && playerItem->item->isPresentable);
}

bool FloorController::IsReplacement(const Item& playerItem) { return HomePieces::HasCategory(playerItem, "Floor"); }

bool FloorController::InterractsWithNavMesh(const Item& playerItem) {
  return !HomePieces::HasCategory(playerItem, "Passthrough");
}

// An item with a pet below its object stays, since the pet's object hangs from the one that would
// go. Before the object has been built, the item's own flag decides alone.
bool FloorController::AllowRemoval(const Item& playerItem) {
  const auto object = GetObject(playerItem->oid);
  return !playerItem->item->returnToDockNotAllowed && !(object && object->FindInChildren<PetController>());
}

std::optional<Bounds> FloorController::SearchEmptySpace(const Bounds& area, const std::vector<Bounds>& taken,
                                                        int length, int width) {
  // All places for the unturned rectangle are tried before the first turned one.
  for (const bool turned : {false, true}) {
    const Vector3 along = turned ? Vector3::Forward() : Vector3::Right();
    const Vector3 across = turned ? Vector3::Right() : Vector3::Forward();
    // The height of 1 around y = 0 means that only boxes crossing the band from -0.5 to 0.5 can be
    // in the way.
    const Vector3 size = along * static_cast<float>(length) + across * static_cast<float>(width) + Vector3::Up();
    for (const float row : OffsetsWithin(Vector3::Dot(area.extents, across), width)) {
      for (const float place : OffsetsWithin(Vector3::Dot(area.extents, along), length)) {
        // Places move in whole steps from the centre, first along a row and then to the next row.
        // In a 4 by 4 area around the origin, with a box of 0.8 by 0.8 in the middle, a 2 by 1
        // rectangle fails at x = 0, 1 and -1 in the middle row and is found at x = 0, z = 1.
        const Bounds candidate(Vector3(area.center.x, 0, area.center.z) + across * row + along * place, size);
        if (std::none_of(taken.begin(), taken.end(), [&](const Bounds& box) { return box.Intersects(candidate); }))
          return candidate;
      }
    }
  }
  return std::nullopt;
}

std::optional<Bounds> FloorController::FindEmptySpace(int length, int width) {
  const auto contents = Contents();
  std::vector<Bounds> taken;
  for (const Item& item : Services()->GetItemsImmediate()) {
    // The list comes from the item service and not from the built objects, so items whose models
    // are still loading take up space too. Just the tile is compared, so items on its other
    // surfaces count as well.
    if (item->GetRoomOrdinal() != contents->GetTile()->index || !item->inventoryPosition) continue;
    // Stored positions are relative to the tile's contents, while the area searched is in world
    // space.
    taken.emplace_back(CorvantaConversion::ToVexoVector3(item->inventoryPosition) + contents->Object()->Position(),
                       item->GetSize());
  }
  return SearchEmptySpace(ContainerBounds(), taken, length, width);
}

Promise<Weak<SceneObject>> FloorController::AddItem(Item playerItem, bool active, Weak<SceneObject> transferred) {
  const auto loading = DownloadManager::LoadFirst<Template>(playerItem->item, AssetKinds::kTemplate);
  if (!co_await loading.Succeeds()) {
    Log::Error("Missing asset for {}", playerItem->item ? playerItem->item->name : String());
    co_return nullptr;
  }
  // The surface may have been destroyed while the template was loading.
  if (!Object()) co_return nullptr;
  // Looking this up after the wait, not before, keeps two overlapping calls for one item from
  // building it twice: the second finds the first one's object.
  if (const auto present = GetObject(playerItem->oid)) {
    if (!transferred) co_return present;
    // A shelf builds a new attachment before it is handed the dragged object.
    if (present != transferred) RemoveObject(playerItem->oid);
  }

  const auto object = transferred ? transferred : Instantiate(loading.Value());
  // A covering's object merely supplies meshes. They are previewed and made final in one go, then
  // the object is destroyed, so nothing is recorded for the item.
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
  // A transferred object gets no new shelves here; a freshly built one needs them before its
  // attachments can be shown.
  const auto onShelves = transferred ? std::vector<PromiseBase>() : AddShelves(playerItem, object, active);
  placed->SetPlayerItem(playerItem, this, LetsClicksThrough());
  placed->EnableCollider(active);
  placed->SetParentController(this);
  HomePieces::ShowAllRenderers(object, active);
  // Recorded before the wait for the shelves, so that a lookup by oid finds the object while
  // attachments are still loading.
  AddObject(playerItem->oid, object);
  if (!transferred) {
    AddBehaviours(playerItem, object);
  } else if (const auto agent = object->GetComponent<NavAgent>()) {
    agent->SetEnabled(false);
  }
  // AllSettled also accepts failures, so an attachment that cannot be loaded does not keep its
  // holder from being returned.
  if (!onShelves.empty()) co_await AllSettled(onShelves);
  co_return object;
}

void FloorController::AddItem(Item playerItem, Weak<SceneObject> transferred) {
  // The promise is not awaited: the footprint goes without waiting for the model.
  AddItem(playerItem, true, transferred);
  EndEdit();
}

void FloorController::AddBehaviours(const Item& playerItem, const Weak<SceneObject>& object) {
  if (playerItem->item->IsHarvestable()) object->AddComponent<HarvestableItem>()->Initialize(Services(), playerItem);
  if (playerItem->item->IsCompetitionFood()) object->AddComponent<CompetitionFood>()->Initialize(playerItem->itemState);
  if (playerItem->item->isContainer) object->GetOrAddComponent<ContainerItem>()->Initialize(playerItem);
}

void FloorController::GiveBody(const Item& playerItem, const Weak<SceneObject>& object, const Ref<Template>& model) {
  auto collider = object->GetComponent<BoxCollider>();
  if (!collider) {
    // The collider has to sit on the object itself, because the drag's overlap test looks for
    // PlacedItemController on the object of the collider it hits. Its box is measured on the
    // template's root, so the place and parent of the instance do not affect it.
    const Bounds box = ComputeBounds(model->Root(), false);
    collider = object->AddComponent<BoxCollider>();
    collider->SetCenter(box.center);
    collider->SetSize(box.Size());
    collider->SetTrigger(true);
  }
  if (!InterractsWithNavMesh(playerItem)) return;
  // An obstacle that came with the model is switched on as it is. Otherwise one is made with the
  // collider's box.
  if (const auto own = object->FindInChildren<NavObstacle>()) return own->SetEnabled(true);
  const auto obstacle = object->AddComponent<NavObstacle>();
  obstacle->SetCenter(collider->Center());
  obstacle->SetSize(collider->Size());
}

Promise<bool> FloorController::ContainerRemoveItem(Item playerItem) {
  std::vector<PromiseBase> detached;
  if (const auto object = GetObject(playerItem->oid)) {
    for (const auto& shelf : object->FindAllInChildren<PresentablesController>()) {
      for (const PromiseBase& request : shelf->TriggerRemoveItems()) detached.push_back(request);
    }
  }
  // One refused detachment ends the removal here, before the contents are asked about the item
  // itself. The surface may also have gone during the wait.
  if (!detached.empty() && (!co_await All(detached).Succeeds() || !Object())) co_return false;
  if (!co_await Contents()->TriggerRemoveItem(playerItem)) co_return false;
  // Reached only after the contents have agreed, so a refusal leaves the object standing.
  OnRemoveItem(playerItem);
  co_return true;
}

void FloorController::ContainerUpdateItem(Item playerItem, Weak<SceneObject>) {
  // The footprint is taken away once the answer is in, whether the request worked or not.
  SendStoredPosition(playerItem).Finally(this, [this] { EndEdit(); });
}

Promise<> FloorController::SendStoredPosition(Item playerItem) {
  // A refused position takes the object off this surface instead of leaving it where the contents
  // did not accept it.
  if (!co_await Contents()->PlaceItem(playerItem, playerItem->inventoryPosition, GetOrdinal()))
    RemoveObject(playerItem->oid);
}

Promise<FloorController::Item> FloorController::ContainerChangeParent(Item playerItem, PlxOID,
                                                                      Ref<PlxInventoryPosition> inventoryPosition,
                                                                      Weak<SceneObject> transferred) {
  const auto contents = Contents();
  // The parent passed in is ignored: the yard above this surface is used.
  return contents->UpdateItemParent(playerItem, contents->ParentYard()->Id(), GetOrdinal(), inventoryPosition,
                                    transferred);
}

Promise<FloorController::Item> FloorController::ContainerChangeParent(
    Item playerItem, Ref<PlxInventoryPosition> inventoryPosition,
    Ref<ICollectionManager<PlxPlayerItem>> sourceCollection, Weak<SceneObject> transferred) {
  const auto contents = Contents();
  // The position arrives in the space of the tile centres and is stored relative to this tile. An
  // x of 12 on a tile centred at 10 becomes 2.
  const auto onTile = CorvantaConversion::ToCorvantaInventoryPosition(
      CorvantaConversion::ToVexoVector3(inventoryPosition) - contents->GetTile()->GetCenterTile(),
      CorvantaConversion::QuaternionFromString(inventoryPosition->rotation.View()));
  return contents->ChangeItemParent(playerItem, GetOrdinal(), onTile, sourceCollection, transferred);
}

Weak<SceneObject> FloorController::RemoveItem(const Item& playerItem, bool preserveObject) {
  Weak<SceneObject> object;
  // A preserved object is only struck from the records and handed back, and a footprint on show is
  // left alone. RemoveReferences relies on this when an object moves elsewhere.
  if (preserveObject) {
    RemoveObject(playerItem->oid, object);
  } else {
    RemoveObject(playerItem->oid);
    EndEdit();
  }
  return object;
}

void FloorController::RemoveItems(bool exceptShared) {
  if (!exceptShared || !GetComponent<SharedObject>()) ClearObjectCollection();
}

void FloorController::UpdateItem(const Item& playerItem) {
  // If the object is not built yet nothing is lost, since AddItem applies the item's stored
  // position when it builds it.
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
  // A replacement may take the mesh out of its source, as Floor does, so it is given a copy and
  // the dragged object stays whole.
  const auto copy = Instantiate(object3D);
  // An earlier preview must be undone before temporaryReplacement is overwritten, or its original
  // mesh would stay hidden. The qualified name calls this class's version even when a subclass
  // overrides it.
  FloorController::RestoreTemporaryReplacement(this);
  temporaryReplacement = destination->FindInParents<IMeshReplacement>();
  for (const auto& part : copy->FindAllInChildren<IMeshReplacement>()) {
    // Just the first part whose ordinal matches the destination's is used.
    if (!temporaryReplacement || part->GetOrdinal() != temporaryReplacement->GetOrdinal()) continue;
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
  // Remembered so that DropCovering can remove this covering once another one is laid.
  replacementObject = playerItem;
  temporaryReplacement = nullptr;
}

}  // namespace pelluna
