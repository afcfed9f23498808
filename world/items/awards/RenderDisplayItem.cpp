/*
 * Shows one thing inside a panel, such as an item, a pet, a home theme or a store offer, as a flat
 * picture or as a 3D model. The Display methods choose the form from the kinds of assets present,
 * PrepareBackground supplies a holder, and a coroutine loads the asset into it. The holder also
 * serves as a ticket: a picture or model whose holder has been replaced while it loaded is
 * dropped. Pictures stay listed in currentAssets with currentPicture as the index, which the left
 * and right buttons move.
 */
#include "world/items/awards/RenderDisplayItem.h"

#include <algorithm>

#include "client/services/items/DockServices.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RuledAsset.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/effects/ObjectRotator.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/utilities/UIHelperMethods.h"
#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/GraphicEffect.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxStoreItemBundle.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/characters/avatars/DisplayAvatarController.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/pets/PetAppearance.h"
#include "world/items/stores/StoreController.h"

namespace pelluna {
namespace {

constexpr int kUiLayer = 5;
constexpr float kHolderDepth = -150;
constexpr Vector3 kShowcaseTurn{15, 180, 0};
constexpr Vector3 kPetTurn{0, 135, 0};
constexpr float kPetScale = 350;

using Assets = RenderDisplayItem::Assets;

/// Bounds measured in the world, in the units of the holder's rectangle, which a canvas scales down.
Bounds InUnitsOf(const Weak<SceneObject>& holder, const Bounds& world) {
  // Only the size is converted; the centre stays in world units. A model 2 units wide under a
  // holder of world scale 0.01 measures 200 here. The scale must not be 0 on any axis.
  const Vector3 scale = holder->WorldScale();
  const Vector3 size = world.Size();
  return {world.center, {size.x / scale.x, size.y / scale.y, size.z / scale.z}};
}

// A missing container, a missing map, an unknown kind and an empty list all come back as null, so
// callers need one test and may then take First().
Assets ListOf(const Ref<PlxAssetContainer>& container, const char* kind) {
  if (!container || !container->assetMap) return nullptr;
  const Assets assets = container->assetMap.Get(kind);
  return assets && !assets.IsEmpty() ? assets : nullptr;
}

/// A container that arrived without any assets stands for nothing, and the next source is taken.
Ref<PlxAssetContainer> WithAssets(const Ref<PlxAssetContainer>& container) {
  return container && container->assetMap && container->assetMap.Count() > 0 ? container : nullptr;
}

// Looks at the categories attached to the item itself, not at their ancestors. Empty entries are
// skipped, but the item must exist.
bool HasCategory(const Ref<PlxItem>& item, std::string_view name) {
  return item->itemCategories &&
         item->itemCategories.Any([&](const auto& category) { return category && category->name == name; });
}

// Climbs from each category to its root, so an item filed deep below "Clothing" still counts as
// clothing, which HasCategory would miss.
bool HasRootCategory(const Ref<PlxItem>& item, std::string_view name) {
  return item->itemCategories && item->itemCategories.Any([&](const auto& category) {
    const auto root = category ? RenderDisplayItem::GetRootCategory(category) : nullptr;
    return root && root->name == name;
  });
}

// Names are compared as text, so "pic10" comes before "pic2". Equal names keep their order. The
// list must hold no null entries, which is why both callers filter first.
void SortByName(Assets& assets) {
  std::stable_sort(assets.begin(), assets.end(), [](const Ref<PlxAsset>& a, const Ref<PlxAsset>& b) {
    return a->resName.View() < b->resName.View();
  });
}

// Any group other than "Adult" and "Baby" falls into the middle value 1.
int LifeStageOf(const String& group) {
  if (group == "Adult") return 0;
  if (group == "Baby") return 2;
  return 1;
}

}  // namespace

PELLUNA_COMPONENT(RenderDisplayItem);

void RenderDisplayItem::Describe(Type<RenderDisplayItem>& type) {
  using Self = RenderDisplayItem;
  type.Field("iconScale", &Self::iconScale).Field("itemScale", &Self::itemScale);
  type.Field("left", &Self::left).Field("right", &Self::right);
  type.Field("rarityIcon", &Self::rarityIcon).Field("exclusiveItemIcon", &Self::exclusiveItemIcon);
  type.Operation("OnLeft", &Self::OnLeft).Operation("OnRight", &Self::OnRight);
}

// In 3D the order is owned item, pet, quest item, and the award's own picture last. In 2D the
// award's own picture comes first and the items stand in for it.
void RenderDisplayItem::DisplayQuestAwardElement(const Ref<PlxQuestAwardElement>& award, bool use3DAsset) {
  const Ref<PlxPlayerItem>& owned = award->playerItem;
  const Ref<PlxPlayerQuestObject>& questObject = award->playerQuestObject;
  const Ref<PlxPlayerAvatar>& pet = award->playerAvatar;
  if (use3DAsset) {
    if (owned && owned->item) return DisplayItem(owned->item, true);
    if (pet && pet->avatar) return DisplayAvatar(pet->avatar, pet->avatarAccents);
    if (questObject && questObject->item) return DisplayItem(questObject->item, true);
    if (const auto pictured = WithAssets(RuledAsset::PicturedBy(award->asset)))
      return Display2DAsset(pictured, false, false);
    return;
  }
  Ref<PlxAssetContainer> container = WithAssets(RuledAsset::PicturedBy(award->asset));
  if (!container && award->objectType == PlxZqObjectTypes::STATS_TYPE)
    container = WithAssets(RuledAsset::CurrencyOfStat(award->oid));
  if (!container && owned) container = WithAssets(owned->item);
  if (!container && questObject) container = WithAssets(questObject->item);
  bool iconOnly = false;
  if (!container) {
    // A home theme or a pet is the last resort for a flat picture. For these the choice is
    // narrowed to the "Icon" group, so that an icon is taken before their other pictures.
    iconOnly = true;
    if (award->playerMaze) container = WithAssets(award->playerMaze->homeTheme);
    if (!container && pet) container = WithAssets(pet->avatar);
  }
  if (!container) return Log::Info("RenderDisplayItem 2d asset doesn't exist");
  Display2DAsset(container, false, iconOnly);
}

// Clothing is tested first because it is shown worn on a pet, even when it has a model of its own.
// After that a model beats a bundled picture, and a bundled one beats a PNG. The refresh flag
// matters for clothing alone, as the other forms rebuild the holder anyway. An item with none of
// these assets leaves the panel as it was.
void RenderDisplayItem::DisplayItem(const Ref<PlxItem>& item, bool refresh) {
  if (HasRootCategory(item, "Clothing") || HasCategory(item, "Effects")) return DisplayClothing(item, refresh);
  if (ListOf(item, AssetKinds::kTemplate)) return DisplayRoomItem(item);
  if (const Assets bundled = ListOf(item, AssetKinds::kBundledPicture)) return RenderIcon(bundled, true, true, true);
  if (const Assets plain = ListOf(item, AssetKinds::kPng)) RenderIcon(plain, false, true, true);
}

void RenderDisplayItem::Display2DAsset(const Ref<PlxAssetContainer>& container, bool resize, bool iconOnly) {
  if (!container || !container->assetMap) return;
  if (const Assets bundled = ListOf(container, AssetKinds::kBundledPicture))
    return RenderIcon(bundled, true, resize, iconOnly);
  if (const Assets plain = ListOf(container, AssetKinds::kPng)) RenderIcon(plain, false, resize, iconOnly);
}

void RenderDisplayItem::DisplayStoreItem(const Ref<PlxStoreItem>& storeItem, bool renderItemAsNew,
                                         const Weak<Component>& grid) {
  // A new offer starts at its first picture. An index of 4 kept from a list of five would lie
  // outside a list of two, and RenderIcon would show nothing.
  currentPicture = 0;
  parent = grid;
  if (!storeItem) return EnableDirectionButtons(false);
  // The buttons stay hidden for models; RenderIcon brings them back when it finds more than one
  // picture.
  EnableDirectionButtons(false);
  if (storeItem->item) {
    DisplayItem(storeItem->item, renderItemAsNew);
  } else if (storeItem->avatar) {
    DisplayAvatar(storeItem->avatar, storeItem->avatarAccents);
  } else if (storeItem->homeTheme) {
    DisplayHomeTheme(storeItem->homeTheme);
  } else if (storeItem->currency) {
    Display2DAsset(storeItem->currency, true, false);
  } else if (storeItem->bundle) {
    // The model belongs to the offer, while the flat pictures belong to the bundle inside it.
    if (ListOf(storeItem, AssetKinds::kTemplate)) {
      DisplayStoreItemAsset(storeItem, false);
    } else {
      Display2DAsset(storeItem->bundle, true, false);
    }
  } else if (storeItem->oid.ObjectType() == PlxZqObjectTypes::DEFAULT_MAZE_ITEM) {
    // Such an offer has no theme object of its own here, so the offer itself serves as the asset
    // container.
    DisplayHomeTheme(storeItem);
  }
  DisplayExclusiveIcons(storeItem);
}

// False for a missing asset, for one without an item and for an emoji. DisplayRuledAsset uses the
// answer to keep emojis off the path that enlarges pictures.
bool RenderDisplayItem::TriplesPictureOf(const Ref<RuledAsset>& ruledAsset) {
  return ruledAsset && ruledAsset->item && !HasCategory(ruledAsset->item, "Emoji");
}

void RenderDisplayItem::DisplayRuledAsset(const Ref<RuledAsset>& ruledAsset) {
  if (ruledAsset->item) {
    // An emoji is drawn from the rule's image, unless the item has an animated model, which
    // RenderEmoji prefers.
    if (!TriplesPictureOf(ruledAsset)) return RenderEmoji(ruledAsset->item, {ruledAsset->image}, false);
    return DisplayItem(ruledAsset->item, true);
  }
  if (const auto& image = ruledAsset->image)
    RenderIcon({image}, image->assetTypeName == AssetKinds::kBundledPicture, false, false);
}

// Replaces the holder, which also invalidates any load still bound to the old one. The rectangle
// and the avatar controller belong to the old holder, so they are cleared with it.
void RenderDisplayItem::PrepareBackground(bool use3DAsset, bool refresh) {
  if (holder) {
    // Without a refresh a pet that is already on display is kept, so the next garment goes onto
    // the same pet instead of a new one.
    if (!refresh && displayAvatarController) return;
    Destroy(holder);
    holder = nullptr;
    rectT = nullptr;
    displayAvatarController = nullptr;
  }
  holder = SceneObject::Create("storeItemDisplay", Object());
  holder->SetAsFirstSibling();
  holder->SetLayer(Object()->GetLayer());
  rectT = UiRect::Of(holder);
  if (use3DAsset) {
    // The pivot sits at the middle of the bottom edge, so that models stand on the base of the
    // area rather than hang around its centre.
    rectT->SetPivot({0.5f, 0});
    // With zero offsets the holder covers 90% of the parent's width (0.05 to 0.95) and 70% of its
    // height (0.25 to 0.95).
    rectT->SetAnchors({0.05f, 0.25f}, {0.95f, 0.95f});
    rectT->SetOffsets({0, 0}, {0, 0});
    holder->SetLocalScale(Vector3::One());
    // Read after the anchors are set, so x and y keep the place the layout gave and only the depth
    // changes.
    const Vector3 at = holder->LocalPosition();
    holder->SetLocalPosition({at.x, at.y, kHolderDepth});
  } else {
    holder->SetLocalScale(Vector3::One());
    holder->SetLocalPosition(Vector3::Zero());
  }
}

void RenderDisplayItem::RenderIcon(Assets assets, bool areBundled, bool rescale, bool iconOnly) {
  PrepareBackground(false, true);
  // Page passes currentAssets itself, so turning pages releases nothing. Any other list means new
  // content, and the resources of the old pictures are given back.
  if (currentAssets && !currentAssets.IsSameAs(assets)) {
    for (const Ref<PlxAsset>& old : currentAssets) {
      if (old) DownloadManager::ReleaseResource(old->cdnId);
    }
  }
  currentAssets = assets;
  currentAssetsAreBundled = areBundled;
  Assets shown = assets.Where([](const Ref<PlxAsset>& asset) { return asset != nullptr; });
  if (iconOnly) {
    const Assets icons = shown.Where([](const Ref<PlxAsset>& asset) { return asset->groupName == "Icon"; });
    // When no asset is in the "Icon" group the full list stays, so the panel shows some picture
    // rather than none.
    if (!icons.IsEmpty()) shown = icons;
  }
  SortByName(shown);
  // The filtered and sorted list is the one kept, because currentPicture, the buttons and Page all
  // count in it. Of five assets with two icons, iconOnly leaves two, and the buttons appear.
  currentAssets = shown;
  EnableDirectionButtons(shown.Count() > 1);
  // An index outside the list, or an empty list, leaves an empty holder.
  if (currentPicture < 0 || currentPicture >= shown.Count()) return;
  ShowPicture(shown[currentPicture], currentAssetsAreBundled, rescale);
}

Promise<> RenderDisplayItem::ShowPicture(Ref<PlxAsset> asset, bool bundled, bool rescale) {
  // Remembers the holder of this request, so that it can be compared after the load.
  const Weak<SceneObject> shownIn = holder;
  const auto loading = bundled ? DownloadManager::LoadTexture(asset) : DownloadManager::LoadAsset<Texture>(asset);
  if (!co_await loading.Succeeds()) co_return;
  // A newer display call has replaced the holder: the picture belongs to what was shown before.
  if (Object() && holder && holder == shownIn) DisplayTexture(rescale, loading.Value());
}

void RenderDisplayItem::DisplayTexture(bool rescale, const Ref<Texture>& texture) {
  if (!holder) return;
  const auto icon = SceneObject::Create("icon");
  icon->SetParent(holder, Keep::Local);
  icon->SetLayer(holder->GetLayer());
  UiRect::Of(icon);
  icon->SetLocalScale({iconScale, iconScale, 1});
  const auto picture = icon->AddComponent<RawPicture>();
  picture->SetTexture(texture);
  picture->SetPreserveAspect(true);
  icon->AddComponent<UiOutline>()->SetEnabled(false);
  PlaceIcon(icon, rescale);
}

void RenderDisplayItem::PlaceIcon(const Weak<SceneObject>& icon, bool rescale) {
  Object()->SendUp("LinkIcon", icon);
  // Runs after the caller has applied iconScale, so the fixed scale of 3 replaces it, and the
  // centred pivot makes the picture grow evenly to all sides.
  if (rescale) {
    rectT->SetPivot({0.5f, 0.5f});
    icon->SetLocalPosition(Vector3::Zero());
    icon->SetLocalScale(Vector3::One() * 3.0f);
  }
  UpdateDirectionButtons();
}

// With three pictures, index 0 allows only right, index 1 both and index 2 only left. This also
// ends the lock that Page puts on the buttons.
void RenderDisplayItem::UpdateDirectionButtons() {
  if (right) right->SetInteractable(currentPicture < currentAssets.Count() - 1);
  if (left) left->SetInteractable(currentPicture > 0);
}

void RenderDisplayItem::EnableDirectionButtons(bool active) {
  if (left) left->Object()->SetActive(active);
  if (right) right->Object()->SetActive(active);
}

// Leaves the buttons visible but unclickable, whereas EnableDirectionButtons hides or shows them.
void RenderDisplayItem::DeactivateDirectionButtons() {
  if (left) left->SetInteractable(false);
  if (right) right->SetInteractable(false);
}

// The grid is asked to restore its focus even when there is no earlier picture to turn to. OnRight
// does the same at the other end.
void RenderDisplayItem::OnLeft() {
  if (currentAssets && currentPicture > 0) Page(-1);
  if (parent) parent->Object()->Send("RestoreFocus");
}

void RenderDisplayItem::OnRight() {
  if (currentAssets && currentPicture < currentAssets.Count() - 1) Page(1);
  if (parent) parent->Object()->Send("RestoreFocus");
}

void RenderDisplayItem::Page(int step) {
  currentPicture += step;
  // Both buttons are locked while the next picture loads, so quick clicks cannot run ahead of what
  // is shown. PlaceIcon unlocks them when the picture arrives.
  DeactivateDirectionButtons();
  RenderIcon(currentAssets, currentAssetsAreBundled, true, false);
}

void RenderDisplayItem::RenderEmoji(const Ref<PlxItem>& item, Assets assets, bool rescale) {
  PrepareBackground(false, true);
  if (currentAssets && !currentAssets.IsSameAs(assets)) {
    for (const Ref<PlxAsset>& old : currentAssets) {
      if (old) DownloadManager::ReleaseResource(old->cdnId);
    }
  }
  currentAssets = assets.Where([](const Ref<PlxAsset>& asset) { return asset != nullptr; });
  currentAssetsAreBundled = false;
  SortByName(currentAssets);
  EnableDirectionButtons(currentAssets.Count() > 1);
  // A model takes precedence over the pictures, though these have already been stored and counted
  // for the buttons.
  if (const Assets models = ListOf(item, AssetKinds::kTemplate)) {
    ShowAnimatedEmoji(models.First(), rescale);
  } else if (currentPicture >= 0 && currentPicture < currentAssets.Count()) {
    const Ref<PlxAsset> picture = currentAssets[currentPicture];
    // The kind is read from the asset itself here, since this list may hold either kind and
    // currentAssetsAreBundled was simply set to false.
    ShowPicture(picture, picture->assetTypeName == AssetKinds::kBundledPicture, rescale);
  }
}

Promise<> RenderDisplayItem::ShowAnimatedEmoji(Ref<PlxAsset> asset, bool rescale) {
  const Weak<SceneObject> shownIn = holder;
  const auto loading = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await loading.Succeeds()) co_return;
  if (Object() && holder && holder == shownIn) DisplayAnimatedEmoji(rescale, loading.Value());
}

