/*
 * Shows one award as a picture with a count, a name and a toggle, and reports upward when the
 * toggle is switched on. SetData keeps the award, and both the id and the name shown under the
 * pointer are read from it later, so until then the id is empty and the pointer changes nothing.
 * The widgets are fields registered by name, and the methods check them before use, so an icon can
 * do without some of them.
 */
#include "world/items/awards/AwardItemIcon.h"

#include "client/session/rules/RuledAsset.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/GraphicEffect.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

PELLUNA_COMPONENT(AwardItemIcon);

void AwardItemIcon::Describe(Type<AwardItemIcon>& type) {
  using Self = AwardItemIcon;
  type.Field("countText", &Self::countText).Field("itemName", &Self::itemName).Field("iconImage", &Self::iconImage);
  type.Field("selectButton", &Self::selectButton).Field("highlight", &Self::highlight);
  type.Field("heirloomLink", &Self::heirloomLink);
  type.Operation("LinkIcon", &Self::LinkIcon).Operation("OnToggleChange", &Self::OnToggleChange);
  type.Operation("FlashHighlight", &Self::FlashHighlight);
}

void AwardItemIcon::SetCopy(const String& text) {
  if (itemName) itemName->SetText(text);
}

void AwardItemIcon::SetCount(int count) {
  if (countText) countText->SetText(count < 2 ? String() : String(fmt::format("x{}", count)));
}

void AwardItemIcon::EnableSelectButton(bool enabled) {
  if (!selectButton) return;
  selectButton->SetInteractable(enabled);
  const auto parent = Object()->Parent();
  // The group is looked up on the parent at the time of the call, so the icon must already hang
  // under its holder. Without a parent the toggle gets no group.
  selectButton->SetGroup(parent ? parent->GetComponent<ToggleGroup>() : nullptr);
}

void AwardItemIcon::ShowHeirloomLink(bool shown) {
  if (heirloomLink) heirloomLink->SetActive(shown);
}

void AwardItemIcon::DisableIcon() {
  if (iconImage) iconImage->Object()->SetActive(false);
}

void AwardItemIcon::SetData(const Ref<RuledAsset>& ruledAsset) {
  item = ruledAsset;
  // The count is written bare here, so 3 gives "3" where SetCount gives "x3"; 1 or less leaves the
  // label blank.
  if (countText) countText->SetText(ruledAsset->amount > 1 ? String(std::to_string(ruledAsset->amount)) : String());
  if (!ruledAsset->image || !iconImage) return;
  DownloadManager::LoadRawImage(ruledAsset->image, iconImage, true);
  // Undoes an earlier DisableIcon.
  iconImage->Object()->SetActive(true);
}

PlxOID AwardItemIcon::getOid() const { return item ? item->oid : PlxOID(); }

void AwardItemIcon::LinkIcon(const Weak<SceneObject>& picture) {
  if (!selectButton || !picture) return;
  if (const auto graphic = picture->GetComponent<Graphic>()) selectButton->SetTarget(graphic);
}

void AwardItemIcon::OnToggleChange(bool on) {
  // Only switching on is reported; switching off just removes the outline.
  if (on) Object()->SendUp("OnItemSelected", Object());
  if (const auto outline = FindInChildren<UiOutline>(Inactive::Include)) outline->SetEnabled(on);
}

void AwardItemIcon::FlashHighlight() {
  if (!highlight) return;
  // Stops a flash still running, whose last step would otherwise hide the highlight in the middle
  // of the new one.
  seq.Cancel();
  highlight->SetActive(true);
  const auto image = highlight->GetComponent<Graphic>();
  TweenSequence sequence(this);
  // With a graphic the flash takes 0.25 to fade in and 0.15 of pause, 0.4 in all, with the alpha
  // back at 0 for the pause. Without one only the pause runs.
  if (image) {
    image->SetAlpha(0);
    sequence = sequence.Append(Tween::Fade(image, 1, 0.25f)).Append(Tween::Call(this, 0, [image] {
      if (image) image->SetAlpha(0);
    }));
  }
  seq = sequence.AppendPause(0.15f).AppendCall(this, [this] {
    if (highlight) highlight->SetActive(false);
  });
}

void AwardItemIcon::OnPointerEnter(const Ref<PointerEvent>&) { ShowTemplateName(true); }

void AwardItemIcon::OnPointerExit(const Ref<PointerEvent>&) { ShowTemplateName(false); }

void AwardItemIcon::ShowTemplateName(bool shown) {
  if (itemName && item && item->item) itemName->SetText(shown ? item->item->name : String());
}

}  // namespace pelluna
