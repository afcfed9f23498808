#include "client/shell/effects/ObjectRotator.h"

#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(ObjectRotator);

void ObjectRotator::Describe(Type<ObjectRotator>& type) { type.Field("speed", &ObjectRotator::speed); }

// About its own upright, so that a model tilted towards the viewer stays tilted so as it turns.
void ObjectRotator::Update() { Object()->Rotate(Vector3::Up(), speed * Time::Delta(), Axes::Own); }

}  // namespace pelluna