void RenderDisplayItem::DisplayAnimatedEmoji(bool rescale, const Ref<Template>& model) {
  if (!holder) return;
  const auto emoji = Instantiate(model, holder);
  emoji->SetLocalScale({iconScale, iconScale, 1});
  PlaceIcon(emoji, rescale);
}

// Loads a model, fits it to the holder and returns it. Every failure is thrown as a rejection, so
// callers that test Succeeds() handle a missing model, a failed load and a replaced holder in the
// same way.
Promise<Weak<SceneObject>> RenderDisplayItem::Render3DObject(Ref<PlxAssetContainer> assetMap, String assetGroupName,
                                                             Accents accents) {
  const Assets models = ListOf(assetMap, AssetKinds::kTemplate);
  if (!models) throw Rejected("Nothing to show in 3D");
  const Weak<SceneObject> shownIn = holder;
  Ref<PlxAsset> asset = assetGroupName.IsEmpty()
                            ? nullptr
                            : models.Find([&](const Ref<PlxAsset>& each) { return each->groupName == assetGroupName; });
  // A group that was not asked for or not found falls back to the first model.
  if (!asset) asset = models.First();
  const auto loading = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await loading.Succeeds()) throw Rejected(fmt::format("Cannot load {}", asset->resName));
  if (!holder || holder != shownIn) throw Rejected("The display has changed");
  const Ref<Template> model = loading.Value();
  const auto object = Instantiate(model, nullptr);
  // The model stays inactive while it is moved, measured and scaled, so it is not seen at its raw
  // size.
  object->SetActive(false);
  object->SetLayerWithChildren(kUiLayer);
  object->SetParent(holder, Keep::Local);
  // Without a group name the factor comes from the measured bounds. With one it comes from the
  // life stage, so "Adult" asks for the factor of stage 0.
  const float factor =
      assetGroupName.IsEmpty()
          ? UIHelperMethods::GetScalingFactor(rectT, InUnitsOf(holder, UIHelperMethods::Get3dObjectBounds(object)))
          : UIHelperMethods::GetScalingFactor(rectT, LifeStageOf(assetGroupName));
  object->SetLocalScale(Vector3::One() * factor);
  object->SetLocalPosition(Vector3::Zero());
  // On this path the model is returned still inactive, after its texture has been replaced. The
  // caller must activate it, as ShowAvatar does once the pet is turned.
  if (accents && !accents.IsEmpty()) {
    co_await New<PetAppearance>(object)->ReplacePetTexture(accents);
    co_return object;
  }
  object->SetActive(true);
  co_return object;
}

