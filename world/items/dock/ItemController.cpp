/*
 * Shows a stack of inventory records as one tile and keeps the count, fading and permission to
 * drag in step with the units in transit. Each record that joins through AddPlayerItem brings a
 * subscription, which has to go when the record leaves the stack or the tile is destroyed. A drag
 * reserves units on the records themselves, and its outcome is settled there too. The model for
 * the world is loaded on first demand, behind an empty object that it later replaces.
 */
#include "world/items/dock/ItemController.h"

#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/assets/SizeLerp.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/placement/ContainerController.h"
#include "world/homes/placement/FloorController.h"
#include "world/items/dock/InventoryDragHandler.h"

namespace pelluna {
namespace {

String NameOf(const Ref<PlxPlayerItem>& owned) { return owned->item ? owned->item->name : String(); }

}  // namespace

PELLUNA_COMPONENT(ItemController);

void ItemController::Describe(Type<ItemController>& type) {
  using Self = ItemController;
  type.Field("itemImage", &Self::itemImage).Field("quantityObject", &Self::quantityObject);
  type.Field("attachments", &Self::attachments).Field("quantityText", &Self::quantityText).Field("label", &Self::label);
  type.Field("resizeItem", &Self::resizeItem).Field("itemDescriptor", &Self::itemDescriptor);
}

// Does not look for duplicates: ItemCollectionController's base tries RefreshPlayerItem first, so
// that a record reported twice counts once. Only the first item starts a picture load. Items that
// join before it ends wait for its callback, so records of 2, 3 and 1 with none in transit then
// show 6.
void ItemController::AddPlayerItem(const Item& item, bool labelIsVisible) {
  stack.items.Add(item);
  labelVisible = labelIsVisible;
  if (label) label->SetText(NameOf(item));
  if (label && labelVisible) label->Object()->SetActive(true);
  LoadText(item);
  if (stack.items.Count() == 1) {
    ShowFirstItem().Done(this, [this] {
      instantiated = true;
      // The tile may have been destroyed while its picture loaded.
      if (Object()) UpdateQuantity();
    });
  } else if (instantiated) {
    UpdateQuantity();
  }
  item->OnQuantityInTransitChange.Add(this, &ItemController::OnInTransitChanged);
}

// Matches by id, since the inventory may report another record of the same item, and takes the
// handler off the record that was held. An unknown item changes nothing. The caller removes the
// tile when 0 comes back.
int ItemController::RemovePlayerItem(const Item& item) {
  const int index = stack.items.FindIndex([&](const Item& held) { return held->oid == item->oid; });
  if (index >= 0) {
    stack.items.RemoveAt(index)->OnQuantityInTransitChange.RemoveAll(this);
    UpdateQuantity();
  }
  return stack.items.Count();
}

// Recounts from the records held and does not take the new one into the stack; RefreshPlayerItem
// does that.
void ItemController::UpdatePlayerItem(const Item&, const Item& newItem) {
  if (stack.items.Any([&](const Item& held) { return held->oid == newItem->oid; })) UpdateQuantity();
}

bool ItemController::RefreshPlayerItem(const Item& item) {
  const int index = stack.items.FindIndex([&](const Item& held) { return held->oid == item->oid; });
  if (index < 0) return false;
  // The handler moves with the record, or changes to the new one would go unnoticed. If it is the
  // same object, it stays subscribed once.
  if (const Item held = stack.items[index]; held != item) {
    held->OnQuantityInTransitChange.RemoveAll(this);
    stack.items[index] = item;
    item->OnQuantityInTransitChange.Add(this, &ItemController::OnInTransitChanged);
  }
  // Before the picture has loaded, its load refreshes the count.
  if (instantiated) UpdateQuantity();
  return true;
}

void ItemController::Reset() {
  for (const Item& item : stack.items) RemovePlayerItem(item);
  if (itemImage) itemImage->SetColor(Color::White().WithAlpha(0));
  if (label) label->SetText("");
}

// Takes no subscriptions and leaves `instantiated` false, so later changes to the records do not
// redraw the copy.
void ItemController::CloneItemList(const Weak<ItemController>& master) {
  stack.items = master->stack.items.Clone();
  if (!stack.items.IsEmpty()) ShowFirstItem();
}

void ItemController::MakeGhost() {
  Object()->GetOrAddComponent<AlphaGroup>()->SetHittable(false);
  if (label) label->Object()->SetActive(false);
}

Promise<> ItemController::ShowFirstItem() {
  const Item first = stack.items.First();
  // The count stays hidden until the picture has loaded and UpdateQuantity decides on it; the text
  // holds just the first record's quantity until then.
  if (quantityObject) quantityObject->SetActive(false);
  if (quantityText) quantityText->SetText(std::to_string(first->quantity));
  if (attachments) attachments->SetActive(first->HasAttachments());
  assetImage = co_await LoadImage();
}

Promise<Ref<PlxAsset>> ItemController::LoadImage() {
  return DownloadManager::LoadDefaultRawImage(stack.items.First()->item, itemImage, resizeItem);
}

void ItemController::LoadText(const Item& item) {
  if (itemDescriptor) itemDescriptor->SetText(NameOf(item));
}

// Of 5 units with 4 in transit, 1 is available: the icon is opaque and can be dragged, but a count
// of 1 is not shown. With all 5 in transit the icon fades and dragging is off.
void ItemController::UpdateQuantity() {
  const int available = stack.Available();
  dragEnabled = available != 0;
  if (itemImage) itemImage->SetColor(Color::White().WithAlpha(dragEnabled ? 1 : transparencyAlpha()));
  if (quantityObject) {
    quantityObject->SetActive(available > 1);
    if (available > 1) quantityObject->GetOrAddComponent<SizeLerp>();
  }
  if (quantityText) quantityText->SetText(std::to_string(available));
}

// The destination's capacity is asked for only under the rule that uses it. The units are marked
// on the shared records, so the tile recounts at once.
ItemStack::Reservation ItemController::ReserveItem(const Ref<IDropTarget<PlxPlayerItem>>& destination) {
  const QuantityTransfer rule = destination->GetQuantityTransferType();
  const auto reservation =
      stack.Reserve(rule, rule == QuantityTransfer::DESTINATION_CAPACITY ? destination->GetCapacity() : 0);
  UpdateQuantity();
  return reservation;
}

// This and the two below work on the records alone and need no tile, so a drag can be settled
// after its tile has gone.
void ItemController::Success(const List<Item>& items) {
  for (const Item& item : items) item->FinalizeTheMove();
}

void ItemController::CancelMove(const List<Item>& items) {
  // Clears the whole mark: a record reserved twice by ONE carries 2, and both are let go.
  for (const Item& item : items) item->SetQuantityOnTheMove(0);
}

void ItemController::CancelTransaction(const List<Item>& items) {
  for (const Item& item : items) item->CancelTransaction();
}

void ItemController::SetIconEnabled(bool isEnabled) {
  itemImage->SetAlpha(isEnabled ? 1 : transparencyAlpha());
  if (const auto handler = GetComponent<InventoryDragHandler>()) handler->SetEnabled(isEnabled);
}

// Hides the icon altogether, where SetIconEnabled only fades it and stops the drag. Without a
// model yet, just the icon changes.
void ItemController::EnableIcon(bool isEnabled) {
  itemImage->SetEnabled(isEnabled);
  if (object3D) object3D->SetActive(!isEnabled);
}

Weak<SceneObject> ItemController::Instantiate3DObject(Vector3 normal) {
  if (object3D) {
    object3D->SetActive(true);
    Orient(normal);
    return object3D;
  }
  object3D = SceneObject::Create();
  const Item first = stack.items.FirstOrDefault();
  if (const auto asset = first ? DownloadManager::FirstAsset(first->item, AssetKinds::kTemplate) : nullptr)
    LoadModel(asset, normal);
  return object3D;
}

Promise<> ItemController::LoadModel(Ref<PlxAsset> asset, Vector3 normal) {
  const auto loading = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await loading.Succeeds()) {
    Log::Warning("Error downloading asset = {}", asset->resName);
    co_return;
  }
  const Ref<Template> model = co_await loading;
  // Past this point a destroyed tile would create a model that its OnDestroy could no longer
  // remove.
  if (!Object()) co_return;
  Destroy(std::exchange(object3D, Instantiate(model)));
  ready3D = true;
  // A template without a box gets one around its bounds. Extents are half sizes, so 0.5 by 1 by
  // 0.5 becomes a box of 1 by 2 by 1.
  if (!object3D->GetComponent<BoxCollider>()) {
    const Bounds bounds = FloorController::ComputeBounds(object3D, false);
    const auto box = object3D->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetCenter(bounds.center);
    box->SetSize(bounds.extents * 2);
  }
  Orient(normal);
  // The model starts hidden; the next Instantiate3DObject or EnableIcon(false) shows it.
  object3D->SetActive(false);
}

