#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/math/Polygon.h"
#include "core/text/Text.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSight.h"
#include "engine/render/DrawSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/cameras/CameraBlender.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/UiAtlas.h"
#include "engine/ui/pointer/PointerHit.h"
#include "engine/ui/pointer/Pointers.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyError.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/StepWords.h"
#include "tools/driver/Target.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {
namespace {

/// Empty once the main camera has come to rest on the virtual camera of that name.
std::string UnlessShowing(std::string_view name) {
  const auto blender = Camera::Main()->GetComponent<CameraBlender>();
  const auto live = blender->ActiveCamera();
  if (!live || blender->IsBlending()) return "the camera is on its way";
  return live->Object()->Name().View().starts_with(name) ? "" : fmt::format("it is {}", live->Object()->Path());
}

const JourneyStep kCamera("camera", "is NAME | spans DEGREES", [](Driver& driver, StepWords& words) {
  if (words.Accept("is")) {
    const std::string name = words.Text();
    driver.WaitOut([&] { return UnlessShowing(name); });
    return;
  }
  words.Expect("spans");
  const float wanted = words.Number();
  driver.WaitOut([&]() -> std::string {
    const float angle = Camera::Main()->fieldOfView;
    return std::abs(angle - wanted) < 0.5f ? "" : fmt::format("it spans {:.1f}", angle);
  });
});

/// A convex outline on the screen, in pixels, counter-clockwise.
using Outline = std::vector<Vector2>;

double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return double(a.x - o.x) * double(b.y - o.y) - double(a.y - o.y) * double(b.x - o.x);
}

Outline Hull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  Outline hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

Outline OutlineOf(const Rect& area) {
  return {area.Min(), {area.Max().x, area.Min().y}, area.Max(), {area.Min().x, area.Max().y}};
}

bool Encloses(const Outline& outline, Vector2 p) {
  if (outline.size() < 3) return false;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (Cross(outline[i], outline[(i + 1) % outline.size()], p) < 0) return false;
  }
  return true;
}

/// What the screen shows of an outline.
Outline OnScreen(const Outline& outline) { return CutToRect(outline, Rect({}, Screen::Size())); }

double AreaOf(const Outline& outline) {
  double twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross({}, outline[i], outline[(i + 1) % outline.size()]);
  return std::abs(twice) / 2;
}

/// A drawn part of a thing in the world, in world space: the vertices of a mesh as it is placed or bent now, or the
/// corners of the box of a part that has no fixed shape, such as a cloud of particles or a bent line; and its
/// triangles, three indices each.
struct Part {
  std::vector<Vector3> points;
  std::vector<uint32_t> triangles;
  /// Around the points, and around each run of kRun triangles, which lie near one another in most meshes.
  Bounds box;
  std::vector<Bounds> runs;
  /// What draws it.
  Weak<Renderer> renderer;
};

constexpr size_t kRun = 32;

Part WithBox(Part part) {
  for (size_t i = 0; i < part.points.size(); ++i) {
    if (i == 0) part.box = Bounds(part.points[0], {});
    part.box.Encapsulate(part.points[i]);
  }
  for (size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
    const Vector3 corner = part.points[part.triangles[i]];
    if (i % (3 * kRun) == 0) part.runs.emplace_back(corner, Vector3::Zero());
    for (size_t k = 0; k < 3; ++k) part.runs.back().Encapsulate(part.points[part.triangles[i + k]]);
  }
  return part;
}

/// The two triangles of each face of a box whose corners are numbered by their bits: 1 for the far x, 2 for y, 4 for z.
constexpr uint32_t kBoxTriangles[] = {0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                      2, 3, 7, 2, 7, 6, 0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6};

std::vector<Vector3> CornersOf(const Bounds& box, const Matrix4* place = nullptr) {
  std::vector<Vector3> corners;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point{(corner & 1 ? box.Max() : box.Min()).x, (corner & 2 ? box.Max() : box.Min()).y,
                        (corner & 4 ? box.Max() : box.Min()).z};
    corners.push_back(place ? place->MultiplyPoint(point) : point);
  }
  return corners;
}

/// What a renderer draws.
Part PartOf(const Renderer& renderer) {
  const Matrix4 place = renderer.Object()->WorldMatrix();
  const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
  if (meshRenderer && meshRenderer->GetMesh() && !meshRenderer->GetMesh()->Data().positions.empty()) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(meshRenderer);
    const MeshData bent = skinned ? skinned->Bake() : MeshData();
    const MeshData& data = skinned ? bent : meshRenderer->GetMesh()->Data();
    Part part;
    for (const Vector3 point : data.positions) part.points.push_back(place.MultiplyPoint(point));
    part.triangles = data.Triangles();
    return WithBox(std::move(part));
  }
  const bool inWorld = dynamic_cast<const ParticleSystem*>(&renderer) || dynamic_cast<const LineRenderer*>(&renderer);
  return WithBox({inWorld ? CornersOf(renderer.WorldBounds()) : CornersOf(renderer.LocalBounds(), &place),
                  {std::begin(kBoxTriangles), std::end(kBoxTriangles)}});
}

/// The parts that the renderers at and below an object draw.
std::vector<Part> PartsOf(const SceneObject& object) {
  std::vector<Part> parts;
  for (const Weak<Renderer>& renderer : object.FindAllInChildren<Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    parts.push_back(PartOf(*renderer));
    parts.back().renderer = renderer;
  }
  return parts;
}

