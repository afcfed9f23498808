/*
 * Settles the finds of a finished dig through the quest controller. Initialize starts Settle,
 * which reads the quest items, trades in the slag and then picks one of three endings by the gems
 * left: claim the only entry, offer a choice, or show a closing panel. The automatic claim and the
 * player's choice both go through OnSelect to Claim, which indexes gemsList, so slot numbers and
 * list positions must agree. Server calls can outlast the panel, so the code tests Object() or the
 * controller after waiting.
 */
#include "minigames/frame/mining/DoneDiggingUIMapper.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/LandingActionData.h"
#include "core/diagnostics/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/inworld/InworldQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(DoneDiggingUIMapper);

namespace {

// The kind test is passed as a member pointer, so gems and slag share the same checks. An entry
// without an item, or with a quantity of 0 or less, does not count.
bool Counts(const Ref<PlxPlayerQuestObject>& object, bool (PlxItem::*kind)() const) {
  return object && object->item && ((*object->item).*kind)() && object->quantity > 0;
}

}  // namespace

void DoneDiggingUIMapper::Describe(Type<DoneDiggingUIMapper>& type) {
  using Self = DoneDiggingUIMapper;
  type.Field("returnToMirabel", &Self::returnToMirabel).Field("selectGems", &Self::selectGems);
  type.Field("comeBack", &Self::comeBack).Field("images", &Self::images).Field("buttons", &Self::buttons);
  type.Field("texts", &Self::texts).Field("quantityTexts", &Self::quantityTexts);
  type.Operation("OnSelect", &Self::OnSelect).Operation("TravelToOddment", &Self::TravelToOddment);
}

void DoneDiggingUIMapper::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest.As<InworldQuestController>();
  Settle();
}

// The quest view interface asks for this method, but the panel gives out no quest, so a call
// throws.
Weak<QuestController> DoneDiggingUIMapper::GetQuestController() const {
  throw NotImplementedError("The done-digging panel shows no quest");
}

Promise<> DoneDiggingUIMapper::Settle() {
  if (!controller) co_return;
  const auto items = co_await controller->GetQuestItems();
  if (!Object()) co_return;
  // Slag goes first, and the number of claims sent decides below which closing panel is shown.
  const int slagClaims = co_await ReclaimSlag(items);
  if (!Object()) co_return;
  gemsList = items ? items.Where([](const auto& object) { return Counts(object, &PlxItem::IsAGem); })
                   : List<Ref<PlxPlayerQuestObject>>::Create();
  int total = 0;
  for (const auto& gem : gemsList) total += gem->quantity;
  const auto redeem =
      items ? items.Find([](const auto& object) { return object && object->item && object->item->name == kRedeemItem; })
            : nullptr;
  // This counts entries, not units: one entry with quantity 5 is claimed without asking. Counts
  // admits only quantities above 0, so a total below 1 in the next branch means that the list is
  // empty.
  if (gemsList.Count() == 1) {
    Log::Info("Auto Claiming Gem");
    waitToShow = StartRoutine(AfterDelay(kAutoClaimDelay, [this] { OnSelect(0); }));
  } else if (total < 1) {
    // With a limit of 2, three slag claims lead to the come-back panel. Two claims lead there only
    // if a Redeem entry has a quantity other than 0, and otherwise to the return panel at once.
    if (slagClaims > kMostSlagClaims || (redeem && redeem->quantity != 0)) {
      StartRoutine(AfterDelay(kComeBackDelay, [this] {
        if (comeBack) comeBack->SetActive(true);
      }));
    } else {
      if (returnToMirabel) returnToMirabel->SetActive(true);
      HideUI();
    }
  } else {
    waitToShow = StartRoutine(AfterDelay(kSelectionDelay, [this] {
      if (selectGems) selectGems->SetActive(true);
      HideUI();
      PopulateSelection(gemsList);
      waitToShow = {};
    }));
  }
}

// The step is taken by value so that it lives in the coroutine's frame during the wait.
Routine DoneDiggingUIMapper::AfterDelay(float seconds, std::function<void()> step) {
  co_await Seconds(seconds);
  step();
}

Promise<int> DoneDiggingUIMapper::ReclaimSlag(List<Ref<PlxPlayerQuestObject>> items) {
  const List<Ref<PlxPlayerQuestObject>> slag =
      items ? items.Where([](const auto& object) { return Counts(object, &PlxItem::IsSlag); })
            : List<Ref<PlxPlayerQuestObject>>::Create();
  int pieces = 0;
  for (const auto& piece : slag) pieces += piece->quantity;
  // Past this test slag has at least one entry, which First below relies on. Entries of 2 and 1
  // pieces give three claims.
  if (pieces == 0 || !controller) co_return 0;
  // Each claim waits for the answer to the one before.
  const PlxOID first = slag.First()->item->oid;
  for (int n = 0; n < pieces; ++n) {
    co_await controller->SendEvent(kClaimEvent, first, {}, 1, false, {});
    // Losing the controller midway rejects the promise, so the waiting Settle or Claim does not go
    // on to its gem step.
    if (!controller) throw Rejected();
  }
  co_return pieces;
}

