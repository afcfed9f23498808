#pragma once

#include "core/object/Event.h"
#include "engine/ui/UiRect.h"

namespace pelluna {

/// Runs layouts and fitters, outer ones first, and only those that a change has touched. That happens by itself before
/// anything is drawn or hit.
class Layouts {
 public:
  /// Runs all that are pending now, so that sizes and positions can be read.
  static void Flush();
  /// The same, and lays out this object again even if nothing has changed.
  static void RebuildNow(const Weak<SceneObject>& object);
  /// Raised at the end of each flush, once what was pending has been laid out, for what must be placed by the results,
  /// as a scroll view places content that was not yet laid out when its position was set.
  static Event<>& Settled();

  /// What a layout would like to give the object: the size of its LayoutItem, else its own fixed size, else that of
  /// its content.
  static float PreferredWidth(const UiRect& rect);
  static float PreferredHeight(const UiRect& rect, float width);
  /// The room that its text, picture or arranged children need.
  static float ContentWidth(const UiRect& rect);
  static float ContentHeight(const UiRect& rect, float width);
  /// The least that a layout may shrink the object to along an axis: the minimum of its LayoutItem, and for a layout of
  /// its own the room that those of its children which cannot shrink take, so that they never spill over its
  /// neighbours.
  static float LeastLength(const UiRect& rect, int axis);
  /// How far it gives way past its least once nothing around it can, as a view that scrolls its text does.
  static float SmallestLength(const UiRect& rect, int axis);
  /// How far it gives way past that where even then it would spill out of the screen.
  static float BarestLength(const UiRect& rect, int axis);
  /// Whether the object has a size of its own on the axis, which a layout neither stretches nor shrinks.
  static bool IsRigid(const UiRect& rect, int axis);
  /// Whether its parent's layout places it.
  static bool IsArranged(const UiRect& rect);
  /// Whether its fitters size it by the room that its parent leaves, as a cap that gives way as far as that goes does,
  /// so that a change of that room lays it out again even where its own area has not changed.
  static bool HeedsRoom(const UiRect& rect);

  /// The object's content has changed, which concerns the layouts around it too.
  static void Invalidate(UiRect& rect);
  /// Concerns only the object's own fitters and layout.
  static void Queue(UiRect& rect);
};

}  // namespace pelluna
