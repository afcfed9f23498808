#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

// Drives the world on a simulated clock of 60 frames a second. The world is reset after every test by itself.

namespace pelluna {

void RunFrames(int count = 1);
/// As many frames as it takes for that much real time to pass.
void RunSeconds(float seconds);
/// Runs frames until the condition holds. False if it still does not after `limit` seconds.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit = 30);

/// A component on a new object.
template <class T>
Weak<T> Spawn(String name = "Object", const Weak<SceneObject>& parent = nullptr) {
  return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
}

/// The same on an object that is switched off, so that fields can be set before OnCreate.
template <class T>
Weak<T> SpawnInactive(String name = "Object", const Weak<SceneObject>& parent = nullptr) {
  const Weak<SceneObject> object = SceneObject::Create(std::move(name), parent);
  object->SetActive(false);
  return object->AddComponent<T>();
}

}  // namespace pelluna
