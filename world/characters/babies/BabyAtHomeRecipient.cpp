/*
 * Keeps the babies at home that have no crib yet and leads each one to the crib shop. Announce
 * fills the list, OnClick puts the map into room choosing, and OnJump loads the shop and sets the
 * map back to normal. OfferShop then gives the shop a baby, and OnSuccess takes a placed one off
 * the list. The object destroys itself once that leaves the list empty.
 */
#include "world/characters/babies/BabyAtHomeRecipient.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PortraitController.h"
#include "world/homes/editing/MapMode.h"
#include "world/pets/babies/CribStoreController.h"

namespace pelluna {
namespace {

void SetMapMode(const char* mode, const Weak<BabyAtHomeRecipient>& recipient) {
  if (const auto map = SingletonRegistry::Lookup<MapMode>()) map->SetState(mode, recipient);
}

}  // namespace

PELLUNA_COMPONENT(BabyAtHomeRecipient);

void BabyAtHomeRecipient::Describe(Type<BabyAtHomeRecipient>& type) {
  type.Field("babiesCount", &Self::babiesCount);
  type.Operation("OnClick", &Self::OnClick).Operation("SetVisible", &Self::SetVisible);
  type.Operation("SelectSpecificAvatar", &Self::SelectSpecificAvatar).Operation("OnJump", &Self::OnJump);
}

void BabyAtHomeRecipient::Announce(const List<Ref<PlxPlayerAvatar>>& babies) {
  const auto session = GetSession();
  if (!session) return;
  for (const auto& baby : babies) {
    // Skips pets that are no longer babies, babies that already have a parent, and everything
    // while the player is away from home.
    if (baby->state != PlxAvatar::STATE_BABY || baby->parentID || !session->IAmHome()) continue;
    Weak<BabyAtHomeRecipient> recipient = FindInScene<BabyAtHomeRecipient>(Inactive::Include);
    if (!recipient) {
      const auto canvas = SceneObject::Find("Canvas");
      const auto made = Instantiate(Resources::Load<Template>(kTemplate), canvas);
      if (!made) return;
      made->SetSiblingIndex(0);
      recipient = made->GetComponent<BabyAtHomeRecipient>();
      if (session->babyJustBred) {
        // The dialog that tells of the new baby shows the recipient when it is read.
        made->SetActive(false);
        // Cleared at once, so the dialog is queued a single time.
        session->babyJustBred = false;
        if (const auto dialogs = GUIDialogController::Current()) dialogs->QueueDialog(kArrivedDialog);
      }
    }
    // The same baby may be announced again; comparing ids keeps it from being counted twice.
    if (recipient && !recipient->babiesInTransit.Any([&](const auto& each) { return each->oid == baby->oid; })) {
      recipient->AddPlayerAvatar(baby);
    }
  }
}

void BabyAtHomeRecipient::AddPlayerAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) {
  babiesInTransit.Add(playerAvatar);
  UpdateText();
}

void BabyAtHomeRecipient::SetVisible() { Object()->SetActive(true); }

void BabyAtHomeRecipient::UpdateText() {
  if (babiesCount) babiesCount->SetText(static_cast<int>(babiesInTransit.Count()));
  // The count is written even when it is 0, but First needs at least one baby.
  if (babiesInTransit.IsEmpty()) return;
  if (const auto portrait = FindInChildren<PortraitController>(Inactive::Include)) {
    portrait->RenderPortraitAvatar(babiesInTransit.First());
  }
}

void BabyAtHomeRecipient::OnClick() { SetMapMode("ChooseBabyRoom", this); }

void BabyAtHomeRecipient::OnJump() {
  if (const auto dialogs = GUIDialogController::Current()) dialogs->LoadDialog(kShopDialog, {this, &Self::OfferShop});
  SetMapMode("Normal", nullptr);
}

void BabyAtHomeRecipient::OfferShop(Weak<SceneObject> shop) {
  const auto store = shop->GetComponent<CribStoreController>();
  if (!store) return;
  // A baby picked with SelectSpecificAvatar goes before the first in the list: with A and B
  // waiting and B picked, the shop gets B.
  store->PlayerAvatar = specificAvatar ? specificAvatar : babiesInTransit.FirstOrDefault();
  store->Container = this;
}

void BabyAtHomeRecipient::OnSuccess(const Ref<PlxPlayerAvatar>& playerAvatar, bool success) {
  // The pick is dropped even after a failure, so the next jump offers the first baby unless one is
  // picked again.
  specificAvatar = nullptr;
  if (!success) return;
  babiesInTransit.RemoveAll([&](const auto& each) { return each->oid == playerAvatar->oid; });
  UpdateText();
  if (babiesInTransit.IsEmpty()) Destroy(Object());
}

}  // namespace pelluna