/// What a target draws on the screen: for a thing in the world, the outline of each of its drawn parts as the camera
/// projects it, whole, so that parts off the screen show as such, but only what of them lies between the camera's
/// near and far clip planes, which is all that is drawn; for the interface, a text or a pixel, its area, and on the
/// screen's own canvases the whole of it, so that what runs past the edge of the screen shows as such too.
/// `behind` when a part reaches behind the camera, where it has no place on the screen; `clipped` when some of it
/// lies nearer than the camera's near clip plane or beyond its far one, and so is not drawn. `seer` is the camera
/// that shows it, and `shapes` are its parts, for a thing in the world.
struct Drawn {
  std::vector<Outline> parts;
  bool behind = false;
  bool clipped = false;
  Weak<Camera> seer;
  std::vector<Part> shapes;
  /// Words or a control on a canvas in the world, which sink into nothing: whatever stands in front of them hides them.
  bool flat = false;
};

/// What a text or a control on a canvas in the world draws, in world space: the rectangle around its words, or the
/// whole of its own, as two triangles.
Part FlatPartOf(const SceneObject& object) {
  const Weak<Label> label = object.GetComponent<Label>();
  const Rect area = label ? label->TextArea() : object.GetComponent<UiRect>()->Area();
  Part part;
  for (const Vector2 corner : {area.Min(), Vector2(area.XMax(), area.y), area.Max(), Vector2(area.x, area.YMax())})
    part.points.push_back(object.TransformPoint({corner.x, corner.y, 0}));
  part.triangles = {0, 1, 2, 0, 2, 3};
  return WithBox(std::move(part));
}

/// What words on a canvas in the world draw, in world space: a flat part for each letter, as wide as its pen moves and
/// as high as its picture reaches, so that the gaps between words and the space over short letters are no part of
/// them. A control that is no text draws the whole of its rectangle.
std::vector<Part> GlyphPartsOf(const SceneObject& object) {
  const Weak<Label> label = object.GetComponent<Label>();
  if (!label) return {FlatPartOf(object)};
  const Vector2 slide = label->TextArea().Min() - [&] {
    Rect box = label->Arranged().lines.front().area;
    for (const TextLayout::Line& line : label->Arranged().lines) box = box.Union(line.area);
    return box.Min();
  }();
  std::vector<Part> parts;
  for (const TextLayout::Glyph& glyph : label->Arranged().glyphs) {
    if (glyph.blank || glyph.size <= 0) continue;
    const AtlasEntry& entry = UiAtlas::Find(glyph.id);
    if (entry.page < 0) continue;
    const Vector2 pen = glyph.position + slide;
    // A letter's picture holds the spread of its distance field around what it inks.
    const float spread = entry.colored ? 0 : 0.5f / Fonts::kDistancePerEm;
    const float left = std::max(pen.x, pen.x + (entry.area.x + spread) * glyph.size);
    const float right = std::min(pen.x + glyph.advance, pen.x + (entry.area.XMax() - spread) * glyph.size);
    const float bottom = pen.y + (entry.area.y + spread) * glyph.size;
    const float top = pen.y + (entry.area.YMax() - spread) * glyph.size;
    if (right <= left || top <= bottom) continue;
    Part part;
    for (const Vector2 corner :
         {Vector2(left, bottom), Vector2(right, bottom), Vector2(right, top), Vector2(left, top)})
      part.points.push_back(object.TransformPoint({corner.x, corner.y, 0}));
    part.triangles = {0, 1, 2, 0, 2, 3};
    parts.push_back(WithBox(std::move(part)));
  }
  if (parts.empty()) parts.push_back(FlatPartOf(object));
  return parts;
}

Drawn DrawnBy(const Target::Sighting& seen) {
  const Weak<SceneObject>& object = seen.object;
  if (!object) return {{OutlineOf(seen.area)}};
  if (const Weak<UiRect> rect = object->GetComponent<UiRect>()) {
    // A canvas in the world is drawn among the world's things, and what stands in front of it hides it.
    Drawn drawn{{OutlineOf(seen.Whole())}};
    const Weak<Canvas> canvas = rect->RootCanvas();
    if (canvas && canvas->Mode() == CanvasMode::World) {
      drawn.seer = Target::SeerOf(object, FlatPartOf(*object).box);
      drawn.shapes = GlyphPartsOf(*object);
      drawn.flat = true;
    }
    return drawn;
  }
  std::vector<Part> parts = PartsOf(*object);
  if (parts.empty()) return {{OutlineOf(seen.area)}};
  Drawn drawn;
  const Weak<Canvas> canvas = object->FindInParents<Canvas>();
  if (canvas && canvas->IsOverlay()) {
    for (const Part& part : parts) {
      std::vector<Vector2> corners;
      for (const Vector3 point : part.points) corners.push_back(canvas->WorldToScreen(point));
      drawn.parts.push_back(Hull(std::move(corners)));
    }
    return drawn;
  }
  Bounds around = parts.front().box;
  for (const Part& part : parts) around.Encapsulate(part.box);
  const Weak<Camera> seer = Target::SeerOf(object, around);
  if (!seer) return {{OutlineOf(seen.area)}};
  const Matrix4 toClip = seer->Projection() * seer->WorldToView();
  const Rect view = seer->PixelRect();
  const auto onScreen = [&](Vector4 point) {
    return view.PointAt((Vector2(point.x, point.y) / point.w + Vector2::One()) / 2);
  };
  for (const Part& part : parts) {
    std::vector<Vector4> inClip;
    bool cut = false;
    for (const Vector3 point : part.points) {
      inClip.push_back(toClip * Vector4(point, 1));
      if (seer->WorldToScreenPoint(point).z <= 0) drawn.behind = true;
      if (inClip.back().z < -inClip.back().w || inClip.back().z > inClip.back().w) cut = true;
    }
    drawn.clipped = drawn.clipped || cut;
    std::vector<Vector2> corners;
    if (!cut) {
      for (const Vector4 point : inClip) corners.push_back(onScreen(point));
    } else {
      // Only what lies between the planes, triangle by triangle.
      for (size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
        const std::vector<Vector4> kept = BetweenClipPlanes(
            {inClip[part.triangles[i]], inClip[part.triangles[i + 1]], inClip[part.triangles[i + 2]]});
        for (const Vector4 point : kept) corners.push_back(onScreen(point));
      }
    }
    if (!corners.empty()) drawn.parts.push_back(Hull(std::move(corners)));
  }
  drawn.seer = seer;
  drawn.shapes = std::move(parts);
  return drawn;
}

