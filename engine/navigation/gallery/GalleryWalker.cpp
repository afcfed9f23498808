/*
 * Sends the agent to the goal on Walk, then reports its progress every frame until no distance
 * remains. `walking` joins the two: Walk sets it, and Update clears it on arrival.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/scene/BoundEvent.h"

namespace pelluna {

/// Connects the agent of the navigation gallery to its buttons, and tells what has happened on its way.
class GalleryWalker : public Component {
 public:
  static void Describe(Type<GalleryWalker>& type) {
    using Self = GalleryWalker;
    type.Field("goal", &Self::goal).Field("onSay", &Self::onSay).Field("onDetour", &Self::onDetour);
    type.Operation("Walk", &Self::Walk);
  }

  void Update() override {
    if (!walking) return;
    const Weak<NavAgent> agent = GetComponent<NavAgent>();
    // Raised in every frame spent that far off along z, not once a detour: at z 4 with the goal at
    // 2, the gap of 2 exceeds 1.5.
    if (std::abs(Object()->Position().z - goal->Position().z) > kDetour) onDetour.Raise();
    walking = agent->RemainingDistance() != 0;
    // Comes after `walking` is updated, so the last message is the one for a finished walk.
    onSay.Raise(Status(*agent));
  }

 private:
  static constexpr float kDetour = 1.5f;

  // If no path can be set, `walking` stays false and Update reports nothing.
  void Walk() { walking = GetComponent<NavAgent>()->SetDestination(goal->Position()); }

  String Status(const NavAgent& agent) const {
    if (agent.IsOnLink()) return "Crossing";
    const bool complete = agent.GetPathStatus() == PathStatus::Complete;
    if (walking) return complete ? "On my way" : "Going as far as I can";
    return fmt::format("{}, {} to go", complete ? "Arrived" : "No way across", agent.RemainingDistance());
  }

  Weak<SceneObject> goal;
  BoundEvent<String> onSay;
  BoundEvent<> onDetour;
  bool walking = false;
};

PELLUNA_COMPONENT(GalleryWalker);

}  // namespace pelluna
