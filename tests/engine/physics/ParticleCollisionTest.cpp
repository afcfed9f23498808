/*
 * Shoots bursts of fast particles at colliders and checks where they stop, what they report and
 * which obstacles they ignore. A collision is followed on two ways: the system's collided event,
 * with contact and particle, and a component on the same object, which notes the name of what was
 * met. The fixture emits a fixed burst by hand, so the number of meetings can be checked exactly.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {

/// Counts the particles that reach its object, by the name of what they met.
class ParticleLog : public Component {
 public:
  // The class has no handler interface to override; the operation is registered under its name
  // here.
  static void Describe(Type<ParticleLog>& type) {
    type.Operation("OnParticleCollision", &ParticleLog::OnParticleCollision);
  }
  void OnParticleCollision(const Weak<SceneObject>& other) { met.push_back(other ? other->Name() : "none"); }

  std::vector<String> met;
};

PELLUNA_COMPONENT(ParticleLog);

namespace {

class ParticleCollisions : public testing::Test {
 protected:
  /// Sixty particles that leave the origin straight upwards at 40 units a second, far more than any obstacle's
  /// thickness in a frame.
  Weak<ParticleSystem> Jet(const std::string& more = "") {
    // With playOnEnable off, the particles come from Emit alone, sixty of them. The emitting box
    // has no height, so they all start at exactly y = 0.
    const Weak<SceneObject> object = content.Instantiate(
        "{ParticleLog: , ParticleSystem: {playOnEnable: false, shape: Box, boxSize: [0.5, 0, 0.5], speed: 40, "
        "lifetime: 5, worldSpace: true" +
        more + "}}");
    const Weak<ParticleSystem> system = object->GetComponent<ParticleSystem>();
    system->Emit(60);
    return system;
  }

  static float Highest(const ParticleSystem& system) {
    // Without particles the result stays minus infinity, which passes any check for an upper
    // bound.
    float highest = -Math::kInfinity;
    for (const Particle& particle : system.Particles()) highest = std::max(highest, particle.position.y);
    return highest;
  }

  TestContent content;
};

TEST_F(ParticleCollisions, FastParticlesStopAtEveryShapeAndSayWhatTheyMet) {
  const char* const shapes[] = {
      "{name: Board, position: [0, 3, 0], BoxCollider: {size: [4, 0.05, 4]}}",
      "{name: Tilted, position: [0, 3, 0], rotation: [0, 0, 30], BoxCollider: {size: [4, 0.05, 4]}}",
      "{name: Ball, position: [0, 4, 0], SphereCollider: {radius: 1.2}}",
      "{name: Pill, position: [0, 3, 0], rotation: [0, 0, 90], CapsuleCollider: {radius: 0.5, height: 5}}",
  };
  for (const char* shape : shapes) {
    const Weak<SceneObject> obstacle = content.Instantiate(shape);
    // A lifetimeLoss of 1 takes the whole lifetime at the first meeting, so no particle can meet
    // the obstacle twice.
    const Weak<ParticleSystem> system = Jet(", collision: true, lifetimeLoss: 1");
    std::vector<ParticleCollision> meetings;
    system->collided.Add(system, [&](const ParticleCollision& meeting) { meetings.push_back(meeting); });
    // At 40 units a second a particle crosses the 0.05 of the board in 0.00125 seconds, so testing
    // its position once a frame would miss it.
    RunSeconds(0.5f);

    EXPECT_TRUE(system->Particles().empty()) << shape;
    ASSERT_EQ(meetings.size(), 60u) << shape;
    EXPECT_EQ(system->GetComponent<ParticleLog>()->met, std::vector<String>(60, obstacle->Name())) << shape;
    for (const ParticleCollision& meeting : meetings) {
      EXPECT_LT(meeting.contact.point.y, 3.5f) << shape;
      // The normal points from the obstacle back to the particle: -1 under the level board, about
      // -0.87 (the cosine of 30 degrees) under the tilted one.
      EXPECT_LT(meeting.contact.normal.y, -0.4f) << shape;
      // The velocity reported is the one before the collision, while the particle handed along has
      // already lost its life.
      EXPECT_EQ(meeting.velocity.y, 40) << shape;
      EXPECT_LE(meeting.particle.RemainingLifetime(), 0) << shape;
    }
    Destroy(obstacle);
    Destroy(system->Object());
    // These frames run while the captured list of meetings still exists and before the next
    // obstacle goes up in the same place.
    RunFrames();
  }
}

TEST_F(ParticleCollisions, BouncingParticlesStayOnTheirSideAndLoseLifeAtEachMeeting) {
  content.Instantiate("{position: [0, 3, 0], BoxCollider: {size: [4, 0.05, 4]}}");
  const Weak<ParticleSystem> system = Jet(", collision: true, bounce: 1, lifetimeLoss: 0.25");
  int meetings = 0;
  system->collided.Add(system, [&](const ParticleCollision&) { ++meetings; });
  RunSeconds(0.2f);
  // The underside at 2.975 is reached after about 0.074 seconds. The particles then fly downwards,
  // away from the board, so each meets it once.
  EXPECT_EQ(meetings, 60);
  ASSERT_EQ(system->Particles().size(), 60u);
  EXPECT_LT(Highest(*system), 3);
  for (const Particle& particle : system->Particles()) {
    EXPECT_FLOAT_EQ(particle.velocity.y, -40);
  }
  // The loss is a share of the full lifetime: 0.25 of 5 seconds is 1.25, on top of the 0.2 seconds
  // that have passed.
  EXPECT_NEAR(system->Particles().front().RemainingLifetime(), 5 - 0.2f - 1.25f, 0.02f);
  EXPECT_EQ(system->GetComponent<ParticleLog>()->met.size(), 60u);
}

TEST_F(ParticleCollisions, ASystemThatSimulatesInItsOwnSpaceMeetsTheWorldWhereItsObjectIs) {
  content.Instantiate("{name: Wall, position: [3, 0, 0], BoxCollider: {size: [0.05, 4, 4]}}");
  // Its up is the world's right, and it is twice as large, particles twice as fast.
  const Weak<ParticleSystem> system =
      content
          .Instantiate(
              "{rotation: [0, 0, -90], scale: 2, ParticleLog: , ParticleSystem: {playOnEnable: false, shape: Box, "
              "boxSize: [0, 0, 0], speed: 20, lifetime: 5, collision: true, bounce: 0}}")
          ->GetComponent<ParticleSystem>();
  system->Emit(10);
  RunSeconds(0.5f);
  // With no bounce the particles stay at the wall, yet each is logged once: resting there is not
  // another meeting.
  EXPECT_EQ(system->GetComponent<ParticleLog>()->met, std::vector<String>(10, "Wall"));
  for (const Particle& particle : system->Particles()) {
    // Particles are kept in the system's own space, so their place has to be converted first. The
    // wall's near face is at 3 - 0.025 = 2.975.
    EXPECT_NEAR(system->WorldPosition(particle).x, 2.975f, 0.01f);
    EXPECT_NEAR(particle.velocity.Magnitude(), 0, 1e-3f);
  }
}

TEST_F(ParticleCollisions, PassThroughTriggersOtherLayersAndSystemsThatDoNotCollide) {
  content.Instantiate("{name: Trigger, position: [0, 3, 0], BoxCollider: {size: [4, 0.05, 4], trigger: true}}");
  content.Instantiate("{name: Hidden, layer: 11, position: [0, 5, 0], BoxCollider: {size: [4, 0.05, 4]}}");
  content.Instantiate("{name: Lid, position: [0, 7, 0], BoxCollider: {size: [4, 0.05, 4]}}");
  // The mask -2049 is -1 - 2048: every bit set but bit 11, the layer of the hidden board.
  const Weak<ParticleSystem> passing = Jet(", collision: true, collidesWith: -2049");
  const Weak<ParticleSystem> blind = Jet();
  // In 0.3 seconds a free particle climbs 12 units, well past the lid at 7.
  RunSeconds(0.3f);
  EXPECT_EQ(passing->GetComponent<ParticleLog>()->met, std::vector<String>(60, "Lid"));
  EXPECT_LT(Highest(*passing), 7);
  EXPECT_GT(Highest(*blind), 7);
  EXPECT_TRUE(blind->GetComponent<ParticleLog>()->met.empty());
}

TEST_F(ParticleCollisions, AManualSystemMovesOnlyWhenStepped) {
  const Weak<ParticleSystem> system = Jet(", autoSimulate: false");
  RunSeconds(0.5f);
  EXPECT_EQ(Highest(*system), 0);
  system->Simulate(0.25f);
  EXPECT_FLOAT_EQ(Highest(*system), 10);
  EXPECT_FLOAT_EQ(system->Particles().front().RemainingLifetime(), 4.75f);
  // With 4.75 seconds left, a step of 5 outlasts the particles and they are removed.
  system->Simulate(5);
  EXPECT_TRUE(system->Particles().empty());
}

}  // namespace
}  // namespace pelluna