/// Where a ray meets a triangle, as a distance along it: a triangle that is drawn only from its front, which faces the
/// way from which it is seen clockwise, or only from its back, is met only from there.
std::optional<float> Meets(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, CullMode cull) {
  const Vector3 ab = b - a, ac = c - a;
  const float facing = Vector3::Dot(Vector3::Cross(ab, ac), ray.direction);
  if ((cull == CullMode::Back && facing >= 0) || (cull == CullMode::Front && facing <= 0)) return std::nullopt;
  const Vector3 across = Vector3::Cross(ray.direction, ac);
  const float determinant = Vector3::Dot(ab, across);
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const Vector3 from = ray.origin - a;
  const float u = Vector3::Dot(from, across) / determinant;
  if (u < 0 || u > 1) return std::nullopt;
  const Vector3 up = Vector3::Cross(from, ab);
  const float v = Vector3::Dot(ray.direction, up) / determinant;
  if (v < 0 || u + v > 1) return std::nullopt;
  const float distance = Vector3::Dot(ac, up) / determinant;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

/// Where a ray enters a box, if it does before `within`.
std::optional<float> Enters(const Ray& ray, const Bounds& box, float within) {
  float from = 0, to = within;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], way = ray.direction[axis];
    const float low = box.Min()[axis], high = box.Max()[axis];
    if (std::abs(way) < 1e-12f) {
      if (origin < low || origin > high) return std::nullopt;
      continue;
    }
    float a = (low - origin) / way, b = (high - origin) / way;
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
    if (from > to) return std::nullopt;
  }
  return from;
}

/// The nearest distance along a ray at which it meets a part, if it does before `within`.
std::optional<float> FirstMeeting(const Ray& ray, const Part& part, float within, CullMode cull) {
  if (part.points.empty() || !Enters(ray, part.box, within)) return std::nullopt;
  std::optional<float> first;
  // A journey waits on this every frame, over many thousands of triangles.
  const Vector3* points = part.points.data();
  const uint32_t* corners = part.triangles.data();
  for (size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
    if (i % (3 * kRun) == 0 && !Enters(ray, part.runs[i / (3 * kRun)], within)) {
      i += 3 * (kRun - 1);
      continue;
    }
    const std::optional<float> at =
        Meets(ray, points[corners[i]], points[corners[i + 1]], points[corners[i + 2]], cull);
    if (at && *at < within && (!first || *at < *first)) first = at;
  }
  return first;
}

/// A solid thing that may stand between the camera and a target, with its box, and its shape once it is needed.
struct Solid {
  Weak<Renderer> renderer;
  Bounds box;
  CullMode cull = CullMode::Back;
  std::optional<Part> shape;
};

/// How many points of what a target shows are looked at, about, to find what hides it, and at most how many points of
/// the box around them are tried, for a thin thing that crosses the screen aslant.
constexpr double kHiddenSamples = 400;
constexpr double kHiddenTries = 4 * kHiddenSamples;
/// What lies less than this share of the target's size in front of a point of it touches it, as the floor that a
/// pet's feet sink into a little or the cushion that it sits in, rather than hiding it.
constexpr float kTouching = 0.1f;
/// Words lie flat on their canvas: only what lies within this share of their width in front of them, as a board that
/// they are printed on, touches them.
constexpr float kFlatTouching = 0.002f;

