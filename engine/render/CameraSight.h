#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vector3.h"
#include "core/object/Ref.h"

namespace pelluna {

class Camera;

/// Where a shape of the world shows on the screen: through which camera, and in what part of its picture.
struct CameraSight {
  Weak<Camera> viewer;
  /// The part of the viewer's picture that holds the shape and that no later camera wipes.
  Rect visible;
};

/// The parts of the screen where cameras that draw after this one wipe its picture by clearing colour: it shows
/// nowhere there. A camera that draws into a picture of its own is wiped by nothing.
std::vector<Rect> WipedAfter(const Camera& viewer);

/// Of cameras that draw to the screen, listed in the order in which they draw, the last that has some of a shape of the
/// world in view: each draws over the pictures of those before it, so that is where the shape shows. The shape is one
/// or more convex outlines, such as a board or the faces of a box. A camera has in view only what lies between its
/// near and far clip planes, and, unless `heedWipes` is false, only what no camera that clears colour after it wipes.
std::optional<CameraSight> LastToShow(std::span<const Weak<Camera>> viewers,
                                      std::span<const std::vector<Vector3>> outlines, bool heedWipes = true);

}  // namespace pelluna
