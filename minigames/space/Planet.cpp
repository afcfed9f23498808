#include "minigames/space/Planet.h"

#include <cmath>

#include "minigames/space/Space.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(Planet);

namespace {
constexpr float kDegrees = 57.295776f;
}  // namespace

void Planet::Describe(Type<Planet>& type) {}

void Planet::Init(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects_,
                  const Weak<SoundSheduler>& soundSheduler_, const Tuning* constants_) {
  Item::Init(setting, effects_, soundSheduler_, constants_);
  // The picture is a unit across: the planet is scaled to its diameter, and its circle with it.
  const float size = planet_setting().radius() * 2 / SpaceRun::kScale;
  Object()->SetLocalScale({size, size, 1});
  if (!sprites.empty()) Show(setting->movie_id());
  Turn();
}

const PlanetSettings& Planet::planet_setting() const { return static_cast<const PlanetSettings&>(*_setting); }

float Planet::speed() const {
  return space ? space->Run().PlanetSpeed(index()) : std::abs(planet_setting().speed_rotation());
}

void Planet::Turn() {
  if (space && _setting) Object()->SetLocalRotation(Quaternion::Euler(0, 0, space->Run().PlanetAngle(index())));
}

void Planet::LateUpdate() { Turn(); }

void Planet::land(const Weak<HeroMan>&, Vector2 at) {
  const Vector3 centre = Object()->Position();
  // Upright on the surface where he came down.
  Effect("LandingCloud1", at, std::atan2(at.y - centre.y, at.x - centre.x) * kDegrees + 90);
}

bool Planet::launch(const Weak<HeroMan>&) {
  // The cloud turns with the hero, who leaves along the line from the planet's middle.
  if (!space) return true;
  const SpaceRun& run = space->Run();
  const Vector2 v = run.HeroVelocity();
  Effect("JumpCloud1", run.HeroPosition(), std::atan2(v.y, v.x) * kDegrees - 90);
  return true;
}

}  // namespace pelluna::StarPlunder
