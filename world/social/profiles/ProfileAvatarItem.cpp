/*
 * Shows one entry of a picture list and passes each change of its toggle up to the
 * ProfileAvatarPanel above it, which reads the whole choice again.
 */
#include "world/social/profiles/ProfileAvatarItem.h"

#include "client/shell/assets/DownloadManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/social/profiles/ProfileAvatarPanel.h"

namespace pelluna {

PELLUNA_COMPONENT(ProfileAvatarItem);

void ProfileAvatarItem::Describe(Type<ProfileAvatarItem>& type) {
  using Self = ProfileAvatarItem;
  type.Field("rawImage", &Self::rawImage).Field("itemToggle", &Self::itemToggle);
  type.Operation("OnToggle", &Self::OnToggle);
}

// The item is kept even when there is no picture to show it in, as the panel reads the choice from
// it. A failed download is swallowed and the entry can still be chosen.
void ProfileAvatarItem::SetData(const Ref<PlxItem>& value) {
  item = value;
  if (item && rawImage) DownloadManager::LoadDefaultRawImage(item, rawImage, false).Fail(kNoOwner, [] {});
}

void ProfileAvatarItem::SetToggleGroup(const Weak<ToggleGroup>& toggleGroup) {
  if (itemToggle) itemToggle->SetGroup(toggleGroup);
}

void ProfileAvatarItem::SetDefaultImage(const Ref<Texture>& defaultImage) {
  if (!rawImage) return;
  // Leaves the item unset, so choosing this entry means having none.
  rawImage->SetTexture(defaultImage);
  rawImage->SetColor(Color::White());
}

void ProfileAvatarItem::OnToggle(bool) {
  if (const auto panel = FindInParents<ProfileAvatarPanel>()) panel->UpdatePreview();
}

}  // namespace pelluna