/// Why some of a thing in the world is hidden from the camera that shows it by something solid in front of it, or
/// nothing. The pixels of a grid over what its parts show on the screen are looked at, and at each one that shows the
/// thing's own surface, the meshes that the camera draws before the transparent ones, outside the thing itself, are
/// looked for between the camera and that surface: so a post before its middle hides it though all its corners show,
/// and its gaps, which the outline of a part takes in, count for nothing.
std::string HiddenBy(const Weak<SceneObject>& object, const Drawn& drawn) {
  const Weak<Camera>& seer = drawn.seer;
  if (!seer) return "";
  // Words drawn over the world, as a name that has slid from its place, are hidden by nothing in it.
  if (const Weak<Canvas> canvas = object->FindInParents<Canvas>(); canvas && canvas->InFront()) return "";
  std::optional<Bounds> extent;
  for (const Part& part : drawn.shapes) {
    if (part.points.empty()) continue;
    if (!extent) extent = part.box;
    extent->Encapsulate(part.box);
  }
  if (!extent) return "";
  const Vector3 size = extent->Size();
  const float touching = (drawn.flat ? kFlatTouching : kTouching) * std::max({size.x, size.y, size.z});

  // What it shows of each part, within the camera's part of the screen, and the box around that.
  std::vector<Outline> shown;
  std::optional<Rect> around;
  double area = 0;
  for (const Outline& part : drawn.parts) {
    Outline cut = CutToRect(part, seer->PixelRect());
    if (cut.size() < 3) continue;
    area += AreaOf(cut);
    for (const Vector2 point : cut) around = around ? around->Union(Rect(point, {})) : Rect(point, {});
    shown.push_back(std::move(cut));
  }
  if (!around) return "";

  // Only what stands over that box on the screen, or reaches behind the camera, may hide any of it.
  const Matrix4 toClip = seer->Projection() * seer->WorldToView();
  const Rect view = seer->PixelRect();
  const auto mayHide = [&](const Bounds& box) {
    std::optional<Rect> over;
    for (const Vector3 corner : CornersOf(box)) {
      const Vector4 clip = toClip * Vector4(corner, 1);
      if (clip.w <= 0) return true;
      const Rect dot(view.PointAt((Vector2(clip.x, clip.y) / clip.w + Vector2::One()) / 2), {});
      over = over ? over->Union(dot) : dot;
    }
    return over->Overlaps(*around);
  };
  std::vector<Solid> solids;
  for (DrawSource* source : DrawSource::AllShown()) {
    auto* renderer = dynamic_cast<MeshRenderer*>(source);
    if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    if (renderer->Object()->IsInside(object) || !Layer::InMask(renderer->Object()->GetLayer(), seer->cullingMask))
      continue;
    const std::vector<Ref<Material>> materials = renderer->SharedMaterials();
    if (std::any_of(materials.begin(), materials.end(),
                    [](const Ref<Material>& material) { return material && material->Queue() > 2500; }))
      continue;
    const Bounds box = renderer->WorldBounds();
    if (!mayHide(box)) continue;
    const CullMode cull = materials.empty() || !materials.front() ? CullMode::Back : materials.front()->State().cull;
    solids.push_back({renderer, box, cull, std::nullopt});
  }
  if (solids.empty()) return "";

  const double boxArea = std::max(1.0, double(around->width) * around->height);
  const float step = static_cast<float>(
      std::max({1.0, std::sqrt(std::min(area, boxArea) / kHiddenSamples), std::sqrt(boxArea / kHiddenTries)}));
  size_t looked = 0, hidden = 0;
  // Each part of it that something hides, with what hides it, how often and where first.
  struct Hiding {
    const Part* part;
    const Solid* solid;
    int points;
    Vector2 at;
  };
  std::vector<Hiding> hidings;
  for (float y = around->y + step / 2; y < around->YMax(); y += step) {
    for (float x = around->x + step / 2; x < around->XMax(); x += step) {
      const Vector2 pixel(x, y);
      if (std::none_of(shown.begin(), shown.end(), [&](const Outline& part) { return Encloses(part, pixel); }))
        continue;
      const Ray ray = seer->ScreenPointToRay(pixel);
      // The surface of the thing that the pixel shows, if it shows any.
      const Part* own = nullptr;
      float surface = std::numeric_limits<float>::max();
      for (const Part& part : drawn.shapes) {
        if (const std::optional<float> at = FirstMeeting(ray, part, surface, CullMode::Off)) {
          own = &part;
          surface = *at;
        }
      }
      if (!own) continue;
      ++looked;
      const float reach = surface - touching;
      if (reach <= 0) continue;
      for (Solid& solid : solids) {
        if (!solid.renderer || !Enters(ray, solid.box, reach)) continue;
        if (!solid.shape) solid.shape = PartOf(*solid.renderer);
        if (!FirstMeeting(ray, *solid.shape, reach, solid.cull)) continue;
        const auto known = std::find_if(hidings.begin(), hidings.end(), [&](const Hiding& hiding) {
          return hiding.part == own && hiding.solid == &solid;
        });
        if (known == hidings.end())
          hidings.push_back({own, &solid, 1, pixel});
        else
          ++known->points;
        ++hidden;
        break;
      }
    }
  }
  if (hidden == 0) return "";
  std::vector<std::string> told;
  for (const Hiding& hiding : hidings) {
    const std::string part(hiding.part->renderer ? hiding.part->renderer->Object()->Path().View()
                                                 : object->Path().View());
    told.push_back(fmt::format("{} behind {} at {} points, as at {:.0f},{:.0f}", part,
                               hiding.solid->renderer->Object()->Path(), hiding.points, hiding.at.x,
                               Screen::Size().y - hiding.at.y));
  }
  return fmt::format("part of it is hidden, {} of {} points looked at: {}", hidden, looked, Text::Join("; ", told));
}

// "with 8 to spare" asks for that many pixels between it and each edge of the screen, as for a mark that would
// otherwise touch the edge and look cut.
const JourneyStep kShowsAll("camera shows all of", "TARGET [with PIXELS to spare]",
                            [](Driver& driver, StepWords& words) {
                              const Target target = Target::Read(words);
                              float spare = -0.5f;
                              if (words.Accept("with")) {
                                spare = static_cast<float>(words.Int());
                                words.Expect("to spare");
                              }
                              driver.WaitOut([&]() -> std::string {
                                const auto seen = target.Sightings();
                                if (seen.empty()) return target.ToString() + " does not show";
                                const Drawn drawn = DrawnBy(seen.front());
                                if (drawn.behind) return "part of it is behind the camera";
                                if (drawn.clipped) return "part of it lies past the camera's clip planes";
                                const Vector2 size = Screen::Size();
                                for (const Outline& part : drawn.parts) {
                                  for (const Vector2 point : part) {
                                    if (point.x < spare || point.y < spare || point.x > size.x - spare ||
                                        point.y > size.y - spare) {
                                      return fmt::format("part of it is {}, at {:.0f},{:.0f}",
                                                         spare > 0 ? "too near the screen's edge" : "off the screen",
                                                         point.x, size.y - point.y);
                                    }
                                  }
                                }
                                return seen.front().object ? HiddenBy(seen.front().object, drawn) : "";
                              });
                            });

