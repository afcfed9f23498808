#pragma once

#include <cmath>

#include "minigames/space/model/SpaceRun.h"

namespace pelluna::StarPlunder {

constexpr float kFrame = 1.0f / 60;

/// Plays by looking ahead: on a planet it taps when a jump from where the hero stands would reach the next item.
struct Bot {
  explicit Bot(SpaceRun& run) : run(run) {}

  bool JumpReaches() const {
    const auto& chains = run.items();
    const int next = run.CurrentIndex() + 1;
    const Vector2 centre = SpaceRun::World(*chains[run.CurrentIndex()]->gravity);
    const Vector2 target = SpaceRun::World(*chains[next]->gravity);
    const float reach = chains[next]->gravity->radius() / 50 + SpaceRun::HERO_RADIUS;
    Vector2 out = run.HeroPosition() - centre;
    const float length = std::sqrt(out.x * out.x + out.y * out.y);
    Vector2 p = run.HeroPosition(), v = out * (16 / length);
    const float scaled = kFrame * run.TimeScale();
    for (int step = 0; step < 600 && target.y - p.y <= 10; ++step) {
      v.y -= scaled * 22;
      p = p + v * scaled;
      const Vector2 d = p - target;
      if (d.x * d.x + d.y * d.y < reach * reach * 0.8f) return true;
    }
    return false;
  }

  /// Whether to tap in this frame, to land `hops` times and then miss on purpose.
  bool Taps(int hops) const {
    if (run.HeroFlight() != SpaceRun::Flight::Standing) return false;
    const bool good = JumpReaches();
    return landings < hops ? good : !good;
  }

  /// Plays `hops` landings well, then jumps at a bad moment and watches the hero fall.
  void Play(int hops) {
    CountLandings();
    for (int frame = 0; frame < 60 * 600 && run.InGame(); ++frame) {
      if (Taps(hops)) run.Tap();
      run.Tick(kFrame);
    }
  }

  void CountLandings() {
    run.onLand = [this](int, Vector2) { ++landings; };
  }

  SpaceRun& run;
  int landings = 0;
};

}  // namespace pelluna::StarPlunder