void DoneDiggingUIMapper::PopulateSelection(const List<Ref<PlxPlayerQuestObject>>& gems) {
  // The slots load side by side, since no promise is waited for. Slot n shows gem n, the same
  // index Claim expects.
  for (int slot = 0; slot < gems.Count(); ++slot) ShowSlot(slot, gems[slot]);
}

Promise<> DoneDiggingUIMapper::ShowSlot(int slot, Ref<PlxPlayerQuestObject> gem) {
  // The lists of controls may be shorter than the gem list or hold empty entries, so each control
  // is tested by itself. The quantity comes last because a missing label ends the method.
  if (slot < buttons.Count() && buttons[slot]) {
    buttons[slot]->Object()->SetActive(true);
    buttons[slot]->SetInteractable(true);
  }
  if (slot < images.Count() && images[slot]) DownloadManager::LoadDefaultRawImage(gem->item, images[slot]);
  if (slot < texts.Count() && texts[slot]) {
    const auto descriptor = DownloadManager::LoadItemDescriptor(gem->item);
    descriptor.Done(this, [this, slot](const Ref<ItemDescriptor>& loaded) {
      if (loaded && texts[slot]) texts[slot]->SetText(loaded->ItemName);
    });
  }
  if (slot >= quantityTexts.Count() || !quantityTexts[slot]) co_return;
  const auto context = GetSessionContext();
  if (!context) co_return;
  // The number shown is what the player's inventory holds of this item, not the quantity in the
  // quest entry.
  const auto held = context->AddService<DockServices>()->GetInventoryByItemId(gem->item->oid);
  if (!co_await held.Succeeds() || !Object()) co_return;
  // Every unit counts, as on Mirabel's offer: a gem that does not stack is held as one item a unit.
  int count = 0;
  if (const auto& records = held.Value())
    for (const auto& record : records) count += record->quantity;
  if (quantityTexts[slot]) quantityTexts[slot]->SetText(std::to_string(count));
}

void DoneDiggingUIMapper::OnSelect(int index) { Claim(index); }

Promise<> DoneDiggingUIMapper::Claim(int index) {
  if (!controller || index < 0 || index >= gemsList.Count()) co_return;
  const auto items = co_await controller->GetQuestItems();
  // The index was checked before the wait; gemsList is filled only in Settle.
  if (!Object()) co_return;
  // Slag still held is traded in first.
  if (co_await ReclaimSlag(items) > kMostSlagClaims || !Object()) co_return;
  const Ref<PlxPlayerQuestObject> gem = gemsList[index];
  // The entry's whole quantity goes into one claim, unlike slag, which is claimed piece by piece.
  co_await controller->SendEvent(kClaimEvent, gem->item->oid, {}, gem->quantity, false, {});
  if (!Object()) co_return;
  if (returnToMirabel) returnToMirabel->SetActive(true);
  if (selectGems) selectGems->SetActive(false);
  HideUI();
}

void DoneDiggingUIMapper::HideUI() {
  // After the choice panel this runs a second time from Claim. The test of hudHidden keeps the
  // first permission set, which OnDestroy needs to undo the hiding.
  if (const auto stack = GUIStackController::Current(); stack && !hudHidden)
    hudHidden = stack->HideAllRegisteredGuiStackElements();
}

void DoneDiggingUIMapper::TravelToOddment() {
  const auto session = GetSession();
  // In the shop's own zone there is nowhere to travel to. Without a session the zone is loaded all
  // the same.
  if (session && session->CurrentZoneTemplateId() == kShopZone) return;
  LandingActionData landing;
  landing.actionType = LandingActionData::LandingActionType::Mirabel_Gem;
  ZoneLoader::LoadZone(kShopZone)->AddLandingAction(landing);
}

void DoneDiggingUIMapper::OnDestroy() {
  // Stopped before the display is given back, so that a pending selection step cannot hide it
  // again.
  waitToShow.Stop();
  // The heads-up display comes back with the mine.
  if (const auto stack = GUIStackController::Current(); stack && hudHidden) stack->RemovePermissions(hudHidden);
  hudHidden = {};
  BaseController::OnDestroy();
}

}  // namespace pelluna