void RenderDisplayItem::DisplayAvatar(const Ref<PlxAvatar>& avatar, const Accents& accents) {
  PrepareBackground(true, true);
  ShowAvatar(avatar, accents);
}

Promise<> RenderDisplayItem::ShowAvatar(Ref<PlxAvatar> avatar, Accents accents) {
  const auto placing = Render3DObject(avatar, "Adult", accents);
  if (!co_await placing.Succeeds()) {
    Log::Warning("Cannot load adult accents");
    co_return;
  }
  const Weak<SceneObject> model = placing.Value();
  if (!model) co_return;
  model->SetLocalEulerAngles(kPetTurn);
  model->SetLocalPosition(Vector3::Zero());
  // Navigation and physics would move the pet out of its place in the panel, so the agent is
  // switched off and the body made kinematic.
  if (const auto agent = model->GetComponent<NavAgent>()) agent->SetEnabled(false);
  if (const auto body = model->GetComponent<RigidBody>()) body->SetKinematic(true);
  model->SetActive(true);
  const Assets animations = ListOf(avatar, "Animation");
  const auto ortho = animations
                         ? animations.Find([](const Ref<PlxAsset>& asset) { return asset->resName.Contains("Ortho"); })
                         : nullptr;
  // Without an "Ortho" animation a rejected promise stands in, so a missing asset and a failed
  // load share one exit. The pet is visible by then and simply goes without the animation and the
  // rotator.
  const auto loading = ortho ? DownloadManager::LoadAsset<Template>(ortho) : Promise<Ref<Template>>::Rejected();
  if (!co_await loading.Succeeds()) {
    Log::Warning("Cannot load ZMART Avatar Animation");
    co_return;
  }
  if (!model) co_return;
  // The animation template is instantiated just to borrow its animator's controller. The copy is
  // destroyed once the controller has been handed to the pet.
  const auto copy = Instantiate(loading.Value(), nullptr);
  const auto source = copy->FindInChildren<Animator>(Inactive::Include);
  const auto target = model->FindInChildren<Animator>(Inactive::Include);
  if (source && target) target->SetController(source->Controller());
  if (const auto pet = model->GetComponent<IPetBehaviour>()) {
    pet->SetAnimationState(AnimationState::Idle);
    pet->SetMood(PlxPlayerAvatar::Mood::Happy);
  }
  Destroy(copy);
  model->GetOrAddComponent<ObjectRotator>();
  model->SetLayerWithChildren(kUiLayer);
}

