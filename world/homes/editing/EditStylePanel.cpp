/*
 * Builds panels that offer choices in tabs, each choice a copy of one template object. On the
 * first OnEnable the derived panel's OnInitialized fills the tabs; Instantiate and AddDefaultItem
 * are there for that, and both go through AddChoice. A toggle leads from EditStyleItem::OnToggle
 * to the derived UpdatePreview, for which GetSelectedToggle finds the choice in a tab and
 * EditStylePreview shows it. Choices and preview keep the asset they loaded in order to give it
 * back to DownloadManager when destroyed.
 */
#include "world/homes/editing/EditStylePanel.h"

#include <utility>

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/hud/Tooltip.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {
namespace {

Promise<Ref<PlxAsset>> LoadPicture(const Ref<PlxItem>& item, const Weak<RawPicture>& picture) {
  return DownloadManager::LoadRawImage(DownloadManager::FirstAsset(item, AssetKinds::kBundledPicture), picture);
}

// Empties the field before giving the asset back, so a second call finds nothing to release.
void Release(Ref<PlxAsset>& held) {
  if (const auto asset = std::exchange(held, nullptr)) DownloadManager::ReleaseResource(asset->cdnId);
}

}  // namespace

PELLUNA_COMPONENT(EditStyleItem);
PELLUNA_COMPONENT(EditStylePreview);
PELLUNA_COMPONENT(EditStylePanel);

void EditStyleItem::Describe(Type<EditStyleItem>& type) {
  using Self = EditStyleItem;
  type.Field("rawImage", &Self::rawImage).Field("itemToggle", &Self::itemToggle).Field("tooltip", &Self::tooltip);
  type.Operation("OnToggle", &Self::OnToggle);
}

void EditStyleItem::OnDestroy() { Release(imageAsset); }

void EditStyleItem::SetData(const Ref<PlxPlayerItem>& style, const Weak<EditStylePanel>& owner,
                            const Weak<ToggleGroup>& group) {
  item = style;
  panel = owner;
  itemToggle->SetGroup(group);
  tooltip->SetText(item ? item->item->name : String(""));
  if (item) LoadAsset();
}

void EditStyleItem::SetData(const Ref<Texture>& defaultImage, const Weak<EditStylePanel>& owner,
                            const Weak<ToggleGroup>& group) {
  // Sets the panel and the group and leaves the item empty. The typed null picks the other
  // overload, which a bare nullptr could not do. The tooltip must be set afterwards, since that
  // call blanks it.
  SetData(Ref<PlxPlayerItem>(), owner, group);
  rawImage->SetTexture(defaultImage);
  rawImage->SetColor(Color::White());
  tooltip->SetText("Default");
}

PlxOID EditStyleItem::ItemOID() const { return item ? item->oid : nullptr; }

bool EditStyleItem::IsOn() const { return itemToggle->IsOn(); }

void EditStyleItem::SetOn(bool value) { itemToggle->SetOn(value); }

void EditStyleItem::OnToggle(bool) {
  // There is no panel before SetData, so an earlier toggle has no effect.
  if (panel) panel->UpdatePreview();
}

void EditStyleItem::LoadAsset() {
  LoadPicture(item->item, rawImage).Done(this, [this](Ref<PlxAsset> asset) { imageAsset = asset; });
}

void EditStylePreview::Describe(Type<EditStylePreview>& type) { type.Field("images", &EditStylePreview::images); }

void EditStylePreview::SetPreviewAsset(const Ref<PlxItem>& item, int rawImageIndex) {
  // The picture lets go of its texture before the asset behind it is released, and the next load
  // starts after both.
  images[rawImageIndex]->SetTexture(nullptr);
  ReleaseAsset();
  LoadAsset(item, rawImageIndex);
}

void EditStylePreview::SetPreviewAsset(const Ref<Texture>& texture, int rawImageIndex) {
  images[rawImageIndex]->SetTexture(texture);
}

void EditStylePreview::ReleaseAsset() { Release(imageAsset); }

void EditStylePreview::LoadAsset(const Ref<PlxItem>& item, int rawImageIndex) {
  LoadPicture(item, images[rawImageIndex]).Done(this, [this](Ref<PlxAsset> asset) { imageAsset = asset; });
}

void EditStylePanel::Describe(Type<EditStylePanel>& type) {
  using Self = EditStylePanel;
  type.Field("firstToggle", &Self::firstToggle)
      .Field("stylePreview", &Self::stylePreview)
      .Field("controllers", &Self::controllers);
  type.Field("inputBlocker", &Self::inputBlocker).Field("itemTemplate", &Self::itemTemplate);
  type.Operation("OnControlToggle", &Self::OnControlToggle);
}

// The template itself stays hidden; AddChoice activates each copy once it is filled.
void EditStylePanel::OnCreate() { itemTemplate->SetActive(false); }

void EditStylePanel::OnEnable() {
  OkCancelUIScript::OnEnable();
  // The exchange returns false the first time and true from then on, so enabling the panel again
  // keeps its choices.
  if (std::exchange(initialized, true)) return;
  inputBlocker->SetActive(true);
  if (!OnInitialized()) return OnCancel();
  if (firstToggle) {
    // Called directly, so that the first tab shows even if the toggle is already on and setting it
    // changes nothing.
    OnControlToggle(controllers.First()->Object());
    firstToggle->SetOn(true);
  }
  UpdatePreview();
  inputBlocker->SetActive(false);
}

void EditStylePanel::OnControlToggle(Weak<SceneObject> target) {
  for (const auto& view : controllers) view->Object()->SetActive(view->Object() == target);
}

Weak<EditStyleItem> EditStylePanel::GetSelectedToggle(int controllerIndex) const {
  // Inactive choices are searched as well, because the tab asked for may be hidden. The first one
  // that is on is returned; if that is the default, its Item() is none.
  for (const auto& choice :
       controllers[controllerIndex]->Content()->FindAllInChildren<EditStyleItem>(Inactive::Include)) {
    if (choice->IsOn()) return choice;
  }
  return nullptr;
}

template <class Data>
Weak<SceneObject> EditStylePanel::AddChoice(const Data& data, const Weak<SceneObject>& root, bool selected) {
  // The qualified name is needed: inside the class, the member Instantiate hides the free
  // function.
  const auto object = pelluna::Instantiate(itemTemplate, root);
  const auto choice = object->GetComponent<EditStyleItem>();
  // The data comes before the toggle, so that a change reported by SetOn already finds its panel
  // and group.
  choice->SetData(data, this, root->GetComponent<ToggleGroup>());
  choice->SetOn(selected);
  object->SetActive(true);
  return object;
}

Weak<SceneObject> EditStylePanel::Instantiate(const Ref<PlxPlayerItem>& item, const Weak<SceneObject>& root,
                                              bool selected) {
  return AddChoice(item, root, selected);
}

Weak<SceneObject> EditStylePanel::AddDefaultItem(const Ref<Texture>& defaultTexture, const Weak<SceneObject>& root,
                                                 bool selected) {
  return AddChoice(defaultTexture, root, selected);
}

void EditStylePanel::SortChildrens(const Weak<ScrollView>& view, const Comparison& comparison) {
  List<Weak<SceneObject>> children = view->Content()->Object()->Children();
  children.Sort(comparison);
  // Moving each child to the end in sorted order leaves them all sorted. C, A, B goes to C, B, A,
  // then C, A, B, then A, B, C.
  for (const auto& child : children) child->SetAsLastSibling();
}

}  // namespace pelluna
