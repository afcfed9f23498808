/*
 * Dresses a pet's model by hanging garments on slot objects, and keeps it in step with the stored
 * outfit. Init maps the bones and builds the slots, dresses the stored items and then listens to
 * the outfit. Putting an item on first clears what is in its way, then loads one model for each
 * worn slot, binds it to the pet's bones, and finally blocks slots and hides body parts. The
 * slots' ActivePlayerItem is the shared record of what is worn. It is read again after waits,
 * because the pet or its slots may have changed meanwhile.
 */
#include "world/characters/outfits/OutfitController.h"

#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/AvatarParamStructure.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/data/JsonFields.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "engine/physics/SwayingCloth.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/characters/outfits/SlotController.h"
#include "world/characters/outfits/SlotOrdinals.h"
#include "world/characters/pets/ThoughtBubble.h"

namespace pelluna {
namespace {

using BodySlots = OutfitController::BodySlots;

constexpr float kHiddenWeight = 100;

/// Draws see-through cloth before the other transparent things of the pet.
void LowerObjectRenderQueue(const SceneObject& garment) {
  for (const auto& renderer : garment.FindAllInChildren<Renderer>()) {
    if (renderer->SharedMaterial()->GetShader()->Name() != "Pelluna/Pelluna_Transparent") continue;
    const Ref<Material> material = renderer->GetMaterial();
    // The shift is relative to the material's own queue, so 3000 becomes 2998.
    material->SetQueue(material->Queue() - 2);
  }
}

}  // namespace

PELLUNA_COMPONENT(OutfitController);

Promise<> OutfitController::Init(String playerAvatarParameters, Ref<PlxPlayerAvatarOutfit> shownOutfit, bool scaled) {
  if (!Object()) co_return;
  bonesRoot = Object()->FindDescendant("CTRL_MASTER");
  bodyBlendShapes = Object()->FindDescendant("Geo_Head");
  // Without this bone the field stays empty, and HeadPlaceFor then leaves hats and glasses on
  // their ordinary slots.
  if (const auto accent = Object()->FindDescendant("Accent_10")) headClothingSlot = accent->Parent();
  isScaled = scaled;
  outfit = shownOutfit;
  SetId(outfit->oid);
  if (!playerAvatarParameters.IsEmpty()) {
    clothingType = FromJson<AvatarParamStructure>(playerAvatarParameters.View()).ClothingType;
  }
  // Bones and slots must be in place before the refresh, since dressing looks both of them up.
  MapBones();
  MapSlots();

  // A failed refresh ends here without a rejection and without the subscriptions. The pet may also
  // be gone after the wait.
  if (!co_await RefreshAvatarOutfit().Succeeds() || !Object()) co_return;
  outfit->SubscribeToAdds({this, &OutfitController::OnAddClothingItem});
  outfit->SubscribeToRemoves({this, &OutfitController::OnRemoveClothingItem});
}

// Indexes the bones by lower-case name for BindToSkeleton. It runs before Init dresses anything,
// so that the map starts with the pet's own bones. Of two names that differ only in case, the
// later bone wins.
void OutfitController::MapBones() {
  for (const auto& mesh : FindAllInChildren<SkinnedMeshRenderer>()) {
    for (const auto& bone : mesh->bones) {
      if (bone) boneMap[Text::ToLower(bone->Name().View())] = bone;
    }
  }
}

void OutfitController::MapSlots() {
  for (const auto& definition : GetSessionContext()->GetService<CMSServices>()->GetSlots()) {
    // Ordinals outside 1 to 99 are not places on the body: -8 hides part 8 and 108 blocks slot 8,
    // so neither gets a container.
    if (definition->ordinal < 1 || definition->ordinal > SlotOrdinals::kLastBodySlot) continue;
    const auto slot = GetSlotContainerByOrdinal(definition->ordinal)->AddComponent<SlotController>();
    slot->PlayerOutfit = outfit;
    slot->Ordinal = definition->ordinal;
    slot->SetId(definition->oid);
    slot->SetParentController(this);
    slots.TryAdd(slot->Ordinal, slot);
    // Filed under the definition's id, which is how IsSlotForPreview finds out whether this model
    // has the slot.
    AddObject(definition->oid, slot->Object());
  }
}

Weak<SlotController> OutfitController::GetSlotByOrdinal(int ordinal) const { return slots.Get(ordinal); }

// The container's name comes from the enum, so ordinal 9 looks for "Geo_Hip" under the model's
// first child. A container made here is found again by the next call.
Weak<SceneObject> OutfitController::GetSlotContainerByOrdinal(int ordinal) {
  const Weak<SceneObject> body = Object()->Child(0);
  const std::string name = EnumName(static_cast<BodySlots>(ordinal));
  const Weak<SceneObject> container = body->FindChild(name);
  return container ? container : SceneObject::Create(name, body);
}

Promise<> OutfitController::RefreshAvatarOutfit() {
  if (outfit) co_await DressOutfitItems(co_await outfit->GetOutfitItems());
}

Promise<> OutfitController::DressOutfitItems(Items items) {
  std::vector<Promise<>> steps;
  // All items start together and go on without persist, since what is dressed here is not to be
  // sent to the server. Items that are already worn end at once.
  for (const auto& item : items) steps.push_back(AddClothingItem(item, false));
  if (!co_await All(steps).Succeeds()) co_return;
  // Set only when no step was rejected, because ShowPreview waits for it. The loop below then
  // holds the caller until OnEnable has run or the pet is gone.
  outfitReady = true;
  while (Object() && !isStarted) co_await NextFrame();
}

// Compares templates, not single items, so a second copy of a worn hat counts as worn too. One
// matching slot is enough, and slots that are merely blocked are not looked at.
bool OutfitController::IsWorn(const PlxPlayerItem& playerItem) const {
  return SlotOrdinals::Of(playerItem).worn.Any([&](int ordinal) {
    const auto slot = GetSlotByOrdinal(ordinal);
    return slot && slot->ActivePlayerItem && slot->ActivePlayerItem->itemID == playerItem.itemID;
  });
}

// Blocked slots count as well as worn ones, and a place holder there yields the item that it
// stands for. An item that fills two slots would be found twice; Distinct keeps TakeOff from
// running twice for it.
OutfitController::Items OutfitController::GatherSlotsItemsFor(const PlxPlayerItem& playerItem) const {
  Items inTheWay;
  for (const int ordinal : SlotOrdinals::Of(playerItem).taken) {
    const auto slot = GetSlotByOrdinal(ordinal);
    if (slot && slot->ActivePlayerItem) inTheWay.Add(slot->ActivePlayerItem);
  }
  return inTheWay.Distinct();
}

Promise<> OutfitController::AddClothingItem(Ref<PlxPlayerItem> playerItem, bool persist) {
  if (!Object() || IsWorn(*playerItem)) co_return;
  // Success means only that nothing was rejected. A refusal by the server ends normally, which is
  // why the slots are searched again below.
  const bool madeRoom = co_await RemoveClothingItem(GatherSlotsItemsFor(*playerItem), persist).Succeeds();
  if (!Object()) co_return;

  // What the server would not take off is still in the way.
  const bool isRefused = !madeRoom || (persist && !GatherSlotsItemsFor(*playerItem).IsEmpty());
  if (!isRefused) co_await ShowItem(playerItem, persist);
  // Whatever the reason, a change meant for the server that did not end up on the pet gives its
  // transaction back.
  if (persist && Object() && !IsWorn(*playerItem)) playerItem->CancelTransaction();
}

Promise<> OutfitController::ShowItem(Ref<PlxPlayerItem> playerItem, bool persist) {
  const SlotOrdinals ordinals = SlotOrdinals::Of(*playerItem);
  std::vector<Promise<>> downloads;
  for (const int ordinal : ordinals.worn) {
    if (const auto slot = GetSlotByOrdinal(ordinal)) {
      downloads.push_back(DownloadAndAttachClothing(slot, playerItem, persist));
    }
  }
  // An item that is only shown blocks its slots while its models still load. One that is to be
  // stored waits until it is worn, so that a refusal leaves no place holders behind.
  if (!persist) BlockSlots(ordinals.blocked, playerItem);
  // A download step can end normally without attaching anything, for example when no model fits
  // the body or the slot refuses, so IsWorn has the last word.
  if (downloads.empty() || !co_await All(downloads).Succeeds() || !Object() || !IsWorn(*playerItem)) co_return;

  // For an item that is only shown this is the second call. It fills just the slots that are still
  // empty.
  BlockSlots(ordinals.blocked, playerItem);
  for (const int part : ordinals.hidden) ShowHideBodySlot(part, false);
}

void OutfitController::BlockSlots(const List<int>& ordinals, const Ref<PlxPlayerItem>& playerItem) {
  for (const int ordinal : ordinals) {
    const auto slot = GetSlotByOrdinal(ordinal);
    // A slot that holds something keeps it, which also makes repeated calls harmless.
    if (!slot || slot->ActivePlayerItem) continue;
    // The place holder has no asset, so clearing the slot later releases no download for it.
    slot->AddClothingItem(playerItem, SceneObject::Create(SlotController::kPlaceHolder, slot->Object()), false,
                          nullptr);
  }
}

Ref<PlxAsset> OutfitController::ModelOf(const PlxItem& item) const {
  if (!item.assetMap.Contains(AssetKinds::kTemplate)) {
    Log::Error("Item Missing Assets -- {}", item.name);
    return nullptr;
  }
  // The second dot-separated part of the resource name is the body type: "hat.small" fits a
  // clothingType of "small". Names without a dot are passed over, and the last match wins.
  const auto model = item.assetMap.At(AssetKinds::kTemplate).FindLast([&](const auto& asset) {
    const auto parts = Text::Split(asset->resName.View(), ".");
    return parts.Count() > 1 && parts[1] == clothingType;
  });
  if (!model) Log::Error("Missing rig type {} for {}", clothingType, item.name);
  return model;
}

Promise<> OutfitController::DownloadAndAttachClothing(Weak<SlotController> slot, Ref<PlxPlayerItem> playerItem,
                                                      bool persist) {
  // An occupied slot, or an item without a fitting model, ends the step quietly before anything is
  // loaded.
  const Ref<PlxAsset> asset = slot->ActivePlayerItem ? nullptr : ModelOf(*playerItem->item);
  if (!asset) co_return;
  const auto download = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await download.Succeeds()) {
    Log::Error("Error downloading item:{}", asset->resName);
    // Passed on so that ShowItem sees the failure and neither blocks slots for a stored change nor
    // hides body parts.
    throw Rejected(download.GetReason());
  }

