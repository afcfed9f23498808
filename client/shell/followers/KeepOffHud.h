#pragma once

#include <optional>
#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace pelluna {

class UiRect;

/// What floats on the interface over a character, as a line of speech or the bubble of who owns a pet, moves as little
/// as it must to stay whole on the screen, off what the HUD's shown pieces draw, off the names and signs in the world
/// and off its bearer below the point that it floats over: each is to be read whole, wherever the pets stand. It keeps
/// off those that must stay in sight too, as the player's own pet. Where nothing is clear of all that, it keeps off
/// the HUD, which is drawn over it, what is passed in `alsoTaken` and its bearer, and then the first two alone; where
/// even that leaves no clear place it lies under the HUD, whole on the screen still.
class KeepOffHud {
 public:
  /// Moves `element`, a child of `parent`, that floats over `followed` in the parent's space, off all that, off
  /// `alsoTaken`, in the same space, and off all that each of `inSight` draws, but for one that is the bearer.
  static void Move(SceneObject& element, const UiRect& parent, Vector2 followed, const Weak<SceneObject>& bearer,
                   std::vector<Rect> alsoTaken = {}, const std::vector<Weak<SceneObject>>& inSight = {});
  /// Turns the child "Tail" of `element`, a bubble whose pivot is the middle of its foot, towards `followed`, in the
  /// space of its parent: it stands on the edge of the child "Body" where that faces the point, so that whoever reads
  /// the bubble sees whom it is for wherever it had to go. `tailRest` keeps where the template put it.
  static void AimTail(SceneObject& element, Vector2 followed, std::optional<Vector2>& tailRest);
  /// Where `rect` lies in the space of `space`.
  static Rect AreaIn(const SceneObject& space, const UiRect& rect);

 private:
  /// Where what `object` draws shows, in the parent's space; none when it draws nothing or stands behind the camera.
  static std::optional<Rect> DrawnArea(const UiRect& parent, const SceneObject& object);
  /// Where the bearer shows between its feet and the point followed, in the parent's space: moved down onto it, the
  /// element would hide whom it is for.
  static std::optional<Rect> BearerBelow(const UiRect& parent, const SceneObject& bearer, float followedY);
};

}  // namespace pelluna
