/*
 * Keeps the list of enabled cameras, builds each camera's matrices from its fields and converts
 * points between world, viewport and screen. The target or the screen gives the pixel rectangle,
 * which gives the aspect, then the widening and at last the projection that drawing and point
 * conversions share. A custom projection replaces only that last step: Aspect and ViewHeightAt
 * still go by the fields.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cstring>

#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"

namespace pelluna {
namespace {

// In the order of enabling, which decides between several main cameras. An entry may outlive its
// camera, so readers test it first.
std::vector<Weak<Camera>> enabledCameras;

}  // namespace

PELLUNA_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("narrowestAspect", &Camera::narrowestAspect);
  type.Field("nearClip", &Camera::nearClip).Field("farClip", &Camera::farClip).Field("depth", &Camera::depth);
  type.Field("clear", &Camera::clear)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask);
  type.Field("viewport", &Camera::viewport).Field("target", &Camera::target).Field("effects", &Camera::effects);
  type.Field("depthTextureMode", &Camera::depthTextureMode);
}

Weak<Camera> Camera::Main() {
  for (const Weak<Camera>& camera : enabledCameras) {
    if (camera && camera->Object()->HasTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Weak<Camera>> Camera::All() {
  std::vector<Weak<Camera>> cameras;
  for (const Weak<Camera>& camera : enabledCameras) {
    if (!camera) continue;
    // Goes in before the first camera of strictly greater depth, so equals keep the order of
    // enabling: depths 0, 1, 0 come out as first, third, second.
    cameras.insert(std::find_if(cameras.begin(), cameras.end(),
                                [&](const Weak<Camera>& other) { return other->depth > camera->depth; }),
                   camera);
  }
  return cameras;
}

Rect Camera::PixelRect() const {
  const Vector2 size = target ? target->Size() : Screen::Size();
  // Cut to the picture before scaling: on a width of 800, a viewport from -0.5 to 0.5 gives pixels
  // 0 to 400.
  const Rect shown = viewport.Intersection({0, 0, 1, 1});
  return {Vector2::Scale(shown.Min(), size), Vector2::Scale(shown.Size(), size)};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // An empty picture counts as square, which keeps a division by zero out of Widening and
  // Projection.
  return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

// A narrowest aspect of 1.5 on a picture of aspect 0.75 gives 2. Wider pictures, and a narrowest
// aspect of 0, give 1.
float Camera::Widening() const { return std::max(narrowestAspect / Aspect(), 1.0f); }

float Camera::ShownFieldOfView() const {
  const float angle = Math::Clamp(fieldOfView, 0.01f, 179);
  const float widening = Widening();
  if (widening == 1) return angle;
  // The height of the view grows with the tangent of half the angle, not with the angle: 60
  // degrees widened by 2 become about 98, not 120. The limit stays short of 180, where the tangent
  // has no bound.
  return std::min(2 * std::atan(std::tan(angle * Math::kDegToRad / 2) * widening) / Math::kDegToRad, 179.0f);
}

float Camera::ViewHeightAt(float distance) const {
  if (orthographic) return 2 * orthographicSize * Widening();
  return 2 * distance * std::tan(ShownFieldOfView() * Math::kDegToRad / 2);
}

Matrix4 Camera::Projection() const {
  if (customProjection) return *customProjection;
  if (!orthographic) return Matrix4::Perspective(ShownFieldOfView(), Aspect(), std::max(nearClip, 0.001f), farClip);
  const float halfHeight = orthographicSize * Widening();
  const float halfWidth = halfHeight * Aspect();
  return Matrix4::Orthographic(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

// The result refers to the cached member, so a later call under another projection overwrites it.
const Matrix4& Camera::InverseProjection() const {
  // Compared bit for bit, so that the answer is exactly that of inverting afresh.
  const Matrix4 projection = Projection();
  if (std::memcmp(&projection, &invertedProjection, sizeof(Matrix4)) != 0) {
    projectionInverse = projection.Inverse();
    invertedProjection = projection;
  }
  return projectionInverse;
}

Matrix4 Camera::WorldToView() const {
  return Matrix4::InverseTrs(Object()->Position(), Object()->Rotation(), Vector3::One());
}

View Camera::GetView() const {
  return {.camera = this,
          .position = Object()->Position(),
          .rotation = Object()->Rotation(),
          .viewProjection = Projection() * WorldToView(),
          .orthographic = orthographic,
          .viewport = PixelRect(),
          .cullingMask = cullingMask};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = WorldToView().MultiplyPoint(world);
  // Projected x and y run from -1 to 1 and are brought to 0 to 1, while z stays the distance in
  // the camera's space.
  return Vector3((Projection().ProjectPoint(seen).XY() + Vector2::One()) / 2, seen.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  // Two points of the line of sight, in the camera's space, where precision is best.
  const Matrix4& unproject = InverseProjection();
  const Vector2 clip = point.XY() * 2 - Vector2::One();
  const Vector3 near = unproject.ProjectPoint(Vector3(clip, -1));
  const Vector3 way = unproject.ProjectPoint(Vector3(clip, 0)) - near;
  // Walks along the line of sight until its depth is the one asked for. A line that gains no depth
  // would divide by zero, so its near point stands in.
  const Vector3 seen = way.z == 0 ? near : near + way * ((point.z - near.z) / way.z);
  return Object()->Position() + Object()->Rotation() * seen;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = PixelRect();
  if (pixels.IsEmpty()) return {0, 0, point.z};
  return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const { return Vector3(PixelRect().PointAt(point.XY()), point.z); }

Ray Camera::ViewportPointToRay(Vector2 point) const {
  const Vector3 origin = ViewportToWorldPoint(Vector3(point, nearClip));
  // The second point lies 100 units deeper on the same line of sight, which serves both
  // perspective and orthographic views.
  return {origin, ViewportToWorldPoint(Vector3(point, nearClip + 100)) - origin};
}

void Camera::Render() {
  drawnFrame = Time::FrameCount();
  ++draws;
  Graphics::DrawCamera(*this);
}

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() {
  // Entries whose camera is gone are swept out along with this one.
  std::erase_if(enabledCameras, [this](const Weak<Camera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace pelluna