  // Looked at again because the slot may have been filled or destroyed during the download.
  const auto garment = slot && !slot->ActivePlayerItem ? InstantiateClothingItem(download.Value(), slot) : nullptr;
  // No slot has taken the download over at this point, so it must be released here. After a
  // successful add the slot's Clear does that.
  if (!garment) co_return DownloadManager::ReleaseResource(asset->cdnId);
  garment->SetLayerWithChildren(Object()->GetLayer());
  if (!persist) LowerObjectRenderQueue(*garment);
  co_await slot->AddClothingItem(playerItem, garment, persist, asset);
}

Weak<SceneObject> OutfitController::InstantiateClothingItem(const Ref<Template>& garment,
                                                            const Weak<SlotController>& slot) {
  if (!garment || !slot) return nullptr;
  const Weak<SceneObject> onHead = HeadPlaceFor(slot->Ordinal);
  const Weak<SceneObject> copy = Instantiate(garment, onHead ? onHead : slot->Object());
  // Binding has to come before DropOwnSkeleton, which destroys the bones that the meshes still
  // point to. Inactive meshes are included, since the copy is only switched on at the end.
  for (const auto& mesh : copy->FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) BindToSkeleton(*mesh);
  DropOwnSkeleton(*copy);
  if (isScaled) {
    for (const auto& cloth : copy->FindAllInChildren<SwayingCloth>(Inactive::Include)) cloth->SetEnabled(false);
  }
  // On the head the garment sits exactly at its place and keeps only its own scale.
  if (onHead) copy->SetLocalPose(Vector3::Zero(), Quaternion::Identity(), copy->LocalScale());
  copy->SetActive(true);
  return copy;
}

