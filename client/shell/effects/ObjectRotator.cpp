#include "client/shell/effects/ObjectRotator.h"

#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(ObjectRotator);

void ObjectRotator::Describe(Type<ObjectRotator>& type) { type.Field("speed", &ObjectRotator::speed); }

void ObjectRotator::Update() { Object()->Rotate(Vector3::Up(), speed * Time::Delta(), Axes::World); }

}  // namespace pelluna
