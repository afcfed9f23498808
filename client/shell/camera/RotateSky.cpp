/*
 * Sets the sky's rotation from the clock every frame and returns it to zero when the component is
 * destroyed.
 */
#include "client/shell/camera/RotateSky.h"

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"

namespace pelluna {
namespace {

void TurnSkyTo(float degrees) {
  if (const Ref<Material> sky = Environment::Sky()) sky->SetFloat("_Rotation", degrees);
}

}  // namespace

PELLUNA_COMPONENT(RotateSky);

void RotateSky::Describe(Type<RotateSky>& type) { type.Field("RotationSpeed", &RotateSky::RotationSpeed); }

// Computed from the time rather than added up: at 1.25 degrees a second, 100 seconds give 125.
void RotateSky::Update() { TurnSkyTo(Time::Now() * RotationSpeed); }

void RotateSky::OnDestroy() { TurnSkyTo(0); }

}  // namespace pelluna
