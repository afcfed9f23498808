#include "minigames/solitaire/view/CardItem.h"

#include "engine/scene/Time.h"

namespace pelluna::Solitaire {

PELLUNA_COMPONENT(CardItem);

void CardItem::Describe(Type<CardItem>&) {}

void CardItem::OpenCardAnim(bool isOpen) { turnOver.Start(isOpen); }

void CardItem::Shake() { shaker.Shake(Object()->LocalPosition().x); }

void CardItem::Update() {
  if (turnOver.turn) {
    bool shows = turnOver.turnOpen;
    const float width = turnOver.Step(Time::Delta(), shows);
    Object()->SetLocalScale({width, 1, 1});
  }
  if (shaker.shake) {
    Vector3 place = Object()->LocalPosition();
    place.x = shaker.Step(Time::Delta(), Time::Now());
    Object()->SetLocalPosition(place);
  }
}

}  // namespace pelluna::Solitaire
