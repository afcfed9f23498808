#pragma once

#include <array>
#include <optional>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class Slider;

/// What happens when the content is pulled past an end.
PELLUNA_ENUM(ScrollEnds, Elastic, Clamped, Open);

/// Moves its content within the content's parent, the viewport, by drag and wheel. Positions are normalised: 0 shows
/// the left or bottom end and 1 the right or top one. Content that fits is at 0.
class ScrollView : public UiComponent, public PointerDragHandler, public PointerWheelHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  Weak<UiRect> Content() const { return content; }
  void SetContent(const Weak<UiRect>& value) { content = value; }
  Weak<UiRect> Viewport() const { return content ? content->ParentRect() : nullptr; }
  bool IsHorizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool IsVertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }
  ScrollEnds Ends() const { return ends; }
  void SetEnds(ScrollEnds value) { ends = value; }
  /// A view that fits its content asks a layout for as much room as its content takes along the way it scrolls, and
  /// so scrolls only where the layout has less room to give, as a window at its height limit has.
  bool FitsContent() const { return fitsContent; }
  void SetFitsContent(bool value);
  /// The least room that a layout may squeeze a view that fits its content into, along each way it scrolls: a few
  /// lines of a text, say. Content that takes less is never squeezed below its own size.
  Vector2 LeastSize() const { return leastSize; }
  void SetLeastSize(Vector2 value);
  /// How far it gives way past that once nothing around it can any more, as a line of a text that scrolls; by default
  /// it keeps its least size.
  Vector2 SmallestSize() const { return smallestSize; }
  void SetSmallestSize(Vector2 value);

  /// These run pending layouts first. Beyond 0..1 while the content is pulled past an end. A position set while the
  /// content cannot be laid out, its window being hidden or only now being shown, is taken up once it has been.
  Vector2 Position() const;
  float HorizontalPosition() const { return Position().x; }
  float VerticalPosition() const { return Position().y; }
  void SetPosition(Vector2 position);
  void SetHorizontalPosition(float position) { SetPositionOnAxis(0, position); }
  void SetVerticalPosition(float position) { SetPositionOnAxis(1, position); }
  /// Scrolls just far enough to show something that lies in the content.
  void Reveal(const UiRect& item);

  /// In units a second.
  Vector2 Velocity() const { return velocity; }
  void SetVelocity(Vector2 value) { velocity = value; }
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return dragging; }
  /// How many times the player has dragged or wheeled it: what scrolls for them later, as a reveal a frame on, leaves a
  /// view they have moved since as they left it.
  int PlayerMoves() const { return playerMoves; }

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;
  std::optional<float> LeastLength(int axis) const override;
  std::optional<float> SmallestLength(int axis) const override;
  std::optional<float> BarestLength(int axis) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnResized() override;
  void LateUpdate() override;
  bool CatchesPointer() const override { return true; }
  void OnDragPossible(const Ref<PointerEvent>& event) override { StopMovement(); }
  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override { dragging = false; }
  void OnWheel(const Ref<PointerEvent>& event) override;

  /// With the position, once in each frame in which the content has moved or changed its size.
  BoundEvent<Vector2> onScrolled;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  /// Whether some of the content lies out of view along an axis that the shift moves.
  bool HidesAlong(Vector2 shift) const;
  /// The content's box in the viewport's space, grown to the viewport's size where it is smaller.
  Rect ContentArea() const;
  /// The move that would bring the content back within its ends, after it had moved by `shift`.
  Vector2 Overshoot(Vector2 shift) const;
  void MoveContent(Vector2 shift);
  void SetPositionOnAxis(int axis, float position);
  void PlaceOnAxis(int axis, float position);
  void PlaceWanted();
  void Coast(float seconds);
  /// Shows the bar only where the content, of this area, passes the view.
  void ShowBar(const Weak<Slider>& bar, int axis, const Rect& view, const Rect& area) const;
  /// A text that scrolls up and down ends its view under the last line that shows whole, rather than cut one through.
  void TrimToLines();
  void KeepWithinEnds();

  Weak<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  ScrollEnds ends = ScrollEnds::Elastic;
  bool fitsContent = false;
  Vector2 leastSize;
  Vector2 smallestSize;
  bool inertia = true;
  /// The share of its speed that the content keeps over a second.
  float glide = 0.135f;
  float wheelStep = 80;
  Weak<Slider> horizontalBar;
  Weak<Slider> verticalBar;

  /// Positions set before the content was laid out, by axis.
  std::array<std::optional<float>, 2> wanted;
  Vector2 velocity;
  bool dragging = false;
  int playerMoves = 0;
  Vector2 pointerStart;
  Vector2 contentStart;
  Vector2 lastOffset;
  Rect lastContentArea;
  Vector2 lastContentSize;
  Rect lastViewArea;
  /// How far the view's lower edge has been raised to end under a whole line.
  float lineTrim = 0;
};

}  // namespace pelluna