void ItemController::Orient(Vector3 normal) {
  // On a level surface the second form would get a forward and an up direction along one line,
  // which define no rotation. The tolerance absorbs rounding in the normal.
  const bool isLevel = Vector3::Distance(normal, Vector3::Up()) < 1e-5f;
  object3D->SetRotation(isLevel ? Quaternion::LookRotation({0, 0, -1}, Vector3::Up())
                                : Quaternion::LookRotation({0, -1, 0}, normal));
}

void ItemController::Move3DObject(Vector3 position) {
  if (object3D) object3D->SetPosition(position);
}

void ItemController::OnPointerEnter(const Ref<PointerEvent>& event) {
  Hover(stack.items.FirstOrDefault(), true);
  event->Use();
}

void ItemController::OnPointerExit(const Ref<PointerEvent>& event) {
  // An empty record, not a null one, because Hover sends nothing for null.
  // ItemCollectionController sees that it has no template and reports that no item is hovered.
  Hover(New<PlxPlayerItem>(), false);
  event->Use();
}

void ItemController::Hover(const Item& item, bool isOver) {
  if (item) Object()->SendUp("HoverOverChild", item);
  if (label && !labelVisible) label->Object()->SetActive(isOver);
}

void ItemController::OnPointerClick(const Ref<PointerEvent>& event) {
  // A container that holds something is alone in its stack, by ItemStack::KeyOf, so only a single
  // item can open a window.
  if (event->used || stack.items.Count() != 1 || !stack.items.First()->HasAttachments()) return;
  const Item container = stack.items.First();
  Object()->SendUp("ClickChild", container);
  OpenContainer(container);
}

Promise<> ItemController::OpenContainer(Item container) {
  const auto layout = co_await DownloadManager::LoadItemDescriptor(container->item);
  if (!layout || !Object()) co_return;
  // The layout picks the window's template and its capacity: 2 rows and 3 columns give a name that
  // starts with 2X3, and room for 6 items.
  const auto path = fmt::format("UI/Controls/{}X{}-{}-Container", layout->containerRows, layout->containerColumns,
                                layout->containerType);
  const auto window = Instantiate(Resources::Load<Template>(path), SceneObject::Find("Canvas"));
  window->FindInChildren<ContainerController>()->Initialize(container, layout->containerRows * layout->containerColumns,
                                                            container->attachedItems, nullptr);
}

void ItemController::OnDestroy() {
  // The records belong to the inventory and can outlive the tile, so its handlers must come off
  // them.
  for (const Item& item : stack.items) item->OnQuantityInTransitChange.RemoveAll(this);
  Destroy(object3D);
  if (assetImage) DownloadManager::ReleaseResource(assetImage->cdnId);
}

}  // namespace pelluna
