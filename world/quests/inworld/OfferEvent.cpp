#include "world/quests/inworld/OfferEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(OfferEvent);

Promise<Weak<SceneObject>> OfferEvent::InstantiateOffer() { co_return nullptr; }

void OfferEvent::OnClick() {
  // A pop-in that opens itself may also be opened by its reminder in the same frame; it opens once.
  if (clicked) return;
  clicked = true;
  InstantiateOffer();
  ClickEvent::OnClick();
}

void OfferEvent::OnDestroy() {
  ClickEvent::OnDestroy();
  if (!instantiateOffer && onClickCallback) onClickCallback();
}

}  // namespace pelluna
