#include <fmt/core.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "minigames/frame/GameCheck.h"
#include "minigames/space/Space.h"

namespace pelluna::StarPlunder {

namespace {

/// Where a jump would take the hero now and a frame later, while he stands on a planet.
struct Aims {
  SpaceRun::Aim now, later;
  int next = 0;
};

std::optional<Aims> AimsOfJump() {
  const Weak<Space> space = FindInScene<Space>();
  if (!space) return std::nullopt;
  const SpaceRun& run = space->Run();
  const std::optional<SpaceRun::Aim> now = run.AimOfJump(), later = run.AimOfJump(1.0f / 60);
  if (!now || !later) return std::nullopt;
  return Aims{*now, *later, run.CurrentIndex() + 1};
}

/// A journey jumps at the moments that these wait for, rather than after fixed times, so that how the frames fall
/// changes neither the planets that the hero reaches nor the bottles that he takes on the way.
const GameCheck kAimsAtTheNext(
    "the hero aims at the next planet",
    [] {
      const std::optional<Aims> aims = AimsOfJump();
      // The best moment: a jump now lands on the next item and takes every bottle on the way, and one a frame later
      // would keep less inside them, or land elsewhere.
      return aims && aims->now.landsOn == aims->next && aims->now.bottleMargin > 0 &&
             (aims->later.landsOn != aims->next || aims->later.bottleMargin <= aims->now.bottleMargin);
    },
    [] { return std::string(); });

const GameCheck kMissesEverything(
    "the hero aims at nothing",
    [] {
      const std::optional<Aims> aims = AimsOfJump();
      return aims && !aims->now.landsOn;
    },
    [] { return std::string(); });

/// The hero on his planet, with the camera come to rest where it frames the next stretch.
struct Standing {
  Vector2 centre;
  /// From the planet's middle to the top of the hero's head, wherever round it he stands.
  float reach = 0;
};

std::optional<Standing> HeroStanding() {
  const Weak<Space> space = FindInScene<Space>();
  const Weak<Camera> camera = Camera::Main();
  if (!space || !camera) return std::nullopt;
  const SpaceRun& run = space->Run();
  const auto& chains = run.items();
  const int at = run.CurrentIndex();
  if (!run.InGame() || run.IsFly() || at + 1 >= static_cast<int>(chains.size())) return std::nullopt;
  if (chains[at]->gravity->type() != Settings::PLANET) return std::nullopt;
  const Rect rect = chains[at + 1]->camera;
  const Vector3 goal = space->Framed(rect);
  if ((camera->Object()->Position() - goal).SqrMagnitude() > 0.05f * 0.05f) return std::nullopt;
  const Vector2 centre = SpaceRun::World(*chains[at]->gravity);
  // The hero's picture is a unit high and stands on his position's middle.
  return Standing{centre, (run.HeroPosition() - centre).Magnitude() + 0.5f};
}

/// As the planet turns, the hero walks all round it: the whole of that walk lies on the screen, whatever its shape.
const GameCheck kHeroInView(
    "the hero's walk round his planet is on the screen", [] { return HeroStanding().has_value(); },
    []() -> std::string {
      const std::optional<Standing> standing = HeroStanding();
      const Weak<Camera> camera = Camera::Main();
      if (!standing || !camera) return "the hero no longer stands on a planet";
      const Vector2 c = standing->centre;
      const float r = standing->reach;
      for (const Vector2 edge : {Vector2{c.x - r, c.y}, Vector2{c.x + r, c.y}, Vector2{c.x, c.y + r}}) {
        const Vector3 point = camera->WorldToScreenPoint({edge.x, edge.y, 0});
        if (point.x < 0 || point.x > static_cast<float>(Screen::Width()) || point.y < 0 ||
            point.y > static_cast<float>(Screen::Height()))
          return fmt::format(
              "the walk round the planet at ({:.1f}, {:.1f}) reaches off the screen, to pixel ({:.0f}, {:.0f})", c.x,
              c.y, point.x, point.y);
      }
      return {};
    });

}  // namespace

}  // namespace pelluna::StarPlunder