void RenderDisplayItem::DisplayClothing(const Ref<PlxItem>& item, bool refresh) {
  PrepareBackground(true, refresh);
  // The controller is empty on first use and whenever PrepareBackground has replaced the holder.
  // Otherwise the pet on display is dressed again without building a new one.
  if (!displayAvatarController) {
    if (displayAvatar) Destroy(displayAvatar);
    displayAvatar = SceneObject::Create("displayAvatar");
    displayAvatar->SetParent(holder, Keep::Local);
    const auto rect = UiRect::Of(displayAvatar);
    rect->SetPivot({0.5f, 0});
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    displayAvatar->SetLocalEulerAngles(kPetTurn);
    // As tall as a big panel shows a pet, but never taller than the panel holds, as furniture is fitted: a store's
    // small preview showed only the legs of a pet many times its size, over the store's title and counters.
    const auto player = GetSession()->Player();
    const auto pet = player ? player->GetCurrentPlayerAvatar() : nullptr;
    // Without a current pet the adult state is used for this first fit. The smaller value wins: a
    // fit of 120 gives scale 120, and one of 500 is held at kPetScale, 350.
    const float fits = UIHelperMethods::GetScalingFactor(rectT, pet ? pet->state : PlxAvatar::STATE_ADULT) * itemScale;
    displayAvatar->SetLocalScale(Vector3::One() * std::min(kPetScale, fits));
    displayAvatarController = displayAvatar->AddComponent<DisplayAvatarController>();
    displayAvatarController->SetParentController(this);
  }
  ShowClothing(item);
}

