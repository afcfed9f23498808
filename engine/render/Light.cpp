/*
 * Keeps a list of the enabled lights and picks the one of highest intensity whose layer is in a
 * mask. Enabling adds a light and disabling removes it, so the search looks through that list
 * alone.
 */
#include "engine/render/Light.h"

#include <vector>

namespace pelluna {
namespace {

std::vector<Weak<Light>> enabledLights;

}  // namespace

PELLUNA_COMPONENT(Light);

void Light::Describe(Type<Light>& type) { type.Field("color", &Light::color).Field("intensity", &Light::intensity); }

Weak<Light> Light::Strongest(int cullingMask) {
  Weak<Light> strongest;
  for (const Weak<Light>& light : enabledLights) {
    if (!light || !Layer::InMask(light->Object()->GetLayer(), cullingMask)) continue;
    // On a tie the light enabled earlier stays.
    if (!strongest || light->intensity > strongest->intensity) strongest = light;
  }
  return strongest;
}

void Light::OnEnable() { enabledLights.emplace_back(this); }

void Light::OnDisable() {
  std::erase_if(enabledLights, [this](const Weak<Light>& light) { return !light || light.Get() == this; });
}

}  // namespace pelluna