/// None for what does not sit on the head.
Weak<SceneObject> OutfitController::HeadPlaceFor(int ordinal) const {
  const auto bodySlot = static_cast<BodySlots>(ordinal);
  if (!headClothingSlot || (bodySlot != BodySlots::Geo_Eyes && bodySlot != BodySlots::Geo_Head)) return nullptr;
  // Ordinal 3, the eyes, looks for "Eyes" and ordinal 8, the head, for "Hats". If the model lacks
  // that child, the garment hangs on the head slot itself.
  const Weak<SceneObject> place = headClothingSlot->FindChild(bodySlot == BodySlots::Geo_Eyes ? "Eyes" : "Hats");
  return place ? place : headClothingSlot;
}

void OutfitController::BindToSkeleton(SkinnedMeshRenderer& mesh) {
  for (Weak<SceneObject>& bone : mesh.bones) {
    if (!bone) continue;
    const String name = bone->Name();
    // The reference points into the map, creating an empty entry on a miss, so a bone found by the
    // search below is remembered for later garments.
    Weak<SceneObject>& own = boneMap[Text::ToLower(name.View())];
    if (!own && bonesRoot) own = bonesRoot->Name() == name ? bonesRoot : bonesRoot->FindDescendant(name.View());
    if (!own) Log::Warning("Unable to map bone \"{}\" to target skeleton.", name);
    // Replaced in place, even by nothing, because a skinned mesh refers to its bones by their
    // position in this list.
    bone = own;
  }
  mesh.rootBone = mesh.bones.empty() ? nullptr : mesh.bones.front();
}