/// Whether a flat convex polygon in the world has some of it inside a box: what is left of it once each side of the
/// box has cut it.
bool Crosses(std::vector<Vector3> polygon, const Bounds& box) {
  for (int axis = 0; axis < 3 && !polygon.empty(); ++axis) {
    polygon = CutPolygon(polygon, [&](Vector3 point) { return point[axis] - box.Min()[axis]; });
    polygon = CutPolygon(polygon, [&](Vector3 point) { return box.Max()[axis] - point[axis]; });
  }
  return !polygon.empty();
}

// A camera that stands inside a tree or a character, or so near one that its near clip plane cuts through it, shows a
// wall of one colour. Judged by the box around each part that the target draws, once the camera has come to rest.
const JourneyStep kStandsClear("camera stands clear of", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    if (Camera::Main()->GetComponent<CameraBlender>()->IsBlending()) return "the camera is on its way";
    const auto objects = target.Objects();
    if (objects.empty()) return target.ToString() + " is not there";
    const Weak<Camera> camera = Camera::Main();
    const Vector3 eye = camera->Object()->Position();
    // What the near clip plane cuts through is drawn open, as a wall of one colour or the inside of a thing.
    const std::vector<Vector3> nearPlane = {
        camera->ViewportToWorldPoint({0, 0, camera->nearClip}), camera->ViewportToWorldPoint({1, 0, camera->nearClip}),
        camera->ViewportToWorldPoint({1, 1, camera->nearClip}), camera->ViewportToWorldPoint({0, 1, camera->nearClip})};
    for (const Weak<SceneObject>& object : objects) {
      if (!object) continue;
      for (const Weak<Renderer>& renderer : object->FindAllInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Bounds box = renderer->WorldBounds();
        if (box.Contains(eye)) {
          return fmt::format("the camera, at {:.2f} {:.2f} {:.2f}, stands inside {}", eye.x, eye.y, eye.z,
                             renderer->Object()->Path());
        }
        if (Layer::InMask(renderer->Object()->GetLayer(), camera->cullingMask) && Crosses(nearPlane, box)) {
          return fmt::format(
              "the camera, at {:.2f} {:.2f} {:.2f}, stands so near {} that its near clip plane, "
              "{:.2f} in front of it, cuts through it",
              eye.x, eye.y, eye.z, renderer->Object()->Path(), camera->nearClip);
        }
      }
    }
    return "";
  });
});

// Whether an object looks towards the viewer, as a keeper at a counter should and one that shows its side or its back
// does not: on the ground plane, and within half a right angle either way.
const JourneyStep kFacedBy("camera is faced by", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    const auto objects = target.Objects();
    if (objects.empty() || !objects.front()) return target.ToString() + " is not there";
    const auto& object = objects.front();
    const Vector3 facing = object->Rotation() * Vector3::Forward();
    const Vector3 toCamera = Camera::Main()->Object()->Position() - object->Position();
    const Vector2 ahead = Vector2{facing.x, facing.z}.Normalized();
    const Vector2 back = Vector2{toCamera.x, toCamera.z}.Normalized();
    const float cosine = ahead.x * back.x + ahead.y * back.y;
    return cosine > std::sqrt(0.5f) ? ""
                                    : fmt::format("it looks {:.0f} degrees away from the camera",
                                                  std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180 / 3.14159265f);
  });
});

/// How near the pet must come to the tapped point, on the ground plane. The tap aims at height 0 and the pet's own
/// position is its feet, so a walk ends this close on flat ground; a point off the walking mesh or behind furniture
/// ends further away and should not be walked to.
constexpr float kArrived = 0.75f;
/// How much nearer the pet must have come for it to count as setting off towards the point.
constexpr float kSetOff = 0.25f;

/// How long a refused walk is watched for the pet setting off after all.
constexpr float kRefusalSeconds = 0.3f;

enum class Walk { Arrive, SetOff, Refused };

