#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentSearch.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/PinselController.h"
#include "minigames/frame/GameCheck.h"

namespace pelluna::PinselAdventure {

namespace {

/// Metres a second below which Pinsel stands still: it may touch the rock and stand for a moment while still sinking
/// onto it, and land again.
constexpr float kStill = 0.01f;

/// At the start of a try Pinsel is let go above the rock, drops and lands, and a press before it stands there at rest
/// charges no jump. When it lands hangs on the physics, which steps apart from the frames, so a journey waits until
/// Pinsel stands ready, as a player sees it standing on the rock, before pressing.
const GameCheck kReady(
    "Pinsel stands ready to jump",
    [] {
      const auto game = FindInScene<GameController>();
      const auto pinsel = FindInScene<PinselController>();
      if (!game || !pinsel || !game->Run().inputEnabled || !pinsel->rigidbody() || pinsel->rigidbody()->IsKinematic() ||
          pinsel->rigidbody()->Velocity().Magnitude() > kStill)
        return false;
      const PinselStateEnum state = pinsel->state();
      return pinsel->canJump() && (state == PinselStateEnum::Idle || state == PinselStateEnum::IdleWarmUp ||
                                   state == PinselStateEnum::IdleRain);
    },
    []() -> std::string { return {}; });

}  // namespace

}  // namespace pelluna::PinselAdventure