void OutfitController::DropOwnSkeleton(const SceneObject& garment) {
  // A garment made on the pet's skeleton comes with a copy of its bones, which nothing moves once its meshes follow
  // the pet's own. Left in place, the copy of a garment worn below the hips comes before the pet's skeleton, and an
  // animator that looks its bones up again by name would move the copy and leave the pet stiff.
  if (!bonesRoot) return;
  const Weak<SceneObject> own = garment.FindDescendant(bonesRoot->Name().View());
  // Only a bare copy is destroyed. A single component anywhere in it, inactive ones included,
  // keeps it whole.
  if (!own || !own->FindAllInChildren<Component>(Inactive::Include).empty()) return;
  DestroyNow(own);
}

// The result is true even if the server refused an item; look at the slots to learn what came off.
// A rejected step rejects the whole call.
Promise<bool> OutfitController::RemoveClothingItem(Items items, bool persist) {
  std::vector<Promise<>> steps;
  for (const auto& item : items) steps.push_back(TakeOff(item, persist));
  co_await All(steps);
  co_return true;
}

Promise<> OutfitController::TakeOff(Ref<PlxPlayerItem> playerItem, bool persist) {
  const SlotOrdinals ordinals = SlotOrdinals::Of(*playerItem);
  // Matches by oid, so only this very item comes off. The list covers the slots with its garments
  // and those with its place holders.
  const auto holding =
      ordinals.taken.Select([&](int ordinal) { return GetSlotByOrdinal(ordinal); }).Where([&](const auto& slot) {
        return slot && slot->ActivePlayerItem && slot->ActivePlayerItem->oid == playerItem->oid;
      });
  // The server is asked once and first, so that a refusal leaves everything as it is.
  const auto stored = holding.Find([](const auto& slot) { return !slot->HasPlaceHolder(); });
  if (persist && stored && !co_await stored->RemoveSlotItem(true)) co_return;
  if (!Object()) co_return;

  // The slot that the server call has already emptied just returns false here. The others, place
  // holders included, are cleared without asking again.
  for (const auto& slot : holding) slot->RemoveSlotItem(false);
  for (const int part : ordinals.hidden) ShowHideBodySlot(part, true);
}

