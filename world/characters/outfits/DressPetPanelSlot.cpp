/*
 * Shows the item of one body slot as an icon and turns drops and drags into changes of the pet's
 * outfit. What the user does goes to the DressYourPetController, while changes in the outfit come
 * back through the add and remove subscriptions and alter only what is shown. The persist flag
 * keeps the two directions apart, since a display update that persisted would send the change
 * round again. AddSlot must bind a body slot before drops are accepted, and OnDisable undoes the
 * binding.
 */
#include "world/characters/outfits/DressPetPanelSlot.h"

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/assets/TextureBundle.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/outfits/DressYourPetController.h"
#include "world/characters/outfits/SlotController.h"
#include "world/characters/outfits/SlotOrdinals.h"
#include "world/items/dock/ItemController.h"

namespace pelluna {
namespace {

/// A copy of the dock's tile that lets the pointer through.
Weak<SceneObject> MakeTile(const Ref<PlxPlayerItem>& item) {
  const auto tile = Instantiate(Resources::Load<Template>("UI/Controls/Item"), SceneObject::Find("Canvas"));
  // IsUnder goes by the object that the pointer hits, so a tile that could be hit would hide the
  // slot beneath it.
  tile->GetOrAddComponent<AlphaGroup>()->SetHittable(false);
  tile->GetComponent<ItemController>()->AddPlayerItem(item, false);
  if (const auto label = tile->FindInChildren<Label>()) label->Object()->SetActive(false);
  const auto rect = UiRect::Of(tile);
  // Read before the anchors move, because a rect stretched between its anchors changes size with
  // them. Anchors in the corner and a centred pivot let OnDrag set the tile's middle straight from
  // the pointer position.
  const Vector2 size = rect->Size();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSize(size);
  return tile;
}

}  // namespace

PELLUNA_COMPONENT(DressPetPanelSlot);

void DressPetPanelSlot::Describe(Type<DressPetPanelSlot>& type) {
  type.Field("Ordinal", &DressPetPanelSlot::Ordinal).Field("ItemCategories", &DressPetPanelSlot::ItemCategories);
}

void DressPetPanelSlot::OnCreate() {
  DropTarget::OnCreate();
  categoryImage = Object()->FindChild("icon")->GetComponent<RawPicture>();
  placeHolder = categoryImage->GetTexture();
}

void DressPetPanelSlot::OnDisable() {
  ClearSlot();
  if (objectToDrag) Destroy(std::exchange(objectToDrag, nullptr));
  slot = nullptr;
  if (!outfit) return;
  outfit->UnSubscribeToAdds({this, &DressPetPanelSlot::AddPlayerItemFromPet});
  std::exchange(outfit, nullptr)->UnSubscribeToRemoves({this, &DressPetPanelSlot::RemovePlayerItemFromPet});
}

Weak<DressYourPetController> DressPetPanelSlot::Panel() const { return FindInParents<DressYourPetController>(); }

void DressPetPanelSlot::AddSlot(const Weak<SlotController>& bodySlot) {
  slot = bodySlot;
  if (!slot) return;
  outfit = slot->PlayerOutfit;
  outfit->SubscribeToAdds({this, &DressPetPanelSlot::AddPlayerItemFromPet});
  outfit->SubscribeToRemoves({this, &DressPetPanelSlot::RemovePlayerItemFromPet});
  ShowWhatIsWorn();
}

void DressPetPanelSlot::ShowWhatIsWorn() {
  if (!slot || !slot->ActivePlayerItem) {
    ClearSlot();
  } else if (slot->ActivePlayerItem != playerItem) {
    AddPlayerItem(slot->ActivePlayerItem, false);
  }
}

void DressPetPanelSlot::AddPlayerItem(const Ref<PlxPlayerItem>& item, bool persist) {
  // Done without persist, so a swap asks the panel only to put the new item on, not to take the
  // old one off.
  RemovePlayerItem(false);
  // The slot shows the item without waiting for the outfit. The panel calls ShowWhatIsWorn when
  // the request ends, which corrects the slot if the outfit disagrees.
  if (persist) Panel()->AddClothingItem(item);
  playerItem = item;
  LoadIcon(item);
}

Promise<> DressPetPanelSlot::LoadIcon(Ref<PlxPlayerItem> item) {
  const auto picture = co_await DownloadManager::LoadFirst<TextureBundle>(item->item, AssetKinds::kBundledPicture);
  // The slot may have changed during the download. If a hat was replaced by a cap, the hat's late
  // picture is discarded here instead of covering the cap's.
  if (!categoryImage || item != playerItem) co_return;
  currentIcon = picture->GetTexture();
  categoryImage->SetTexture(currentIcon);
}

void DressPetPanelSlot::RemovePlayerItem(bool persist) {
  if (persist && playerItem) Panel()->RemoveClothingItem(playerItem);
  currentIcon = nullptr;
  playerItem = nullptr;
}

void DressPetPanelSlot::ClearSlot() {
  ResetIcon();
  RemovePlayerItem(false);
}

void DressPetPanelSlot::ResetIcon() { categoryImage->SetTexture(placeHolder); }

void DressPetPanelSlot::AddPlayerItemFromPet(Ref<PlxPlayerItem> item, const AddContext&) {
  // News of an item that is already shown ends here, without going on to the other slots.
  if (playerItem && playerItem->oid == item->oid) return;
  Panel()->NotifyMultiSlotAdd(item);
  if (SlotOrdinals::Of(*item).worn.Contains(Ordinal)) AddPlayerItem(item, false);
}

void DressPetPanelSlot::RemovePlayerItemFromPet(Ref<PlxPlayerItem> item) {
  Panel()->NotifyMultiSlotRemove(item);
  if (SlotOrdinals::Of(*item).worn.Contains(Ordinal)) ClearSlot();
}

Promise<bool> DressPetPanelSlot::OnDrop(List<Item> playerItems, int, Vector3, Quaternion) {
  const Item dropped = playerItems.First();
  // Compares itemID, not oid: while a scarf of itemID 40 is worn, a second scarf with that itemID
  // is refused although its oid differs.
  const bool isWorn = slot && slot->ActivePlayerItem && slot->ActivePlayerItem->itemID == dropped->itemID;
  if (!slot || isWorn || !ContainerValidItem(dropped) || dropped->playerId != outfit->playerId) {
    dropped->CancelTransaction();
    co_return false;
  }
  AddPlayerItem(dropped, true);
  co_return true;
}

bool DressPetPanelSlot::IsUnder(const PointerEvent& pointer) {
  return pointer.hit.object && pointer.hit.object->IsInside(Object());
}

void DressPetPanelSlot::OnBeginDrag(const Ref<PointerEvent>& event) {
  if (!playerItem) return;
  objectToDrag = MakeTile(playerItem);
  // Only the icon goes. playerItem stays, so that OnEndDrag can either take the item off or show
  // it again.
  ResetIcon();
  OnDrag(event);
}

void DressPetPanelSlot::OnDrag(const Ref<PointerEvent>& event) {
  if (!objectToDrag) return;
  const auto rect = UiRect::Of(objectToDrag);
  // Converts the pointer position to canvas units: at a scale factor of 1.5, a pointer at (600,
  // 300) puts the tile at (400, 200).
  rect->SetAnchoredPosition(event->position / rect->RootCanvas()->ScaleFactor());
  if (IsUnder(*event)) {
    if (removeClothingTexture) Destroy(std::exchange(removeClothingTexture, nullptr));
  } else if (!removeClothingTexture) {
    removeClothingTexture = Instantiate(Resources::Load<Template>("UI/Skins/DressPet/RemoveClothing"), objectToDrag);
  }
}

void DressPetPanelSlot::OnEndDrag(const Ref<PointerEvent>& event) {
  if (!objectToDrag) return;
  Destroy(std::exchange(objectToDrag, nullptr));
  if (!IsUnder(*event)) {
    RemovePlayerItem(true);
  } else if (currentIcon) {
    // Before the picture has loaded there is nothing to put back, and the placeholder stays until
    // LoadIcon sets one.
    categoryImage->SetTexture(currentIcon);
  }
}

}  // namespace pelluna
