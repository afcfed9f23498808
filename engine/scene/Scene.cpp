/*
 * Owns a scene's top objects and takes in others through `SceneObject::MoveTo`.
 */
#include "engine/scene/Scene.h"

namespace pelluna {

Scene::Scene(String name) : name(std::move(name)) {}

Scene::~Scene() {
  // A root still referenced elsewhere would otherwise point to a dead scene.
  for (const Ref<SceneObject>& root : roots) root->scene = nullptr;
}

std::vector<Weak<SceneObject>> Scene::Roots() const { return {roots.begin(), roots.end()}; }

void Scene::Adopt(const Weak<SceneObject>& object) {
  if (object->scene != this) object->MoveTo(nullptr, this, Keep::World);
}

}  // namespace pelluna
