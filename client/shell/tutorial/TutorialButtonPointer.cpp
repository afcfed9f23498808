/*
 * Places the tutorial arrow beside the hole and makes it bob. EnableArrow sets the starting
 * position and phase, and Update moves on from there each frame until DisableArrow hides the
 * arrow.
 */
#include "client/shell/tutorial/TutorialButtonPointer.h"

#include <cmath>

#include "core/math/Vector2.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"

namespace pelluna {
namespace {

constexpr float kGap = 10;
constexpr float kBobStep = 0.1f;
constexpr float kBobSpeed = 5;

}  // namespace

PELLUNA_COMPONENT(TutorialButtonPointer);

void TutorialButtonPointer::Describe(Type<TutorialButtonPointer>& type) {
  type.Field("inputLayerRt", &TutorialButtonPointer::inputLayerRt).Field("arrowImg", &TutorialButtonPointer::arrowImg);
}

void TutorialButtonPointer::EnableArrow(bool isDown) {
  // Half the hole's height plus the gap: a height of 100 gives 60, negated to go below.
  const float distance = inputLayerRt->Height() / 2 + kGap;
  UiRect::Of(Object())->SetAnchoredPosition({0, isDown ? -distance : distance});
  const Weak<SceneObject> arrow = arrowImg->Object();
  arrow->SetActive(true);
  arrow->SetLocalEulerAngles({0, 0, isDown ? 180.0f : 0.0f});
  arrow->SetLocalPosition(Vector3::Zero());
  // Restarting the phase makes the bobbing begin upwards.
  sinVal = 0;
}

void TutorialButtonPointer::DisableArrow() { arrowImg->Object()->SetActive(false); }

void TutorialButtonPointer::Update() {
  // A hidden arrow keeps its phase and position.
  if (!arrowImg->Object()->IsActive()) return;
  sinVal += Time::Delta();
  const Weak<UiRect> rect = UiRect::Of(Object());
  rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(0, kBobStep * std::sin(kBobSpeed * sinVal)));
}

}  // namespace pelluna
