/*
 * Keeps the enabled environments in a list whose last entry the static functions read and change.
 * Reading from an empty list gives defaults; setting adds an environment first.
 */
#include "engine/render/Environment.h"

namespace pelluna {
namespace {

std::vector<Environment*> enabledEnvironments;

}  // namespace

PELLUNA_COMPONENT(Environment);

void Environment::Describe(Type<Environment>& type) {
  type.Field("sky", &Environment::sky).Field("ambient", &Environment::ambient);
}

Ref<Material> Environment::Sky() { return enabledEnvironments.empty() ? nullptr : Current().sky; }

void Environment::SetSky(Ref<Material> value) { Current().sky = std::move(value); }

Color Environment::Ambient() { return enabledEnvironments.empty() ? kDefaultAmbient : Current().ambient; }

void Environment::SetAmbient(Color value) { Current().ambient = value; }

void Environment::OnCreate() {
  // Works on a clone, so that changes to this sky do not reach the material it came from.
  if (sky) sky = sky->Clone();
}

void Environment::OnEnable() { enabledEnvironments.push_back(this); }

void Environment::OnDisable() { std::erase(enabledEnvironments, this); }

Environment& Environment::Current() {
  // Relies on AddComponent running OnEnable before it returns: otherwise the list would still be
  // empty at `back()`. Without a sky, setting only the ambient colour brings none in.
  if (enabledEnvironments.empty()) SceneObject::Create("Environment")->AddComponent<Environment>()->sky = nullptr;
  return *enabledEnvironments.back();
}

}  // namespace pelluna
