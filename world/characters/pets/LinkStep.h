#pragma once

#include "engine/navigation/NavAgent.h"

namespace pelluna {

/// Where the agent's object stands once it has crossed the link that it is on.
inline Vector3 LinkEndOf(const NavAgent& agent) { return agent.CurrentLink().end + Vector3::Up() * agent.baseOffset; }

/// Walks a character one frame further across a link, looking where it goes.
inline void StepAlongLink(SceneObject& walker, Vector3 end, float speed) {
  const float step = speed * Time::Delta();
  const Vector3 position = Vector3::MoveTowards(walker.Position(), end, step);
  walker.SetPosition(position);
  if (position != end) walker.LookAt(end);
}

}  // namespace pelluna
