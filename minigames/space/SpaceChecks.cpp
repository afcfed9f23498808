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

}  // namespace

}  // namespace pelluna::StarPlunder
