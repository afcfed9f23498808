#include "client/shell/widgets/TweenReference.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/AlphaGroup.h"

namespace pelluna {
namespace {

constexpr float kInSeconds = 1;
constexpr float kOutSeconds = 0.84f;

}  // namespace

PELLUNA_COMPONENT(TweenReference);

void TweenReference::Describe(Type<TweenReference>& type) {
  using Self = TweenReference;
  type.Field("startPos", &Self::startPos).Field("endPos", &Self::endPos).Operation("AnimateOut", &Self::AnimateOut);
}

void TweenReference::SetOnDisplayed(const CallbackDelegate<>& callback) {
  OnDisplayed.Clear();
  if (!callback) return;
  // The first of a queue comes in inside the call that queues it, before its caller can listen.
  if (displayed) {
    callback.InvokeGuarded();
    return;
  }
  OnDisplayed.Add(callback);
}

void TweenReference::AnimateIn(const DoneCallback& callback, float delay, float waitingTime) {
  if (stopping) {
    callback.InvokeGuarded(Object());
  } else {
    StartRoutine(Animate(callback, delay, waitingTime));
  }
}

Routine TweenReference::Animate(DoneCallback callback, float delay, float waitingTime) {
  if (delay > 0) co_await Seconds(delay);
  displayed = true;
  OnDisplayed.Raise();
  // While it moves it lets taps through, so that a press meant for what it passes over, as a window's Close, is not
  // lost on it.
  const Weak<AlphaGroup> group = Object()->GetOrAddComponent<AlphaGroup>();
  group->SetHittable(false);
  Tween::MoveLocalY(Object(), endPos, kInSeconds).SetEase(Ease::OutExpo);
  co_await Seconds(kInSeconds);
  if (group) group->SetHittable(true);
  co_await Seconds(1);
  for (; waitingTime > 0 && !stopping; waitingTime -= 1) co_await Seconds(1);
  if (group) group->SetHittable(false);
  Tween::MoveLocalY(Object(), startPos, kOutSeconds).SetEase(Ease::InQuad);
  co_await Seconds(kOutSeconds);
  callback.InvokeGuarded(Object());
}

}  // namespace pelluna