Promise<> RenderDisplayItem::ShowClothing(Ref<PlxItem> item) {
  // A local link to the controller keeps this request with the pet it was made for, even if the
  // member is replaced later.
  const Weak<DisplayAvatarController> controller = displayAvatarController;
  const auto player = GetSession()->Player();
  const auto pet = player ? player->GetCurrentPlayerAvatar() : nullptr;
  // Without a current pet there is nobody to dress, so the item is not shown.
  if (!pet) co_return;
  const auto dressing = controller->SetAvatarData(pet, -45);
  if (!co_await dressing.Succeeds()) co_return;
  const Weak<SceneObject> model = dressing.Value();
  if (!model) co_return;
  // Then fitted by what the pet measures, as furniture is: a pet stands taller than the box of its life stage, and
  // came over the name above the panel.
  if (displayAvatar && holder && rectT) {
    // The bounds already include the present scale, so the new factor multiplies it instead of
    // replacing it. At scale 200, a factor of 0.8 and an itemScale of 1 give 160; kPetScale is
    // still the upper limit.
    const float fits =
        UIHelperMethods::GetScalingFactor(rectT, InUnitsOf(holder, UIHelperMethods::Get3dObjectBounds(model)));
    displayAvatar->SetLocalScale(Vector3::One() *
                                 std::min(kPetScale, displayAvatar->LocalScale().x * fits * itemScale));
  }
  model->GetOrAddComponent<ObjectRotator>();
  if (const auto outfit = model->FindInChildren<OutfitController>(Inactive::Include)) outfit->PreviewClothingItem(item);
}

