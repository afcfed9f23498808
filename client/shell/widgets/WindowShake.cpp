#include "client/shell/widgets/WindowShake.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace pelluna {
namespace {

constexpr float kBounceSeconds = 0.35f;

}  // namespace

PELLUNA_COMPONENT(WindowShake);

void WindowShake::Describe(Type<WindowShake>& type) {
  type.Operation("Grow", &WindowShake::Grow).Operation("Shrink", &WindowShake::Shrink);
}

void WindowShake::Grow() {
  Object()->SetActive(true);
  Tween::Cancel(Object());
  Object()->SetLocalScale({0.9f, 0.9f, 1});
  Tween::Scale(Object(), Vector3::One(), kBounceSeconds).SetEase(Ease::OutBounce);
}

void WindowShake::Shrink() {
  if (!Object()->IsActiveSelf()) return;
  Tween::Cancel(Object());
  Tween::Scale(Object(), {0.8f, 0.8f, 1}, kBounceSeconds).SetEase(Ease::InBounce).OnComplete(this, [this] {
    Object()->SetActive(false);
  });
}

}  // namespace pelluna