/// Taps a point of the ground and checks that the player's pet answers it: a tap that lands on something else (a
/// pet, a trigger, a sign) would otherwise leave the journey going on as if the walk had happened.
void WalkTo(Driver& driver, StepWords& words, Walk walk) {
  const Vector2 ground{words.Number(), words.Number()};
  const auto pixelOf = [&] {
    const Vector3 point = Camera::Main()->WorldToScreenPoint({ground.x, 0, ground.y});
    if (point.z <= 0) throw JourneyError(fmt::format("{} {} is behind the camera", ground.x, ground.y));
    return Target::Pixel(point.x, Screen::Size().y - point.y);
  };
  Target tap = pixelOf();
  // A tap that has to wait so as not to make a double tap with the last, as one just after a dialog's button near the
  // spot, may find that the camera has moved on meanwhile with the pet: the point is worked out again.
  if (Player::Of(driver).WaitBeforePressingNear(tap.Sightings().front().area.Center())) tap = pixelOf();
  const auto pet = PlayerInstancesController::CurrentPlayerAvatar();
  if (!pet) throw JourneyError("the player has no pet in this scene to walk");
  const float before = Vector2::Distance(pet->GetPosition().XZ(), ground);
  const Weak<SceneObject> hit = Pointers::TopHitAt(tap.Sightings().front().area.Center()).object;
  const std::string what = hit ? std::string(hit->Path().View()) : "nothing";
  Player::Of(driver).Tap(tap);
  const auto setOff = [&] { return Vector2::Distance(pet->GetPosition().XZ(), ground) <= before - kSetOff; };
  if (walk == Walk::Refused) {
    driver.Advance(kRefusalSeconds);
    if (pet && setOff()) throw JourneyError(fmt::format("the pet set off: the tap hit {}", what));
    return;
  }
  if (before < kArrived) return;
  driver.WaitOut([&]() -> std::string {
    if (!pet) return "the pet has gone";
    const Vector2 at = pet->GetPosition().XZ();
    const float left = Vector2::Distance(at, ground);
    if (!setOff()) return fmt::format("the pet did not set off: the tap hit {}", what);
    if (walk == Walk::SetOff || left < kArrived) return "";
    return fmt::format("the pet stopped at {:.1f} {:.1f}, {:.1f} short; the tap hit {}", at.x, at.y, left, what);
  });
}

const JourneyStep kWalkTo("walk to", "X Z",
                          [](Driver& driver, StepWords& words) { WalkTo(driver, words, Walk::Arrive); });
const JourneyStep kWalkTowards("walk towards", "X Z",
                               [](Driver& driver, StepWords& words) { WalkTo(driver, words, Walk::SetOff); });
const JourneyStep kCannotWalkTo("cannot walk to", "X Z",
                                [](Driver& driver, StepWords& words) { WalkTo(driver, words, Walk::Refused); });

/// How far apart the lines are that a covering is checked along, as a share of the piece's size, and the points on
/// them, in pixels: close enough to find the narrowest gap between two buttons.
constexpr int kCoverLines = 6;
constexpr float kCoverStep = 2;
/// How long a piece is given to slide into place before it is checked.
constexpr float kCoverSettle = 1;

/// The part of the screen that a piece of the interface takes: what of it shows and takes taps, and the gaps between
/// those. On a canvas in the world, which the camera may see at a slant, `slanted` also gets the outline around the
/// corners of those parts as they are drawn, since the box around them then takes in corners that they do not.
std::optional<Rect> AreaTaken(const Weak<SceneObject>& piece, std::optional<Outline>* slanted = nullptr) {
  std::optional<Rect> area;
  const Weak<Canvas> canvas = piece ? piece->FindInParents<Canvas>() : nullptr;
  const bool inWorld = canvas && canvas->Mode() == CanvasMode::World;
  const Weak<Camera> seer =
      inWorld && piece->GetComponent<UiRect>() ? Target::SeerOf(piece, FlatPartOf(*piece).box) : nullptr;
  std::vector<Vector2> corners;
  const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
    if (!object.IsActive()) return;
    const Weak<Graphic> graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsEnabled() && graphic->CatchesPointer()) {
      if (const std::optional<Rect> shown = Ui::VisibleArea(&object)) {
        area = area ? area->Union(*shown) : *shown;
        if (seer) {
          for (const Vector3 corner : object.GetComponent<UiRect>()->WorldCorners())
            corners.push_back(seer->WorldToScreenPoint(corner).XY());
        }
      }
    }
    for (const Ref<SceneObject>& child : object.ChildList()) visit(*child);
  };
  if (piece) visit(*piece);
  if (slanted && seer && corners.size() >= 3) *slanted = Hull(std::move(corners));
  return area;
}

/// Checks that a tap anywhere on a piece of the interface, on its controls or between them, is taken by the interface
/// and so can never reach the world behind it.
const JourneyStep kInterfaceCovers("interface covers", "TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target target = Target::Read(words);
  driver.WaitOut([&] { return target.Sightings().empty() ? target.ToString() + " does not show" : ""; });
  driver.Advance(kCoverSettle);
  driver.AwaitHudAtRest();
  const auto seen = target.Sightings();
  if (seen.empty()) throw JourneyError(target.ToString() + " does not show");
  std::optional<Outline> slanted;
  const std::optional<Rect> taken = AreaTaken(seen.front().object, &slanted);
  if (!taken) throw JourneyError(target.ToString() + " shows nothing that takes a tap");
  const Rect area = taken->Intersection(Rect({}, Screen::Size()));
  const auto check = [&](Vector2 point) {
    if (slanted && !Encloses(*slanted, point)) return;
    const PointerHit hit = Pointers::TopHitAt(point);
    if (hit.isInterface) return;
    const std::string what = hit.object ? std::string(hit.object->Path().View()) : "nothing";
    throw JourneyError(fmt::format("a tap at {:.0f},{:.0f} reaches {}", point.x, Screen::Size().y - point.y, what));
  };
  const Vector2 size = area.Max() - area.Min();
  for (int line = 0; line < kCoverLines; ++line) {
    const float share = (line + 0.5f) / kCoverLines;
    for (float x = area.Min().x + 1; x < area.Max().x - 1; x += kCoverStep) check({x, area.Min().y + size.y * share});
    for (float y = area.Min().y + 1; y < area.Max().y - 1; y += kCoverStep) check({area.Min().x + size.x * share, y});
  }
});

/// Less than this between two titles reads as one.
constexpr float kApartGap = 8;

float PointToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 along = b - a;
  const float length = along.x * along.x + along.y * along.y;
  const float t = length > 0 ? std::clamp(((p.x - a.x) * along.x + (p.y - a.y) * along.y) / length, 0.0f, 1.0f) : 0;
  return Vector2::Distance(p, a + along * t);
}

/// The gap between two convex outlines, 0 where they meet or one holds the other.
float Gap(const Outline& one, const Outline& other) {
  if (Encloses(one, other.front()) || Encloses(other, one.front())) return 0;
  float gap = std::numeric_limits<float>::max();
  const auto edges = [&](const Outline& points, const Outline& edge) {
    for (const Vector2 p : points) {
      for (size_t i = 0; i < edge.size(); ++i)
        gap = std::min(gap, PointToSegment(p, edge[i], edge[(i + 1) % edge.size()]));
    }
  };
  edges(one, other);
  edges(other, one);
  // Two edges that cross meet without a corner of either inside the other.
  for (size_t i = 0; i < one.size() && gap > 0; ++i) {
    const Vector2 a = one[i], b = one[(i + 1) % one.size()];
    for (size_t j = 0; j < other.size(); ++j) {
      const Vector2 c = other[j], d = other[(j + 1) % other.size()];
      if (Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0) gap = 0;
    }
  }
  return gap;
}

/// Waits until both things show and the check of where each shows first finds nothing wrong.
void WaitOutBoth(Driver& driver, const Target& one, const Target& other,
                 const std::function<std::string(const Target::Sighting&, const Target::Sighting&)>& check) {
  driver.WaitOut([&]() -> std::string {
    const auto first = one.Sightings();
    const auto second = other.Sightings();
    if (first.empty()) return one.ToString() + " does not show";
    if (second.empty()) return other.ToString() + " does not show";
    return check(first.front(), second.front());
  });
}

/// A text as it is drawn, outline and shadow and all; anything else as it was sighted.
Target::Sighting Inked(const Target& target, const Target::Sighting& seen) {
  const Weak<Label> label = target.IsText() && seen.object ? seen.object->GetComponent<Label>() : nullptr;
  if (!label) return seen;
  const std::optional<Rect> area = Ui::VisibleArea(seen.object, label->InkArea());
  return area ? Target::Sighting{seen.object, *area, Ui::WholeArea(seen.object, label->InkArea())} : seen;
}

/// Checks that two things on the screen lie apart, with a gap between what they draw, so that neither covers or
/// crowds the other. A text is measured with its outline and its shadow. A thing in the world is measured by the
/// outline of each of its drawn parts, not by one box around them all, which for a tilted piece of scenery takes in
/// much that it does not draw.
const JourneyStep kApart("apart", "TARGET from TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target one = Target::Read(words);
  words.Expect("from");
  const Target other = Target::Read(words);
  WaitOutBoth(
      driver, one, other, [&](const Target::Sighting& seenFirst, const Target::Sighting& seenSecond) -> std::string {
        const Target::Sighting first = Inked(one, seenFirst), second = Inked(other, seenSecond);
        const Drawn a = DrawnBy(first), b = DrawnBy(second);
        // A thing that the camera sees only by the box around it has no outline of its parts; that box, as sighted and
        // cut to the view, stands for it.
        const std::vector<Outline> partsA = a.parts.empty() ? std::vector<Outline>{OutlineOf(first.area)} : a.parts;
        const std::vector<Outline> partsB = b.parts.empty() ? std::vector<Outline>{OutlineOf(second.area)} : b.parts;
        float gap = std::numeric_limits<float>::max();
        for (const Outline& partA : partsA) {
          const Outline shownA = OnScreen(partA);
          if (shownA.empty()) continue;
          for (const Outline& partB : partsB) {
            const Outline shownB = OnScreen(partB);
            if (!shownB.empty()) gap = std::min(gap, Gap(shownA, shownB));
          }
        }
        if (gap >= kApartGap) return "";
        return fmt::format("{} comes within {:.0f} pixels of {}: what they draw lies {:.1f} pixels apart",
                           one.ToString(), kApartGap, other.ToString(), gap);
      });
});

/// Says how far the area a reaches out of b, or nothing when it lies inside.
std::string OutOf(const Rect& a, const Rect& b, const Target& inner, const Target& outer) {
  // Half a pixel for the rounding of edges that meet.
  const float out = std::max({b.x - a.x, a.XMax() - b.XMax(), b.y - a.y, a.YMax() - b.YMax()});
  if (out <= 0.5f) return "";
  return fmt::format("{} reaches {:.0f} pixels out of {}", inner.ToString(), out, outer.ToString());
}

/// Checks that one thing lies wholly inside another on the screen, as the buttons of a row inside the panel that holds
/// them, which a row too wide for it leaves at its sides; also where both run past the edge of the screen.
const JourneyStep kWithin("within", "TARGET of TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target inner = Target::Read(words);
  words.Expect("of");
  const Target outer = Target::Read(words);
  WaitOutBoth(driver, inner, outer, [&](const Target::Sighting& first, const Target::Sighting& second) -> std::string {
    return OutOf(first.Whole(), second.Whole(), inner, outer);
  });
});

