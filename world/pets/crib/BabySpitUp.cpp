/*
 * Turns the splat on when the particle system reports that it has stopped; without a particle
 * system it does nothing, and the splat stays as it was set up.
 */
#include "world/pets/crib/BabySpitUp.h"

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace pelluna {

PELLUNA_COMPONENT(BabySpitUp);

void BabySpitUp::Describe(Type<BabySpitUp>& type) {
  type.Field("particles", &BabySpitUp::particles)
      .Field("splat", &BabySpitUp::splat)
      .Field("splatRenderer", &BabySpitUp::splatRenderer);
}

void BabySpitUp::OnCreate() {
  if (particles) particles->stopped.Add(this, &BabySpitUp::OnParticlesStopped);
}

void BabySpitUp::OnParticlesStopped() {
  if (splat) splat->SetActive(true);
}

}  // namespace pelluna