void RenderDisplayItem::DisplayHomeTheme(const Ref<PlxAssetContainer>& container) {
  PrepareBackground(true, true);
  ShowHomeTheme(container);
}

Promise<> RenderDisplayItem::ShowHomeTheme(Ref<PlxAssetContainer> container) {
  const auto placing = Render3DObject(container, {}, {});
  if (!co_await placing.Succeeds()) co_return;
  const Weak<SceneObject> object = placing.Value();
  if (!object) co_return;
  // No accents were passed, so Render3DObject has already activated and fitted the model. What is
  // left is to turn it and let it rotate.
  object->Rotate(kShowcaseTurn);
  object->GetOrAddComponent<ObjectRotator>();
}

void RenderDisplayItem::DisplayStoreItemAsset(const Ref<PlxStoreItem>& storeItem, bool) {
  // Tested before the holder is replaced, so an offer without a model leaves the current display
  // alone.
  if (!ListOf(storeItem, AssetKinds::kTemplate)) return;
  PrepareBackground(true, true);
  ShowStoreItemAsset(storeItem);
}

Promise<> RenderDisplayItem::ShowStoreItemAsset(Ref<PlxStoreItem> storeItem) {
  const auto placing = Render3DObject(storeItem, {}, {});
  if (!co_await placing.Succeeds()) co_return;
  const Weak<SceneObject> object = placing.Value();
  if (!object) co_return;
  object->SetActive(true);
  // Multiplies the fitted scale: a fit of 80 with an itemScale of 1.5 gives 120. A plain
  // assignment would lose the fit.
  object->SetLocalScale(object->LocalScale() * itemScale);
  object->Rotate(kShowcaseTurn);
  object->GetOrAddComponent<ObjectRotator>();
  LowerObjectRenderQueue(object);
}

