/*
 * Opens a container's window after a click, once the pet has arrived and any delay is over. Expiry
 * and arrival each check for the other, so whichever comes last launches the window. OnUIClosed
 * resets the open state and allows the next launch.
 */
#include "world/homes/placement/ContainerItem.h"

#include <utility>

#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/async/Reason.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/placement/ContainerController.h"

namespace pelluna {

PELLUNA_COMPONENT(ContainerItem);

void ContainerItem::Describe(Type<ContainerItem>& type) {
  using Self = ContainerItem;
  type.Field("minDelayToOpen", &Self::minDelayToOpen).Field("animator", &Self::animator);
  type.Field("onAnim", &Self::onAnim).Field("offAnim", &Self::offAnim);
}

void ContainerItem::OnPointerUp(const Ref<PointerEvent>& event) {
  if (!IsClick(*event)) return;
  // Reset before the base handles the click, so an arrival that follows waits for this click's
  // delay and not an earlier one.
  timeExpired = false;
  InteractiveObject::OnPointerUp(event);
  if (!IsTimed() || EditModeControl::EditMode()) return;
  // Another click restarts the wait: with a delay of 3 seconds, clicks at 0 and 2 open no earlier
  // than 5.
  CancelCall(&ContainerItem::OnDelayExpired);
  CallAfter(minDelayToOpen, &ContainerItem::OnDelayExpired);
  // Repeated clicks do not replay the opening animation until OnUIClosed has cleared the flag.
  if (!std::exchange(isItemInOpenState, true) && animator) animator->SetTrigger(onAnim);
}

void ContainerItem::OnDelayExpired() {
  timeExpired = true;
  if (HasArrived()) LaunchContainerUI();
}

void ContainerItem::TargetReached(const Weak<Collider>& target) {
  InteractiveObject::TargetReached(target);
  if (!IsTimed() || timeExpired) LaunchContainerUI();
}

void ContainerItem::LaunchContainerUI() {
  // The flag is set before loading begins, so a second call cannot open a second window meanwhile.
  if (!parentPlayerItem || std::exchange(isUILaunched, true)) return;
  // Without a window to close, the pet would be held here for good.
  OpenWindow().Fail(this, [this](const Reason&) {
    OnUIClosed();
    OnExit();
  });
}

Promise<> ContainerItem::OpenWindow() {
  const Ref<ItemDescriptor> layout = co_await DownloadManager::LoadItemDescriptor(parentPlayerItem->item);
  // The container may have been destroyed while the descriptor was loading.
  if (!Object()) co_return;
  // Two rows and three columns select a template starting with "2X3-" and give a capacity of 6
  // below.
  const auto path = fmt::format("UI/Controls/{}X{}-{}-Container", layout->containerRows, layout->containerColumns,
                                layout->containerType);
  const auto window = Instantiate(Resources::Load<Template>(path));
  window->SetParent(SceneObject::Find("Canvas"), Keep::Local);
  if (!parentPlayerItem->attachedItems) parentPlayerItem->attachedItems = List<Ref<PlxPlayerItem>>::Create();
  window->FindInChildren<ContainerController>()->Initialize(
      parentPlayerItem, layout->containerRows * layout->containerColumns, parentPlayerItem->attachedItems, this);
  window->FindInChildren<OkCancelUIScript>()->OnCancelCallback({this, &ContainerItem::OnUIClosed});
}

void ContainerItem::OnUIClosed() {
  if (std::exchange(isItemInOpenState, false) && animator) animator->SetTrigger(offAnim);
  isUILaunched = false;
}

}  // namespace pelluna
