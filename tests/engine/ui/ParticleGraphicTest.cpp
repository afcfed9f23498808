/*
 * Runs a particle system through a canvas graphic and checks both the quads it yields and the
 * pixels they leave on screen. One particle is followed from emission to death, and a graphic with
 * no system beside it is checked too.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/graphics/UIParticleSystem.h"
#include "tests/engine/ui/UiTest.h"

namespace pelluna {
namespace {

using ParticleGraphic = UiTest;

TEST_F(ParticleGraphic, DrawsTheSystemsParticlesInTheCanvasAndStepsItInUnscaledTime) {
  Show(R"(
/Sparks:
  rect: {size: 400}
  ParticleSystem:
    {playOnEnable: false, rate: 0, speed: 0, size: 40, lifetime: 2, shape: Box, boxSize: [0, 0, 0], color: ff0000,
     alphaOverLife: [], sheetColumns: 2, maxParticles: 20000}
  UIParticleSystem: )");
  const auto system = Get<ParticleSystem>("Sparks");
  const auto graphic = Get<UIParticleSystem>("Sparks");
  EXPECT_FALSE(system->drawn || system->autoSimulate);
  EXPECT_EQ(system->maxParticles, UIParticleSystem::kMaxParticles);

  // With scaled time stopped, the particle can age below only by unscaled time.
  Time::SetScale(0);
  system->Emit(1);
  RunFrames();
  std::span<const UiQuad> quads = graphic->Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].corners[0].position, Vector2(-20, -20));
  EXPECT_EQ(quads[0].corners[2].position, Vector2(20, 20));
  EXPECT_EQ(quads[0].corners[2].uv, Vector2(0.5f, 1));
  const Picture screen = Graphics::CaptureScreen();
  // The soft dot's left half, as the first of two frames, brightest at its right edge.
  EXPECT_GT(screen.At(657, 360).r, 150);
  // The quad spans x 620 to 660 about the centre at 640, so 657 lies just inside its right edge
  // and 680 outside.
  EXPECT_EQ(screen.At(657, 360).g, 0);
  EXPECT_LT(screen.At(680, 360).r, 20);

  // Past half its life it shows the sheet's second frame; turned a quarter clockwise.
  RunSeconds(1.1f);
  const_cast<Particle&>(system->Particles().front()).rotation = 90;
  RunFrames();
  quads = graphic->Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].corners[0].uv, Vector2(0.5f, 0));
  // A quarter turn clockwise takes (x, y) to (y, -x), so the corner at (-20, -20) lands on (-20,
  // 20).
  EXPECT_NEAR(quads[0].corners[0].position.x, -20, 1e-4f);
  EXPECT_NEAR(quads[0].corners[0].position.y, 20, 1e-4f);
  // 1.1 and 1 seconds together outlast the lifetime of 2.
  RunSeconds(1);
  EXPECT_TRUE(graphic->Quads().empty());
  Time::SetScale(1);
}

TEST_F(ParticleGraphic, SwitchesItselfOffWithoutASystem) {
  Show("/Nothing: {rect: {size: 10}, UIParticleSystem: }");
  EXPECT_FALSE(Get<UIParticleSystem>("Nothing")->IsEnabled());
}

}  // namespace
}  // namespace pelluna