void RenderDisplayItem::DisplayRoomItem(const Ref<PlxItem>& item) {
  PrepareBackground(true, true);
  Weak<SceneObject> preview;
  // Only walls and floors get a sample room. If its template cannot be loaded, preview stays empty
  // and ShowRoomItem displays the piece on its own, with the showcase turn.
  if (HasCategory(item, "Walls and Floors")) {
    if (const auto room = Resources::Load<Template>(kRoomPreview)) {
      preview = Instantiate(room, holder);
      const auto rect = UiRect::Of(preview);
      rect->SetPivot({0.5f, 0});
      rect->SetAnchors({0, 0}, {0, 0});
      rect->SetOffsets({0, -50}, {0, 50});
      preview->SetLocalScale(Vector3::One());
      preview->SetLocalPosition({0, 0, -175});
    }
  }
  ShowRoomItem(item, preview);
}

Promise<> RenderDisplayItem::ShowRoomItem(Ref<PlxItem> item, Weak<SceneObject> preview) {
  const auto placing = Render3DObject(item, {}, {});
  if (!co_await placing.Succeeds()) co_return;
  const Weak<SceneObject> object = placing.Value();
  if (!object) co_return;
  object->SetActive(true);
  const Vector3 scale = object->LocalScale() * itemScale;
  if (preview) {
    // The pieces two levels down in the sample room get the same scale as the item, so that the
    // item matches its neighbours there.
    for (const auto& child : preview->Children()) {
      for (const auto& grandchild : child->Children()) grandchild->SetLocalScale(scale);
    }
  }
  object->SetLocalScale(scale);
  if (HasCategory(item, "Wall Decor")) {
    // Wall pieces are centred in the panel instead of standing on its base. They get no
    // ObjectRotator and stay still, and windows are turned without the extra half turn.
    rectT->SetPivot({0.5f, 0.5f});
    object->Rotate(HasCategory(item, "Windows") ? Vector3(90, 0, 0) : Vector3(90, 180, 0));
  } else if (HasCategory(item, "Walls and Floors") && preview) {
    // The "Floor" category decides which side of the room the item goes to; anything else here
    // counts as a wall. The first piece on that side is hidden so that the item can take its
    // place.
    if (const auto side = preview->FindChild(HasCategory(item, "Floor") ? "floors" : "walls")) {
      if (side->ChildCount() > 0) side->Child(0)->SetActive(false);
      // Keeping the world transform preserves the scale just set while the parent changes. The
      // position is then moved to the origin of the side.
      object->SetParent(side, Keep::World);
      object->SetLocalPosition(Vector3::Zero());
      object->Rotate({20, 225, 20});
    }
  } else {
    object->Rotate(kShowcaseTurn);
    object->GetOrAddComponent<ObjectRotator>();
  }
  LowerObjectRenderQueue(object);
}

