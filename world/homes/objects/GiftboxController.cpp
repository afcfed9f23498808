/*
 * Opens a placed gift box on a short tap. The tap starts the opening at once, and after
 * consumptionDelay ConsumeItem sends an event for the item to the home services and shows the
 * returned awards. The pick box puts a step in front: its ConsumeItem fetches the choices and
 * opens a window, and the player's selection is then committed before the base ConsumeItem runs.
 */
#include "world/homes/objects/GiftboxController.h"

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RuleData.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/objects/PlayTriggerOnClick.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeTheme.h"
#include "world/items/awards/AwardController.h"

namespace pelluna {
namespace {

constexpr float kSecondsBetweenTaps = 5;
constexpr float kLongestTap = 0.5f;

}  // namespace

PELLUNA_COMPONENT(GiftboxController);
PELLUNA_COMPONENT(GiftPickBoxController);

void GiftboxController::Describe(Type<GiftboxController>& type) {
  using Self = GiftboxController;
  type.Field("consumptionDelay", &Self::consumptionDelay);
}

void GiftboxController::OnCreate() {
  if (const auto opening = GetComponent<PlayTriggerOnClick>()) opening->AllowRedirect();
}

void GiftboxController::OnPointerDown(const Ref<PointerEvent>&) {
  if (!EditModeControl::EditMode()) startTime = Time::Now();
}

void GiftboxController::OnPointerUp(const Ref<PointerEvent>& event) {
  // Counts from the last accepted tap: after one at 10 seconds, another at 14 is ignored and one
  // at 15 is taken. This outlasts the default delay of 3 seconds, so the box is not consumed twice
  // while it opens.
  if (lastClickTime && Time::Now() - *lastClickTime < kSecondsBetweenTaps) return;
  // A press that was dragged, or was one finger of a pinch, is no tap either, however short.
  if (Time::Now() - startTime > kLongestTap || !event->canClick || event->used || EditModeControl::EditMode()) return;
  lastClickTime = Time::Now();
  if (const auto opening = GetComponent<PlayTriggerOnClick>()) opening->OnPointerClick(nullptr);
  event->Use();
  const auto placed = GetComponent<PlacedItemController>();
  // Without a placed item the box still plays its opening, but nothing is consumed.
  if (!placed) return;
  CallAfter(consumptionDelay, [this, placed] {
    // Edit mode may have been entered during the delay, so it is left before the item is used up.
    EditModeControl::SetEditMode(false);
    ConsumeItem(placed->GetPlayerItem());
  });
}

Promise<> GiftboxController::ConsumeItem(Ref<PlxPlayerItem> item) {
  const auto opening =
      FindInParents<HomeTheme>()->Services()->AddEvent(item->oid, item->itemID, "Do.FullDecay", item->parentPioId);
  if (!co_await opening.Succeeds()) {
    Log::Error("Failed to consume item:{}", item->oid.ToString());
  } else if (!opening.Value().IsEmpty()) {
    AwardController::Instantiate(opening.Value(), AwardController::AwardDisplayType::Default);
  }
}

Promise<> GiftPickBoxController::ConsumeItem(Ref<PlxPlayerItem> item) {
  // Kept for OnSelection, which runs later and is handed only the selection.
  playerItem = item;
  const auto choices = co_await FindInParents<HomeTheme>()->Services()->GetInstanceData(
      item->oid, item->itemID, GetSession()->CurrentZoneInstanceId(), {}, true, 0);
  const auto window = co_await AwardController::Instantiate(choices, AwardController::AwardDisplayType::PickItem);
  // Without a window nothing can be chosen, so the box is left unconsumed.
  if (!window) {
    Log::Error("Missing registered objects or wrong script!");
    co_return;
  }
  window->selectionCallbackDelegate = {this, [this](PlxOID selection) { OnSelection(selection); }};
}

Promise<> GiftPickBoxController::OnSelection(PlxOID selection) {
  // Awaited so that the choice is sent and answered before the event that uses up the box.
  co_await FindInParents<HomeTheme>()->Services()->CommitRegisteredObject(playerItem->oid, playerItem->itemID,
                                                                          selection);
  // Names the base class, since a plain call would reach the override and ask for a choice again.
  co_await GiftboxController::ConsumeItem(playerItem);
}

}  // namespace pelluna
