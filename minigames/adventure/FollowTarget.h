#pragma once

#include "engine/scene/Component.h"

namespace pelluna::PinselAdventure {

/// Keeps its object at an offset from a target, on the axes chosen, at once or gliding.
class FollowTarget : public Component {
 public:
  static void Describe(Type<FollowTarget>& type);
  void Start() override;
  void LateUpdate() override;

  void SetTarget(const Weak<SceneObject>& target);
  Vector3 offset() const { return m_offset; }
  void SetOffset(Vector3 value) { m_offset = value; }

 private:
  void Follow();

  Weak<SceneObject> m_target;
  Vector3 m_offset{3.5f, 2, -10};
  bool m_followX = true, m_followY = true, m_followZ = true;
  bool m_lerp = false;
  float m_lerpSpeed = 10;
};

}  // namespace pelluna::PinselAdventure
