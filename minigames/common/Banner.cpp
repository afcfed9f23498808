/*
 * Moves an object in a straight line between its rest place and an offset from it. OnCreate
 * records the rest place, so it comes before Drop or Lift. These two restart one shared clock and
 * set the flags that tell Update which path to follow, so a new call replaces a motion under way.
 */
#include "minigames/common/Banner.h"

#include "engine/ui/UiRect.h"

namespace pelluna {

PELLUNA_COMPONENT(Banner);

void Banner::Describe(Type<Banner>& type) {
  type.Field("from", &Banner::from).Field("to", &Banner::to).Field("seconds", &Banner::seconds);
  type.Field("restSeconds", &Banner::restSeconds).Operation("Drop", &Banner::Drop);
  type.Operation("Lift", &Banner::Lift);
}

void Banner::OnCreate() {
  rect = Object()->GetComponent<UiRect>();
  // An interface object's position follows its parent's size, which may not be known yet: its place from its anchors
  // is what the scene set.
  rest = rect ? Vector3(rect->AnchoredPosition(), Object()->LocalPosition().z) : Object()->LocalPosition();
}

void Banner::Place(Vector3 at) {
  if (rect)
    rect->SetAnchoredPosition({at.x, at.y});
  else
    Object()->SetLocalPosition(at);
}

void Banner::Drop() {
  time = 0;
  running = true;
  lifting = false;
  Object()->SetActive(true);
  Place(rest + from);
}

void Banner::Lift() {
  if (!Object()->IsActiveSelf()) return;
  liftedFrom = rect ? Vector3(rect->AnchoredPosition(), rest.z) : Object()->LocalPosition();
  time = 0;
  running = true;
  lifting = true;
}

void Banner::Update() {
  if (!running) return;
  time += Time::Delta();
  if (lifting) {
    if (time < seconds) {
      const Vector3 gone = rest + from;
      Place(liftedFrom + (gone - liftedFrom) * (time / seconds));
    } else {
      running = lifting = false;
      // Back at rest before hiding, so that activating the object without Drop shows it in place.
      Place(rest);
      Object()->SetActive(false);
    }
    return;
  }
  // Negative while the banner comes in or rests.
  const float leaving = time - seconds - restSeconds;
  if (time < seconds) {
    // With the defaults, 0.325 s gives the factor 0.5: 1000 above rest.
    Place(rest + from * (1 - time / seconds));
  } else if (restSeconds <= 0 || leaving <= 0) {
    Place(rest);
    if (restSeconds <= 0) running = false;
  } else if (leaving < seconds) {
    Place(rest + to * (leaving / seconds));
  } else {
    running = false;
    Object()->SetActive(false);
  }
}

}  // namespace pelluna
