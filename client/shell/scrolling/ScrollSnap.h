#pragma once

#include <algorithm>

#include "core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class Button;
class ScrollView;
class UiRect;
struct PointerEvent;

/// Turns the scroll view of its object into a pager that always comes to rest on one element, and keeps optional
/// buttons and bullets in step. Element 0 is at the left or at the top.
class ScrollSnap : public Component, public PointerDragHandler {
 public:
  static void Describe(Type<ScrollSnap>& type);

  /// -1 once it is known that there are no elements.
  int CurrentIndexPosition() const { return currentIndex; }
  /// Clamps the index, and does not move the view.
  void SetCurrentIndexPosition(int index);
  int ElementsLength() const { return elementsLength; }
  Weak<UiRect> Content() const { return content; }
  void SetContent(const Weak<UiRect>& value);

  void GoToElement(int index, bool instant = false, bool notify = true);
  void NextElement() { GoToElement(currentIndex + 1); }
  void PreviousElement() { GoToElement(currentIndex - 1); }
  /// The current element counts as a quarter further away than it is, so that a drag leaves it a little sooner.
  int GetNearestIndex() const;

  void SnapScroll(bool instant);
  void CancelTween() { snapping.Cancel(); }
  void UpdateContentSize();
  void UpdateButtons();
  void UpdateBullets();
  /// The elements are counted again in the next late pass.
  void OnContentTransformChildrenChanged() { updatedChildren = true; }

  // The scroll view hears of drags by itself, being on the same object.
  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;

  void OnCreate() override;
  void LateUpdate() override;
  void OnDestroy() override { SetContent(nullptr); }

 protected:
  explicit ScrollSnap(bool vertical) : vertical(vertical) {}

  virtual void Recount() = 0;
  virtual void OnIndexChanged() {}
  int Clamp(int index) const { return index < 0 ? 0 : std::min(index, elementsLength - 1); }
  float NormalizedStep() const { return elementsLength < 2 ? 0 : 1 / static_cast<float>(elementsLength - 1); }
  void ShowIndex(bool instant);

  Weak<UiRect> content;
  Weak<ScrollView> scrollRect;
  int elementsLength = 0;
  int currentIndex = 0;
  bool updatedChildren = false;

 private:
  int Axis() const { return vertical ? 1 : 0; }
  float Along(Vector2 value) const { return vertical ? value.y : value.x; }
  float PositionOf(int index) const;
  void SetPosition(float position);
  bool AddBullet();

  const bool vertical;
  /// Gives each element its length.
  Weak<UiRect> container;
  Weak<Button> nextButton;
  Weak<Button> previousButton;
  /// Its first child is the pattern for the bullets: a Toggle with a PointerTrigger.
  Weak<SceneObject> bulletsContainer;
  float snappingDuration = 0.3f;
  bool allowScrollDrag = true;
  float swipeThreshold = 100;

  float swipeTime = -10;
  float swipeStart = 0;
  Vector2 knownSize;
  Tween snapping;
};

}  // namespace pelluna
