#include <fmt/core.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "minigames/frame/GameCheck.h"
#include "minigames/rocket/GameMain.h"
#include "minigames/rocket/Pieces.h"

namespace pelluna::Zoomjet {

namespace {

/// The steering keeps the rocket between the board's edges, which the camera's view gives every frame, while the
/// platforms were laid out between them at the start. However the screen has turned since, each platform lies within
/// the rocket's reach and both edges of that reach lie on the screen.
const GameCheck kReach(
    "the rocket reaches every platform",
    [] {
      const auto game = FindInScene<GameMain>();
      return game && game->Rocket() && !game->Platforms().empty();
    },
    []() -> std::string {
      const auto game = FindInScene<GameMain>();
      if (!game || !game->Rocket()) return "the game has gone";
      const float left = -game->GetPlatformSpacingWidth(), right = game->GetGameBoardWidth() + left;
      constexpr float kSlack = 1e-3f;
      for (const Weak<ZoomyPlatform>& platform : game->Platforms()) {
        // Those that move sideways swing about the place that they were laid out at.
        if (!platform || (platform->isMoving && platform->isHorizontal)) continue;
        const float x = platform->GetLocalPosition().x;
        if (x < left - kSlack || x > right + kSlack)
          return fmt::format("a platform at x {:.2f} lies outside the rocket's reach, {:.2f} to {:.2f}", x, left,
                             right);
      }
      const Weak<Camera> camera = Camera::Main();
      if (!camera) return "there is no camera";
      const Weak<SceneObject> rocket = game->Rocket()->Object();
      const Weak<SceneObject> level = rocket->Parent();
      for (const float edge : {left, right}) {
        const Vector3 local{edge, rocket->LocalPosition().y, rocket->LocalPosition().z};
        const float x = camera->WorldToScreenPoint(level ? level->TransformPoint(local) : local).x;
        if (x < 0 || x > static_cast<float>(Screen::Width()))
          return fmt::format("the edge of the rocket's reach at x {:.2f} is off the screen, at pixel {:.0f}", edge, x);
      }
      return {};
    });

/// A rocket steered to a side stops at that edge of its reach and stays there while the player holds it, whatever
/// it meets on its way up or down. Ready once it lies at either edge; a game that has ended meanwhile is the fault.
const GameCheck kAtEdge(
    "the rocket is held at an edge of its reach",
    [] {
      const auto game = FindInScene<GameMain>();
      if (!game || !game->Rocket() || !game->isGameStarted()) return true;
      const float left = -game->GetPlatformSpacingWidth(), right = game->GetGameBoardWidth() + left;
      const float x = game->Rocket()->Object()->LocalPosition().x;
      constexpr float kSlack = 1e-3f;
      return x <= left + kSlack || x >= right - kSlack;
    },
    []() -> std::string {
      const auto game = FindInScene<GameMain>();
      if (!game || !game->Rocket() || !game->isGameStarted())
        return "the game ended before the rocket reached the edge";
      return {};
    });

}  // namespace

}  // namespace pelluna::Zoomjet