void RenderDisplayItem::LowerObjectRenderQueue(const Weak<SceneObject>& object) {
  std::vector<Weak<Renderer>> renderers = object->FindAllInChildren<Renderer>(Inactive::Include);
  for (const auto& own : object->GetComponents<Renderer>()) renderers.push_back(own);
  for (const Weak<Renderer>& renderer : renderers) {
    for (const Ref<Material>& material : renderer->GetMaterials()) {
      // Only materials with the named shader are moved in the queue; empty materials and those
      // without a shader are skipped.
      if (material && material->GetShader() && material->GetShader()->Name() == kTransparentShader)
        material->SetQueue(material->Queue() - 2);
    }
  }
}

void RenderDisplayItem::DisplayExclusiveIcons(const Ref<PlxStoreItem>& storeItem) {
  // The badges come from the store that holds the grid.
  const auto store = parent ? parent->FindInParents<StoreController>(Inactive::Include) : nullptr;
  // Without a grid or a store above it the badges keep their present state. DisplayStoreItem has
  // to set parent before this call.
  if (!store || !storeItem) return;
  // Shows a badge only when the offer has the tag and the store has the icon, and hides it
  // otherwise, so a badge from the previous offer does not linger.
  const auto show = [&](const Weak<SceneObject>& badge, const char* tag, const char* iconName) {
    if (!badge) return;
    // A store without the icon leaves the badge hidden rather than blank.
    const auto icon = storeItem->dynamicTags.Contains(tag) ? store->GetIcon(iconName) : nullptr;
    badge->SetActive(static_cast<bool>(icon));
    if (!icon) return;
    if (const auto picture = badge->FindInChildren<RawPicture>(Inactive::Include))
      DownloadManager::LoadRawImage(icon, picture);
  };
  show(rarityIcon, PlxStoreItem::RARE, "RareIcon");
  show(exclusiveItemIcon, PlxStoreItem::SHOP_EXCLUSIVE, "ShopExclusive");
}

Ref<PlxItemCategory> RenderDisplayItem::GetRootCategory(const Ref<PlxItemCategory>& category) {
  return DockServices::GetRootCategory(category);
}

}  // namespace pelluna
