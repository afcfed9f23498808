/*
 * Turns one entry of a content part into a mesh. The table kShapes pairs a primitive's name with
 * the function that reads it and the extra settings it takes, so one row serves IsShapeName,
 * IsSettingOf and ReadShape alike. ReadShape wraps the entry and its part in a Written, whose
 * methods check sizes and point counts and work out the Finish before the primitive is built.
 */
#include "engine/render/modelling/ShapeReader.h"

#include <algorithm>

#include "engine/render/modelling/Primitives.h"

namespace pelluna::modelling {
namespace {

// Bounds the lists of lathes, extrusions and tubes, whose meshes grow with their points.
constexpr size_t kMaxPoints = 128;

/// One primitive as it was written.
struct Written {
  /// [width, height, depth]; with two numbers the depth is `depthPerWidth` of the width.
  Vector3 Size(float depthPerWidth = 1) const {
    Vector3 size = shape.AsVector3();
    // With 0.25 as depthPerWidth, [2, 1] gets a depth of 0.5.
    if (shape.items.size() < 3) size.z = size.x * depthPerWidth;
    // Written as a negated test so that a size that is not a number fails too.
    if (!(std::min({size.x, size.y, size.z}) >= 0.001f && size.Magnitude() < 1e5f))
      shape.Fail("a size must lie between 0.001 and 100000");
    return size;
  }

  /// Unless it is given, the rounding suits the shape's thinnest side.
  Finish FinishFor(float thinnest) const {
    // A thinnest side of 0.1 gives a rounding of 0.025, and from 0.24 up it stays at 0.06. The
    // limits on detail and sides keep the number of vertices in bounds.
    return {.round = part.Get("round", std::min(0.06f, thinnest * 0.25f)),
            .detail = Math::Clamp(part.Get("detail", 1.0f), 0.1f, 4),
            .sides = Math::Clamp(part.Get("sides", 0), 0, 64)};
  }
  Finish FinishFor(Vector3 size) const { return FinishFor(std::min({size.x, size.y, size.z})); }

  template <class Point>
  std::vector<Point> Points() const {
    std::vector<Point> points;
    for (const ContentValue& point : shape.AsList()) points.push_back(point.As<Point>());
    if (points.size() > kMaxPoints) shape.Fail("there are too many points");
    return points;
  }

  // Both are references, so a Written must not outlive the content it was made from.
  const ContentValue& shape;
  const ContentValue& part;
};

// Makes a plain function of each primitive that needs nothing but a size and a finish, to fit
// ShapeKind's pointer.
template <MeshData (*kMake)(Vector3, const Finish&)>
MeshData Sized(const Written& written) {
  return kMake(written.Size(), written.FinishFor(written.Size()));
}

MeshData Tapered(const Written& written, float top) {
  return Cylinder(written.Size(), written.part.Get("top", top), written.FinishFor(written.Size()));
}

MeshData ReadTorus(const Written& written) {
  const float diameter = written.Size().x;
  // A list gives the diameter and the thickness. A lone number is the diameter, and 2 then means a
  // thickness of 0.5.
  const float thickness = written.shape.IsList() ? written.Size().y : diameter / 4;
  return Torus(diameter, thickness, written.part.Get("arc", 360.0f), written.FinishFor(thickness));
}

MeshData ReadTube(const Written& written) {
  const ContentValue& thickness = written.part["thickness"];
  std::vector<float> thicknesses;
  if (thickness.IsList()) {
    for (const ContentValue& item : thickness.items) thicknesses.push_back(item.AsFloat());
  } else {
    thicknesses.push_back(thickness.AsFloat());
  }
  // A hose takes nothing but the detail from its finish, so the thinnest side passed here has no
  // effect on it.
  return Tube(written.Points<Vector3>(), thicknesses, written.FinishFor(1));
}

MeshData ReadExtrusion(const Written& written) {
  const float depth = written.part["depth"].AsFloat();
  if (!(depth > 0)) written.part.Fail("the depth must be above 0");
  return Extrude(written.Points<Vector2>(), depth, written.FinishFor(depth));
}

struct ShapeKind {
  std::string_view name;
  MeshData (*make)(const Written&);
  /// Beyond "round" and "detail".
  std::array<std::string_view, 2> settings{};
};

// Stars and hearts written with two numbers are a quarter as deep as they are wide.
constexpr float kBadgeDepth = 0.25f;

constexpr ShapeKind kShapes[] = {
    {"box", Sized<Box>},
    {"sphere", Sized<Sphere>, {"sides"}},
    {"dome", Sized<Dome>, {"sides"}},
    {"capsule", Sized<Capsule>, {"sides"}},
    {"cylinder", [](const Written& w) { return Tapered(w, 1); }, {"sides", "top"}},
    {"cone", [](const Written& w) { return Tapered(w, 0); }, {"sides", "top"}},
    {"torus", ReadTorus, {"sides", "arc"}},
    {"prism",
     [](const Written& w) { return Prism(w.Size(), w.part.Get("peak", 0.0f), w.FinishFor(w.Size())); },
     {"peak"}},
    {"star",
     [](const Written& w) {
       return Star(w.Size(kBadgeDepth), Math::Clamp(w.part.Get("points", 5), 3, 32), w.FinishFor(w.Size(kBadgeDepth)));
     },
     {"points"}},
    {"heart", [](const Written& w) { return Heart(w.Size(kBadgeDepth), w.FinishFor(w.Size(kBadgeDepth))); }},
    {"plane", [](const Written& w) { return Plane(w.shape.AsVector2()); }},
    {"quad", [](const Written& w) { return Quad(w.shape.AsVector2()); }},
    {"lathe", [](const Written& w) { return Lathe(w.Points<Vector2>(), w.FinishFor(1)); }, {"sides"}},
    {"extrude", ReadExtrusion, {"depth"}},
    {"tube", ReadTube, {"thickness"}},
};

const ShapeKind* FindShape(std::string_view name) {
  const auto found =
      std::find_if(std::begin(kShapes), std::end(kShapes), [&](const ShapeKind& kind) { return kind.name == name; });
  return found == std::end(kShapes) ? nullptr : found;
}

}  // namespace

bool IsShapeName(std::string_view key) { return FindShape(key) != nullptr; }

bool IsSettingOf(std::string_view shapeName, std::string_view key) {
  const ShapeKind* kind = FindShape(shapeName);
  return kind && (key == "round" || key == "detail" || key == kind->settings[0] || key == kind->settings[1]);
}

// The entry's key must be one that IsShapeName accepts, because the row found for it is used
// without a check.
MeshData ReadShape(const ContentValue& shape, const ContentValue& part) {
  return ContentError::At(shape.place, [&] { return FindShape(shape.key)->make({shape, part}); });
}

}  // namespace pelluna::modelling
