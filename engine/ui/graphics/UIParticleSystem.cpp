/*
 * Turns the live particles of the ParticleSystem on the same object into one textured quad each.
 * Enabling takes the system over, so that it no longer draws or simulates by itself. From then on
 * one of the two update hooks, chosen by `fixedTime`, steps it and invalidates the mesh, and Build
 * reads the particles afresh.
 */
#include "engine/ui/graphics/UIParticleSystem.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(UIParticleSystem);

void UIParticleSystem::Describe(Type<UIParticleSystem>& type) { type.Field("fixedTime", &UIParticleSystem::fixedTime); }

void UIParticleSystem::OnEnable() {
  Graphic::OnEnable();
  SetUp();
}

void UIParticleSystem::Update() {
  if (!fixedTime) Step();
}

void UIParticleSystem::LateUpdate() {
  if (fixedTime) Step();
}

void UIParticleSystem::SetUp() {
  system = GetComponent<ParticleSystem>();
  // The component turns itself off without a system. Step and Build still test the weak reference,
  // as the system may go away later.
  if (!system) {
    SetEnabled(false);
    return;
  }
  // The limit is only ever lowered: 500 stays 500, and 20000 becomes 14000.
  system->maxParticles = std::min(system->maxParticles, kMaxParticles);
  system->drawn = false;
  system->autoSimulate = false;
}

void UIParticleSystem::Step() {
  if (!system) return;
  system->Simulate(Time::UnscaledDelta());
  InvalidateMesh();
}

void UIParticleSystem::Build(UiMesh& mesh, const Rect&) const {
  if (!system) return;
  const Ref<Texture> texture = system->ParticleTexture();
  const Rect whole = system->sprite ? system->sprite->Uv() : Rect(0, 0, 1, 1);
  // At least one column and one row, so that a sheet of 0 does not divide by zero.
  const int columns = Math::Clamp(system->sheetColumns, 1, 256), rows = Math::Clamp(system->sheetRows, 1, 256);
  const int frames = columns * rows;
  const Vector2 frameSize{whole.width / static_cast<float>(columns), whole.height / static_cast<float>(rows)};
  static constexpr Vector2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

  for (const Particle& particle : system->Particles()) {
    // The mesh is in the object's own space, so positions in the world are brought into it.
    const Vector3 place = system->worldSpace ? Object()->InverseTransformPoint(particle.position) : particle.position;
    const float half = system->CurrentSize(particle) / 2;
    // Clockwise by the particle's rotation.
    const float turn = -particle.rotation * Math::kDegToRad;
    const float cosine = std::cos(turn), sine = std::sin(turn);
    const Color color = system->CurrentColor(particle) * GetColor();

    Rect uv = whole;
    if (frames > 1) {
      // The share of life gone by, times the cycles, wrapped to one run: 3/4 of a life at 2 cycles
      // is 1.5, which wraps to 0.5 and so picks frame 8 of 16.
      const float progress =
          Math::Clamp01(Math::Repeat((1 - particle.RemainingLifetime() / particle.lifetime) * system->sheetCycles, 1));
      // The remainder sends a progress of exactly 1 to frame 0 instead of past the sheet.
      const int frame = Math::FloorToInt(progress * static_cast<float>(frames)) % frames;
      uv = {{whole.x + frameSize.x * static_cast<float>(frame % columns),
             whole.y + frameSize.y * static_cast<float>(frame / columns)},
            frameSize};
    }
    UiQuad& quad = mesh.quads.emplace_back();
    // The edge stays 0, so the texture is drawn as a picture and not as a distance field.
    quad.paint = {texture.Get()};
    for (int i = 0; i < 4; ++i) {
      const Vector2 corner = kCorners[i] * half;
      const Vector2 turned{corner.x * cosine - corner.y * sine, corner.x * sine + corner.y * cosine};
      quad.corners[i] = {Vector2(place.x, place.y) + turned, uv.PointAt((kCorners[i] + Vector2::One()) / 2), color};
    }
  }
}

}  // namespace pelluna
