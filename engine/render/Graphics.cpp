#include "engine/render/Graphics.h"

#include <algorithm>

#include "core/diagnostics/Failure.h"
#include "core/object/Resets.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Environment.h"
#include "engine/render/Lasting.h"
#include "engine/render/Light.h"
#include "engine/render/StepSmoothing.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Time.h"

namespace pelluna {
namespace {

constexpr int kDefaultQuality = 3;
constexpr float kOverlayDepthRange = 10000;
/// Of each frame, for sending the pixels of textures that nothing has drawn yet.
constexpr std::chrono::microseconds kUploadBudget(2000);

int qualityLevel = kDefaultQuality;
Ref<RenderTarget> screen;
Ref<RenderTarget> effectScratch;
/// The frame whose whole picture the screen holds, as DrawFrame left it; -1 while it holds none, or something has
/// drawn on it since.
int wholeFrame = -1;
bool drawingFrame = false;

const Reset kReset(Reset::OnShutdown, [] {
  qualityLevel = kDefaultQuality;
  screen = nullptr;
  effectScratch = nullptr;
  wholeFrame = -1;
});

RenderTarget& OfSize(Ref<RenderTarget>& target, int width, int height) {
  if (!target || target->Width() != width || target->Height() != height) target = New<RenderTarget>(width, height);
  return *target;
}

RenderTarget& ScreenTarget() {
  return OfSize(screen, Math::Clamp(Screen::Width(), 1, Picture::kMaxSide),
                Math::Clamp(Screen::Height(), 1, Picture::kMaxSide));
}

const Ref<Material>& FacingMaterial() {
  static Lasting<Material> material;
  return material.Get([] { return New<Material>("DepthNormals"); });
}

bool Antialiased() { return qualityLevel >= 2 && !gl::Device::Get().IsSoftwareWindow(); }

gl::Lighting LightingOf(const View& view) {
  gl::Lighting lighting{.ambient = Environment::Ambient(), .time = Time::Now()};
  if (const Weak<Light> light = Light::Strongest(view.cullingMask)) {
    lighting.towardsLight = -light->Object()->Forward();
    lighting.light = light->color * light->intensity;
  } else {
    // From above and over the viewer's left shoulder, so that an unlit scene looks well from any side.
    lighting.towardsLight =
        Quaternion::Euler(0, view.rotation.EulerAngles().y, 0) * Vector3(-0.45f, 0.75f, -0.5f).Normalized();
    lighting.light = Light::kSunlight;
  }
  return lighting;
}

/// One unit is one pixel.
View PixelView(const RenderTarget& target) {
  const Vector2 size = target.Size();
  return {.viewProjection = Matrix4::Orthographic(0, size.x, 0, size.y, -kOverlayDepthRange, kOverlayDepthRange),
          .viewport = {{}, size}};
}

void Gather(DrawQueue& queue, void (DrawSource::*collect)(DrawQueue&)) {
  for (DrawSource* source : DrawSource::AllShown()) Guarded("drawing", [&] { (source->*collect)(queue); });
}

/// The camera's view from where it is drawn, which is where it is unless it moves in physics steps and is smoothed.
View DrawnView(const Camera& camera) {
  View view = camera.GetView();
  if (const std::optional<Matrix4> shift = StepSmoothing::DrawnShift(*camera.Object())) {
    view.position = shift->MultiplyPoint(view.position);
    view.rotation = (*shift * Matrix4::Rotate(view.rotation)).Rotation();
    view.viewProjection = camera.Projection() * Matrix4::InverseTrs(view.position, view.rotation, Vector3::One());
  }
  return view;
}

void DrawOverlay() {
  const View view = PixelView(ScreenTarget());
  DrawQueue queue(view);
  Gather(queue, &DrawSource::CollectOverlay);
  gl::Device& device = gl::Device::Get();
  device.Begin(ScreenTarget(), Antialiased(), view, LightingOf(view));
  device.ClearDepthAndStencil();
  queue.Draw();
}

}  // namespace

void Graphics::UseCurrentContext() { gl::Device::UseCurrentContext(); }

void Graphics::ReleaseContext() { gl::Device::ReleaseContext(); }

void Graphics::DrawFrame() {
  gl::Device& device = gl::Device::Get();
  wholeFrame = -1;
  struct Drawing {
    Drawing() { drawingFrame = true; }
    ~Drawing() { drawingFrame = false; }
  } const drawing;
  gl::Device::statistics = {};
  device.UploadAhead(kUploadBudget);
  // What textures it sent ahead were not the draws' own to send.
  gl::Device::statistics.uploads = 0;
  gl::Device::statistics.uploadMilliseconds = 0;
  const std::vector<Weak<Camera>> cameras = Camera::All();
  // Targets come first, because the screen may show them.
  for (const Weak<Camera>& camera : cameras) {
    if (camera->target) camera->Render();
  }
  device.Begin(ScreenTarget(), Antialiased(), PixelView(ScreenTarget()));
  device.ClearColor(Color::Black());
  device.ClearDepthAndStencil();
  // Under a screen that hides everything, as while a place loads, drawing the world would only cost time: with
  // software drawing, most of each frame.
  const std::vector<DrawSource*> shown = DrawSource::AllShown();
  const bool covered =
      std::any_of(shown.begin(), shown.end(), [](DrawSource* source) { return source->CoversScreen(); });
  for (const Weak<Camera>& camera : cameras) {
    if (!camera->target && !covered) camera->Render();
  }
  DrawOverlay();
  wholeFrame = Time::FrameCount();
}

void Graphics::DrawCamera(Camera& camera) {
  StepSmoothing::PrepareDrawing();
  const View view = DrawnView(camera);
  if (view.viewport.IsEmpty()) return;
  DrawQueue queue(view);
  Gather(queue, &DrawSource::Collect);

  gl::Device& device = gl::Device::Get();
  RenderTarget& target = camera.target ? *camera.target : ScreenTarget();
  if (!camera.target && !drawingFrame) wholeFrame = -1;
  if (HasFlag(camera.depthTextureMode, DepthTextureMode::DepthNormals)) {
    // Drawn first: beginning the picture again afterwards would lose its smoothed edges.
    RenderTarget& normals = OfSize(camera.depthNormals, target.Width(), target.Height());
    device.Begin(normals, false, view);
    device.ClearColor(Color(0.5f, 0.5f, 0.5f, 0));
    device.ClearDepthAndStencil();
    queue.DrawFacings(*FacingMaterial());
  } else {
    camera.depthNormals = nullptr;
  }
  device.Begin(target, Antialiased(), view, LightingOf(view));
  if (camera.clear == CameraClear::Sky || camera.clear == CameraClear::Color)
    device.ClearColor(camera.target ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
  if (camera.clear != CameraClear::Nothing) device.ClearDepthAndStencil();
  queue.Draw(camera.clear == CameraClear::Sky ? Environment::Sky().Get() : nullptr);
  for (const Ref<Material>& effect : camera.effects) {
    if (effect)
      device.ApplyEffect(*effect, OfSize(effectScratch, target.Width(), target.Height()), camera.depthNormals.Get());
  }
}

void Graphics::Present() { gl::Device::Get().Present(ScreenTarget()); }

Picture Graphics::CaptureScreen() {
  DrawFrame();
  return gl::Device::Get().Read(ScreenTarget());
}

Ref<RenderTarget> Graphics::CopyScreen() {
  // In a window, which draws every frame, the screen still holds what it shows: drawing all of it again would cost a
  // whole frame more, which in software is most of a frame's time.
  const RenderTarget* held = screen.Get();
  if (wholeFrame < 0 || wholeFrame < Time::FrameCount() - 1 || &ScreenTarget() != held) DrawFrame();
  const auto copy = New<RenderTarget>(ScreenTarget().Width(), ScreenTarget().Height(), false);
  Blit(screen, copy);
  return copy;
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination, const Ref<Material>& material) {
  gl::Device& device = gl::Device::Get();
  device.Begin(*destination, false, PixelView(*destination));
  device.Cover(*(material ? material : Material::DefaultFlat()), source.Get());
}

int Graphics::QualityLevel() { return qualityLevel; }

void Graphics::SetQualityLevel(int level) { qualityLevel = Math::Clamp(level, 0, 5); }

DrawStatistics Graphics::Statistics() { return gl::Device::statistics; }

}  // namespace pelluna
