#include "world/quests/inworld/OfferEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(OfferEvent);

Promise<Weak<SceneObject>> OfferEvent::InstantiateOffer() { co_return nullptr; }

void OfferEvent::OnClick() {
  InstantiateOffer();
  ClickEvent::OnClick();
}

void OfferEvent::OnDestroy() {
  ClickEvent::OnDestroy();
  if (!instantiateOffer && onClickCallback) onClickCallback();
}

}  // namespace pelluna