void OutfitController::ShowHideBodySlot(int part, bool show) {
  const auto body = bodyBlendShapes ? bodyBlendShapes->GetComponent<SkinnedMeshRenderer>() : nullptr;
  if (!body) return;
  // Turns the slot's name into that of a blend shape: part 18 is "Geo_Torso" and gives
  // "Hide_Torso". Weight 100 hides the part and 0 shows it.
  const std::string shape = Text::Replace(GetSlotContainerByOrdinal(part)->Name().View(), "Geo", "Hide");
  body->SetBlendShapeWeight(body->BlendShapeIndex(shape), show ? 0 : kHiddenWeight);
}

void OutfitController::OnAddClothingItem(Ref<PlxPlayerItem> playerItem, const AddContext&) {
  // The change comes from the outfit itself, so persist is off and nothing is sent back.
  AddClothingItem(playerItem, false).Done(this, [this] { onOutfitChanged.Raise(); });
}

void OutfitController::OnRemoveClothingItem(Ref<PlxPlayerItem> playerItem) {
  RemoveClothingItem({playerItem}, false).Done(this, [this] { onOutfitChanged.Raise(); });
}

Ref<PlxPlayerItem> OutfitController::PreviewItemOf(const Ref<PlxItem>& item) {
  const auto standIn = New<PlxPlayerItem>();
  standIn->oid = PlxOID(int64_t{1});
  standIn->itemID = item->oid;
  standIn->item = item;
  return standIn;
}

void OutfitController::PreviewClothingItem(const Ref<PlxItem>& item) { StartRoutine(ShowPreview(item)); }

Routine OutfitController::ShowPreview(Ref<PlxItem> item) {
  // A preview put on earlier could be pushed out by a stored item that is dressed after it.
  co_await Until([this] { return outfitReady; });
  previewClothingItem = item;
  AddClothingItem(PreviewItemOf(item), false);
}

bool OutfitController::IsSlotForPreview(PlxOID slotId) {
  // Slots that only hide or block were never filed by MapSlots, so they give false.
  return previewClothingItem && previewClothingItem->slotIds.Contains(slotId) && GetObject(slotId);
}

Promise<bool> OutfitController::OnDrop(Items playerItems, int, Vector3, Quaternion) {
  // Only the first of the dropped items is put on.
  const Ref<PlxPlayerItem> dropped = playerItems.First();
  bool fits = outfit && ContainerValidItem(dropped) && dropped->playerId == outfit->playerId;
  try {
    // SlotOrdinals::Of throws when a slot of the item is unknown. That counts as a drop that does
    // not fit.
    fits = fits && !IsWorn(*dropped);
  } catch (const std::exception& error) {
    Log::Error("Could not get slots: {}", error.what());
    fits = false;
  }
  if (!fits) {
    dropped->CancelTransaction();
    co_return false;
  }
  // Not waited for, so the true below means that the drop was taken, not that the server stored
  // it. A later refusal cancels the transaction in AddClothingItem.
  AddClothingItem(dropped, true);
  if (!dropped->item->itemCategories.Any([](const auto& category) { return category->name == "Effects"; })) {
    ThoughtBubble::Notify(ThoughtBubble::Thought::DressPet);
  }
  co_return true;
}

}  // namespace pelluna
