/*
 * Runs particle systems for set times and checks how many particles are alive, where they are and
 * when a system reports its end.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "tests/engine/render/Stage.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

using Particles = Stage;

TEST_F(Particles, ABurstPlaysUntilItsLastParticleIsGoneAndThenSaysSo) {
  const auto system = content
                          .Instantiate(
                              "ParticleSystem: {loop: false, duration: 0.1, rate: 0, burst: 30, maxParticles: 20, "
                              "lifetime: 0.5..1, stopAction: Deactivate}")
                          ->GetComponent<ParticleSystem>();
  int stops = 0;
  system->stopped.Add(system, [&] { ++stops; });
  // The burst of 30 is capped at 20. After 0.4 s the emission time of 0.1 s is over, yet no
  // particle has reached the shortest life of 0.5 s; at 1.1 s even the longest, 1 s, is past.
  RunSeconds(0.4f);
  EXPECT_EQ(system->Particles().size(), 20u);
  EXPECT_TRUE(system->IsPlaying() && !system->IsEmitting());
  RunSeconds(0.7f);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(system->IsPlaying() || system->Object()->IsActive());

  system->Object()->SetActive(true);
  RunFrames();
  EXPECT_EQ(system->Particles().size(), 20u);
}

TEST_F(Particles, EmitsByTimeAndDistanceAndLeavesWorldParticlesBehind) {
  const auto root = content.Instantiate(R"(
ParticleSystem: {playOnEnable: false, rate: 20, lifetime: 9}
/Trail: {ParticleSystem: {playOnEnable: false, rate: 0, rateOverDistance: 2, lifetime: 9, speed: 0, radius: 0, size: 0, worldSpace: true}})");
  const auto steady = root->GetComponent<ParticleSystem>(), trail = root->Child(0)->GetComponent<ParticleSystem>();
  const uint64_t chance = Random::Shared().Save();
  // The trail gets no Play of its own, so this call has to reach the child as well, and so does
  // Stop below.
  steady->Play();
  // 20 a second for 1.02 s makes 20.4, so 20 whole particles.
  RunSeconds(1.02f);
  EXPECT_EQ(steady->Particles().size(), 20u);
  root->SetPosition({5, 0, 0});
  RunFrames();
  steady->Stop();
  root->SetPosition({50, 0, 0});
  RunFrames();
  // 5 units at 2 per unit make 10 particles, at x 0.5, 1 and so on up to 5; the move to 50 adds
  // none, as it comes after Stop.
  EXPECT_EQ(trail->Particles().size(), 10u);
  EXPECT_EQ(trail->WorldBounds(), Bounds::FromMinMax({0.5f, 0, 0}, {5, 0, 0}));
  EXPECT_GT(steady->WorldBounds().Min().x, 49);
  EXPECT_EQ(Random::Shared().Save(), chance);
}

}  // namespace
}  // namespace pelluna
