/*
 * Shows who cheered, with one picture picked at random, and removes itself when its animation is
 * over. SetData fills in the name and picks the picture. Animation_OnAnimationEnding then fades
 * the name out, tells the listeners and destroys the object.
 */
#include "world/pets/party/KindleGalaCheer.h"

#include "client/services/players/OtherPlayerServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "core/math/Random.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

namespace {

/// Those of the scene's other players, who know whom they have looked up already.
Ref<OtherPlayerServices> OtherPlayers() {
  const auto instances = FindInScene<PlayerInstancesController>();
  return instances && instances->otherPlayerServices ? instances->otherPlayerServices : New<OtherPlayerServices>();
}

}  // namespace

PELLUNA_COMPONENT(KindleGalaCheer);

void KindleGalaCheer::Describe(Type<KindleGalaCheer>& type) {
  type.Field("text", &KindleGalaCheer::text).Field("optionsPreafab", &KindleGalaCheer::optionsPreafab);
  type.Operation("Animation_OnAnimationEnding", &KindleGalaCheer::Animation_OnAnimationEnding);
}

void KindleGalaCheer::SetData(PlxOID senderId) {
  const auto session = GetSession();
  const auto me = session ? session->Player() : nullptr;
  if (me && senderId == me->oid) {
    if (text) text->SetText(me->WorldName());
  } else if (const auto others = OtherPlayers()) {
    // The name of another player comes later, so the label keeps its old text until then, and for
    // good if no details are found.
    others->GetOtherPlayerDetails(senderId, -1).Done(this, [this](const auto& details) {
      if (text && details) text->SetText(details->WorldName());
    });
  }
  if (optionsPreafab.IsEmpty()) return;
  const int chosen = Random::Shared().Range(0, optionsPreafab.Count());
  for (int index = 0; index < optionsPreafab.Count(); ++index) {
    // Switches the others off as well, so a repeated SetData leaves no earlier choice showing.
    if (optionsPreafab[index]) optionsPreafab[index]->SetActive(index == chosen);
  }
}

void KindleGalaCheer::Animation_OnAnimationEnding() {
  Tween::Cancel(Object());
  // The fade holds its own weak handle, so a label that goes away midway is skipped.
  const Weak<Label> faded = text;
  Tween::Value(this, 1.0f, 0.0f, 0.33f, [faded](float alpha) {
    if (faded) faded->SetAlpha(alpha);
  }).OnComplete(this, [this] {
    // Listeners are told while the object still exists. One of them may destroy it, hence the
    // check that follows.
    OnAnimationEnd.Raise();
    if (Object()) Destroy(Object());
  });
}

}  // namespace pelluna
