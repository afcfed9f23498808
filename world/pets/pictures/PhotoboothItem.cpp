/*
 * Shows one quest item as a picture with a tooltip, and sends that item up through its parent
 * objects when the toggle changes.
 */
#include "world/pets/pictures/PhotoboothItem.h"

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/hud/Tooltip.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

PELLUNA_COMPONENT(PhotoboothItem);

void PhotoboothItem::Describe(Type<PhotoboothItem>& type) {
  type.Field("imageToggle", &Self::imageToggle).Field("icon", &Self::icon);
  type.Operation("OnToggle", &Self::OnToggle);
}

// The quest object is kept even when it has no template item, and only the picture and tooltip are
// skipped. OnToggle then still sends it, and the booth ignores such an item in ItemSelected.
void PhotoboothItem::SetData(const Ref<PlxPlayerQuestObject>& value) {
  item = value;
  if (!item || !item->item) return;
  if (icon) DownloadManager::LoadDefaultRawImage(item->item, icon, false);
  if (const auto tooltip = GetComponent<Tooltip>()) tooltip->SetText(item->item->name);
}

void PhotoboothItem::SetToggleGroup(const Weak<ToggleGroup>& toggleGroup) {
  if (imageToggle) imageToggle->SetGroup(toggleGroup);
}

void PhotoboothItem::TurnOn() {
  if (imageToggle) imageToggle->SetOn(true);
}

void PhotoboothItem::OnToggle(bool) {
  if (item) Object()->SendUp("ItemSelected", item);
}

}  // namespace pelluna