/// Checks that one thing lies between the left and right edges of another on the screen, as the word that hangs under
/// a round button within the button's width.
const JourneyStep kSidesWithin("sides of", "TARGET within TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target inner = Target::Read(words);
  words.Expect("within");
  const Target outer = Target::Read(words);
  WaitOutBoth(driver, inner, outer, [&](const Target::Sighting& first, const Target::Sighting& second) -> std::string {
    const Rect a = first.Whole();
    const Rect b = second.Whole();
    // Half a pixel for the rounding of edges that meet.
    const float out = std::max(b.x - a.x, a.XMax() - b.XMax());
    if (out <= 0.5f) return "";
    return fmt::format("{} reaches {:.0f} pixels past the side of {}", inner.ToString(), out, outer.ToString());
  });
});

/// Checks that a text is set on no more lines than it needs, so that its label is not squeezed by what lies beside it.
const JourneyStep kLines("lines", "TARGET at most COUNT", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  words.Expect("at most");
  const int most = words.Int();
  driver.WaitOut([&]() -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const auto label = seen.front().object ? seen.front().object->GetComponent<Label>() : nullptr;
    if (!label) return target.ToString() + " is no text";
    const int lines = static_cast<int>(label->Arranged().lines.size());
    return lines <= most ? "" : fmt::format("{} takes {} lines", target.ToString(), lines);
  });
});

/// Where a sighting is drawn on the screen: a control or a text as large as it is drawn at the moment, such as smaller
/// while its panel pops in, though it is laid out and takes taps at its full size from the first frame. A text is
/// measured by the box of its letters, or with `inked` by all that it draws, outline and shadow too, as `apart` does.
std::optional<Rect> DrawnArea(const Target& target, const Target::Sighting& seen, bool inked = false) {
  if (!seen.object || !seen.object->GetComponent<UiRect>()) return seen.area;
  const Weak<Label> label = target.IsText() ? seen.object->GetComponent<Label>() : nullptr;
  if (!label) return Ui::DrawnArea(seen.object);
  return Ui::DrawnArea(seen.object, inked ? label->InkArea() : label->TextArea());
}

/// Checks that a thing takes at least so many pixels each way on the screen as it is drawn, so that a picture is not
/// shrunk within its box; or, with "tall", that many from top to bottom, as a pet that stands narrower than it is high.
const JourneyStep kSize("size", "TARGET [tall] at least PIXELS", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target target = Target::Read(words);
  const bool tall = words.Accept("tall");
  words.Expect("at least");
  const int least = words.Int();
  driver.WaitOut([&]() -> std::string {
    const auto seen = target.Sightings();
    const std::optional<Rect> drawn = seen.empty() ? std::nullopt : DrawnArea(target, seen.front());
    if (!drawn) return target.ToString() + " does not show";
    const Rect& area = *drawn;
    if ((tall || area.width >= least) && area.height >= least) return "";
    return fmt::format("{} takes {:.0f} by {:.0f} pixels", target.ToString(), area.width, area.height);
  });
});

/// Checks that a text shows and that its words run from left to right on the screen, as a sign's words do when it is
/// seen from in front, and not from behind, where they would read backwards. Which side the camera that shows them
/// sees is judged by the rule by which they are drawn; seen from in front but so nearly edge on that their line runs
/// more up or down the screen than across it, or turned over, they do not read either. Text on the screen's own
/// canvases always does.
const JourneyStep kReads("reads", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    for (const Target::Sighting& one : seen) {
      const Weak<Canvas> canvas = one.object ? one.object->FindInParents<Canvas>() : nullptr;
      if (!canvas || canvas->Mode() != CanvasMode::World) continue;
      const Vector3 at = one.object->Position();
      const std::vector<Weak<Camera>> viewers = canvas->Viewers();
      const std::vector<Vector3> point{at};
      // Through the camera that shows where they begin, or, with that out of the picture, the last to draw them.
      const std::optional<CameraSight> sight = LastToShow(viewers, {&point, 1});
      if (!sight && viewers.empty()) continue;
      const Camera& viewer = sight ? *sight->viewer : *viewers.back();
      if (!Canvas::SeesFront(*one.object, viewer))
        return fmt::format("{} reads backwards, from right to left", target.ToString());
      const Vector3 run =
          viewer.WorldToScreenPoint(one.object->TransformPoint(Vector3::Right())) - viewer.WorldToScreenPoint(at);
      if (std::abs(run.y) >= std::abs(run.x)) {
        return fmt::format("{} runs {} the screen, seen nearly edge on", target.ToString(), run.y < 0 ? "down" : "up");
      }
      if (run.x < 0) return fmt::format("{} is upside down, from right to left", target.ToString());
      if (const std::string hidden = HiddenBy(one.object, DrawnBy(one)); !hidden.empty())
        return fmt::format("{} does not read whole: {}", target.ToString(), hidden);
    }
    return "";
  });
});

/// Checks that one thing lies wholly inside another as both are drawn at the moment, as what a panel that pops in
/// must hide from its first frame, while it is still smaller than it is laid out. Words take what they draw, their
/// outline and shadow too, as for `apart`: a sign's words whose outline reaches past its board do not lie on it.
const JourneyStep kDrawnWithin("drawn within", "TARGET of TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target inner = Target::Read(words);
  words.Expect("of");
  const Target outer = Target::Read(words);
  WaitOutBoth(driver, inner, outer, [&](const Target::Sighting& first, const Target::Sighting& second) -> std::string {
    const std::optional<Rect> a = DrawnArea(inner, first, true), b = DrawnArea(outer, second, true);
    if (!a) return inner.ToString() + " does not show";
    if (!b) return outer.ToString() + " does not show";
    return OutOf(*a, *b, inner, outer);
  });
});

}  // namespace
}  // namespace pelluna
