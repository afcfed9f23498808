#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "world/characters/vehicles/MobileObject.h"
#include "world/characters/vehicles/VehicleWheelRotator.h"

namespace pelluna {
namespace {

using State = MobileObjectState;

// A car with no rider: its parts, sounds and wheels follow how its agent moves.
class VehicleDrivingTest : public testing::Test {
 protected:
  void SetUp() override {
    content.Instantiate("{NavSurface: , /Floor: {position: [0, -0.5, 0], BoxCollider: [80, 1, 80]}}");
    car = content.Instantiate(R"({
      NavAgent: {acceleration: 25, angularSpeed: 360},
      MobileObject: {slowSpeed: 4, wheels: [Front]},
      BasicCarHandler: {idleActiveList: [Lights, null], movingSlowActiveList: Crawl, movingFastActiveList: Puffs,
                        carStart: Starter, idleSFX: Engine},
      /Front: {VehicleWheelRotator: {rotationTarget: ./Rim, maxRotationAngle: 30}, /Rim: },
      /Lights: , /Crawl: , /Puffs: ,
      /Starter: {AudioSource: {clip: {notes: C3, instrument: bass, volume: 0.4}}},
      /Engine: {AudioSource: {loop: true, clip: {notes: C2 D2, instrument: bass, loop: true, volume: 0.2}}}})");
    vehicle = car->GetComponent<MobileObject>();
    wheel = car->FindDescendant("Front")->GetComponent<VehicleWheelRotator>();
    starter = car->FindDescendant("Starter")->GetComponent<AudioSource>();
    engine = car->FindDescendant("Engine")->GetComponent<AudioSource>();
    RunFrames(2);
  }

  bool Shows(const char* part) const { return car->FindDescendant(part)->IsActiveSelf(); }
  float Steering() const { return wheel->Object()->LocalRotation().EulerAngles().y; }

  TestContent content;
  Weak<SceneObject> car;
  Weak<MobileObject> vehicle;
  Weak<VehicleWheelRotator> wheel;
  Weak<AudioSource> starter;
  Weak<AudioSource> engine;
};

TEST_F(VehicleDrivingTest, StartsItsEngineOnceARiderGetsInAndNotAfterEachStop) {
  EXPECT_EQ(vehicle->State(), State::Stopped);
  EXPECT_FALSE(Shows("Lights") || Shows("Crawl") || Shows("Puffs"));
  vehicle->SetObjectState(State::Idle);
  EXPECT_TRUE(starter->IsPlaying());
  EXPECT_TRUE(Shows("Lights"));
  RunSeconds(2.2f);
  EXPECT_TRUE(engine->IsPlaying());

  vehicle->Move({20, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return vehicle->State() == State::MovingFast; }, 3));
  EXPECT_TRUE(Shows("Puffs"));
  EXPECT_FALSE(Shows("Lights") || Shows("Crawl"));
  // The note rises with the squared speed over the agent's speed, at most twice the pitch.
  EXPECT_GT(engine->Pitch(), 1.5f);
  EXPECT_LE(engine->Pitch(), 2);

  starter->Stop();
  ASSERT_TRUE(RunUntil([&] { return vehicle->State() == State::Idle; }, 10));
  EXPECT_TRUE(Shows("Lights"));
  EXPECT_FALSE(Shows("Puffs"));
  EXPECT_FLOAT_EQ(engine->Pitch(), 1);
  EXPECT_FALSE(starter->IsPlaying());

  vehicle->SetObjectState(State::Stopped);
  EXPECT_FALSE(engine->IsPlaying());
}

// Slow is told from fast by the squared speed against the slow speed itself: 2 units a second (4 squared) is slow.
TEST_F(VehicleDrivingTest, ASquaredSpeedAboveTheSlowSpeedIsFast) {
  vehicle->SetObjectState(State::Idle);
  for (const auto& [speed, expected] : {std::pair(1.9f, State::MovingSlow), {2.2f, State::MovingFast}}) {
    vehicle->Move({-20, 0, 0});
    car->GetComponent<NavAgent>()->speed = speed;
    RunSeconds(1.5f);
    EXPECT_EQ(vehicle->State(), expected) << speed;
    vehicle->TeleportImmediately({0, 0, 0}, Quaternion::Identity());
    ASSERT_TRUE(RunUntil([&] { return vehicle->State() == State::Idle; }, 5));
  }
}

TEST_F(VehicleDrivingTest, AWheelSteersWithinItsRangeAndLeavesALittlePlayStraight) {
  for (const auto& [input, degrees] : {std::pair(0.04f, 0.0f), {-0.5f, -15.0f}, {-3.0f, -30.0f}, {0.5f, 15.0f}}) {
    wheel->SetRotation(input);
    RunFrames(2);
    EXPECT_NEAR(Math::DeltaAngle(0, Steering()), degrees, 0.01f) << input;
  }
}

// A turn through the line where headings wrap from 180 to -180 steers the wheels by the short way round, in every
// frame of it.
TEST_F(VehicleDrivingTest, TheWheelsSteerTheWayTheCarTurns) {
  vehicle->SetObjectState(State::Idle);
  vehicle->TeleportImmediately({0, 0, 0}, Quaternion::Euler(0, 100, 0));
  // From a heading of 100 degrees to -100: a right turn of 160.
  vehicle->Move({-9.85f, 0, -1.74f});
  float least = 0;
  float most = 0;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    least = std::min(least, Math::DeltaAngle(0, Steering()));
    most = std::max(most, Math::DeltaAngle(0, Steering()));
  }
  EXPECT_GT(most, 1);
  EXPECT_LE(most, 30.01f);
  EXPECT_GT(least, -0.01f);
}

}  // namespace
}  // namespace pelluna
