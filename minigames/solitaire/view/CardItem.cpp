/*
 * Moves a table card by three independent effects, a flight to its place, a turn and a shake,
 * which the public calls start and Update advances each frame. Flight and shake both write the
 * position, so a deal stops the shake and blocks new ones.
 */
#include "minigames/solitaire/view/CardItem.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/ui/graphics/Graphic.h"

namespace pelluna::Solitaire {

PELLUNA_COMPONENT(CardItem);
PELLUNA_COMPONENT(BlinkEffect);

void BlinkEffect::Update() {
  const float alpha = blink.Step(Time::Delta());
  if (const auto graphic = Object()->GetComponent<Graphic>()) graphic->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void CardItem::Describe(Type<CardItem>&) {}

void CardItem::OpenCardAnim(bool isOpen) { turnOver.Start(isOpen); }

void CardItem::Shake() {
  if (!dealing) shaker.Shake(Object()->LocalPosition().x);
}

void CardItem::DealFrom(Vector3 from, float delay, float smooth, std::function<void()> onLanded) {
  landed = std::move(onLanded);
  // The resting place is taken only on the first deal, because a later deal may begin while the
  // card is still in flight.
  if (!placed) rest = Object()->LocalPosition();
  placed = true;
  shaker.shake = false;
  dealing = true;
  wait = delay;
  smoothTime = smooth;
  velocity = Vector3::Zero();
  Object()->SetLocalPosition(from);
}

void CardItem::Update() {
  if (dealing && (wait -= Time::Delta()) <= 0) {
    const Vector3 place = Vector3::SmoothDamp(Object()->LocalPosition(), rest, velocity, smoothTime, Time::Delta());
    // Closer than one unit counts as landed, and the card then snaps exactly to rest.
    dealing = (place - rest).Magnitude() >= 1;
    Object()->SetLocalPosition(dealing ? place : rest);
    if (!dealing)
      if (const auto done = std::exchange(landed, nullptr)) done();
  }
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
