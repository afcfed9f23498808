/*
 * Counts down by the frame time and flips the image when the count drops below zero, then starts
 * again from blinkTime.
 */
#include "client/shell/connection/ConnectionLost.h"

#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"

namespace pelluna {

PELLUNA_COMPONENT(ConnectionLost);

void ConnectionLost::Describe(Type<ConnectionLost>& type) {
  type.Field("image", &ConnectionLost::image).Field("blinkTime", &ConnectionLost::blinkTime);
}

void ConnectionLost::Update() {
  reminder -= Time::Delta();
  if (reminder >= 0) return;
  reminder = blinkTime;
  image->SetEnabled(!image->IsEnabled());
}

}  // namespace pelluna
