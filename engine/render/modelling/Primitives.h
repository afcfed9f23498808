#pragma once

#include <span>

#include "engine/render/MeshData.h"

/// The rounded shapes that models are put together from. Those given a size fill a box of that size around the origin,
/// and round ones stand along y.
namespace pelluna::modelling {

struct Finish {
  /// The radius of edges and corners.
  float round = 0.04f;
  /// Multiplies the number of segments, which otherwise follows from the size.
  float detail = 1;
  /// From 3 up, what would be round about y has this many flat sides.
  int sides = 0;
};

MeshData Box(Vector3 size, const Finish& finish = {});
MeshData Sphere(Vector3 size, const Finish& finish = {});
/// The upper half of a sphere, closed below.
MeshData Dome(Vector3 size, const Finish& finish = {});
MeshData Capsule(Vector3 size, const Finish& finish = {});
/// `top` is the width of the upper end as a part of the lower one's: 1 for a cylinder, 0 for a cone.
MeshData Cylinder(Vector3 size, float top, const Finish& finish = {});
/// Lies in the xz plane. A part of one is centred on +z.
MeshData Torus(float diameter, float thickness, float degrees = 360, const Finish& finish = {});
/// A triangle in the xy plane drawn out along z: a roof. `peak` runs from -1 (left) to 1 (right, a ramp).
MeshData Prism(Vector3 size, float peak, const Finish& finish = {});
MeshData Star(Vector3 size, int points, const Finish& finish = {});
MeshData Heart(Vector3 size, const Finish& finish = {});
/// One face, seen from above.
MeshData Plane(Vector2 size);
/// One face, seen from -z.
MeshData Quad(Vector2 size);

/// Spins (radius, height) points about y. The ends are closed.
MeshData Lathe(std::span<const Vector2> profile, const Finish& finish = {});
/// Draws a polygon in the xy plane out along z, to both sides. It may be concave.
MeshData Extrude(std::span<const Vector2> polygon, float depth, const Finish& finish = {});
/// A smooth hose through the points, with round ends. The thicknesses are spread evenly along it.
MeshData Tube(std::span<const Vector3> path, std::span<const float> thicknesses, const Finish& finish = {});

}  // namespace pelluna::modelling
