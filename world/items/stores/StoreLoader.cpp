/*
 * Opens a shop's dialog from its entrance, by one of two paths chosen by whether a store record
 * was set. With a record, a press goes through the base class's camera swing, and ZoomInReached
 * loads the dialog named after the shop. Without one, OnClick reaches TargetReached directly,
 * which loads the general store's dialog. Both loads end in CompleteStoreLoad, which hands the
 * dialog's StoreController the record or the default names. Guided navigation enters through
 * Execute, which stores those names before it clicks.
 */
#include "world/items/stores/StoreLoader.h"

#include "client/session/rules/RulePropertyParser.h"
#include "client/session/settings/Destination.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "world/items/stores/StoreController.h"

namespace pelluna {

PELLUNA_COMPONENT(StoreLoader);

void StoreLoader::Describe(Type<StoreLoader>& type) {
  using Self = StoreLoader;
  type.Field("allowIcon", &Self::allowIcon).Field("shopName", &Self::shopName);
  type.Field("storeIdentifier", &Self::storeIdentifier).Field("storeIcon", &Self::storeIcon);
  type.Field("defaultStoreCategory", &Self::defaultStoreCategory)
      .Field("defaultStoreSubcategory", &Self::defaultStoreSubcategory)
      .Field("defaultStoreItem", &Self::defaultStoreItem);
  type.Operation("OnClick", &Self::OnClick);
}

void StoreLoader::Initialize(const Ref<PlxStore>& value, const String& name, const Weak<SceneObject>& icon) {
  store = value;
  shopName = name;
  storeIcon = icon;
}

void StoreLoader::OnClick() {
  // A store whose icon is not allowed skips the press handling and acts as if the target had
  // already been reached.
  if (store && allowIcon) {
    CameraSwingInteractiveObject::OnPointerUp(CodeClick());
  } else {
    TargetReached(GetComponent<Collider>());
  }
}

void StoreLoader::OnPointerUp(const Ref<PointerEvent>& event) {
  // Without a store record a direct press does nothing; the general store opens only through
  // OnClick.
  if (store) CameraSwingInteractiveObject::OnPointerUp(event);
}

void StoreLoader::TargetReached(const Weak<Collider>& target) {
  if (store) {
    // The swing ends in ZoomInReached, or goes straight there without a "CameraTarget".
    CameraSwingInteractiveObject::TargetReached(target);
    Reached(false);
    return;
  }
  // Nothing pressed the general store itself, so its exit place would have no pet to send off the kiosk's seat.
  controller = CurrentPet();
  GUIDialogController::Current()->LoadDialog(kGeneralStoreDialog, {this, &StoreLoader::CompleteStoreLoad});
}

void StoreLoader::ZoomInReached() {
  CameraSwingInteractiveObject::ZoomInReached();
  // The shop's name is the last part of the dialog's path, so "Bakery" loads
  // "UI/Controls/NpcShops/Bakery" and renaming a shop means renaming its dialog too.
  GUIDialogController::Current()->LoadDialog(kShopDialogs + std::string(shopName.View()),
                                             {this, &StoreLoader::CompleteStoreLoad});
  if (storeIcon) storeIcon->SetActive(false);
}

void StoreLoader::CompleteStoreLoad(Weak<SceneObject> dialog) {
  if (!dialog) return;
  if (const auto canvas = SceneObject::Find("Canvas")) dialog->SetParent(canvas, Keep::Local);
  if (store) {
    // A character's shop has its controller on the dialog's root and gets no default names; the
    // general store's may sit deeper, even on an inactive child.
    if (const auto controller = dialog->GetComponent<StoreController>())
      controller->Initialize(store, this, {}, {}, {});
    return;
  }
  if (const auto controller = dialog->FindInChildren<StoreController>(Inactive::Include))
    controller->Initialize(nullptr, this, defaultStoreCategory, defaultStoreSubcategory, defaultStoreItem);
  // The defaults serve one opening only; kept, they would steer a later plain click to the old
  // offer.
  defaultStoreCategory = defaultStoreSubcategory = defaultStoreItem = {};
}

void StoreLoader::OnExit() {
  // The general store swung no camera in, but its exit place still takes the pet off the kiosk's seat, so that a tap
  // on the kiosk can open the store again.
  CameraSwingInteractiveObject::OnExit();
  // Undoes the hiding in ZoomInReached.
  if (storeIcon) storeIcon->SetActive(true);
}

bool StoreLoader::DestinationFound(const Ref<Destination>& destination) {
  if (destination->type != "Shop") return false;
  if (store && store->ruleProperty) return destination->name == RulePropertyParser::GetHierarchy(store);
  // A shop without a name answers to the name of its scene object.
  return destination->name == (shopName.IsEmpty() ? Object()->Name() : shopName);
}

void StoreLoader::LocalExecute(List<Ref<Destination>>& path, const Ref<Destination>& current) {
  // A step that is not in the path gives a negative index, which is raised to 0 so that the whole
  // path is read.
  const int from = std::max(0, path.FindIndex([&](const auto& each) { return each == current; }));
  for (int i = from; i < path.Count(); ++i) {
    const auto& step = path[i];
    if (step->type == "StoreCategory") defaultStoreCategory = step->name;
    if (step->type == "StoreSubCategory") defaultStoreSubcategory = step->name;
    if (step->type == "StoreItem") defaultStoreItem = step->name;
  }
  // With the path Shop, StoreCategory "Food", StoreItem "Apple", the names are kept as defaults
  // and only Shop remains. Steps of these types go even when they stand before the current one,
  // whose names were not read.
  path.RemoveAll([](const auto& step) {
    return step->type == "StoreCategory" || step->type == "StoreSubCategory" || step->type == "StoreItem";
  });
}

Routine StoreLoader::Execute(List<Ref<Destination>> path, Ref<Destination> destination) {
  // Must come before OnClick, because the dialog's completion reads the defaults set here.
  LocalExecute(path, destination);
  OnClick();
  Reached(true);
  co_return;
}

Routine StoreLoader::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  OnClick();
  Reached(true);
  co_return;
}

}  // namespace pelluna
