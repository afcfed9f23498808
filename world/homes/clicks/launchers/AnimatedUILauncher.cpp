/*
 * Opens a panel when two things have happened in either order: the delay begun by the click is
 * over, and the pet has arrived. Each of them calls LaunchWhenReady, and the later one gets
 * through. With a delay of 3, a pet that arrives after 1 waits 2 more.
 */
#include "world/homes/clicks/launchers/AnimatedUILauncher.h"

#include <utility>

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "engine/animation/Animator.h"
#include "world/homes/clicks/launchers/CombinerLauncher.h"

namespace pelluna {

PELLUNA_COMPONENT(AnimatedUILauncher);

void AnimatedUILauncher::Describe(Type<AnimatedUILauncher>& type) {
  using Self = AnimatedUILauncher;
  type.Field("prefabPath", &Self::prefabPath).Field("minDelayToOpen", &Self::minDelayToOpen);
  type.Field("animator", &Self::animator).Field("onAnim", &Self::onAnim).Field("offAnim", &Self::offAnim);
}

void AnimatedUILauncher::OnPointerUp(const Ref<PointerEvent>& event) {
  if (!IsClick(*event)) return;
  timeExpired = false;
  InteractiveObject::OnPointerUp(event);
  // A repeated click restarts the delay, and no earlier call may end it too soon.
  CancelCall(&AnimatedUILauncher::OnDelayOver);
  CallAfter(minDelayToOpen, &AnimatedUILauncher::OnDelayOver);
  SetOpen(true);
}

void AnimatedUILauncher::TargetReached(const Weak<Collider>& target) {
  InteractiveObject::TargetReached(target);
  LaunchWhenReady();
}

void AnimatedUILauncher::OnDelayOver() {
  timeExpired = true;
  LaunchWhenReady();
}

void AnimatedUILauncher::LaunchWhenReady() {
  // The exchange is evaluated last, so the launch is marked only once both conditions hold.
  if (!timeExpired || !HasArrived() || std::exchange(isUILaunched, true)) return;
  const Weak<SceneObject> panel = CombinerLauncher::OpenPanel(prefabPath, this);
  // OpenPanel has already ended the visit, which leaves only the machine's own state to reset.
  if (!panel) return UIWasClosed();
  if (const auto dialog = panel->GetComponent<OkCancelUIScript>())
    dialog->Closed.Add(this, &AnimatedUILauncher::UIWasClosed);
}

void AnimatedUILauncher::UIWasClosed() {
  SetOpen(false);
  isUILaunched = false;
}

void AnimatedUILauncher::SetOpen(bool open) {
  if (std::exchange(isItemInOpenState, open) != open && animator)
    animator->SetTrigger((open ? onAnim : offAnim).View());
}

}  // namespace pelluna
