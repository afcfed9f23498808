#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class ScrollView;
struct PointerEvent;

/// Scrolls a strip slowly through, once. A drag on the way ends that.
class AutoScrollToEnd : public Component, public PointerDragHandler {
 public:
  void OnEnable() override;
  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;

 private:
  Routine Scroll();

  Weak<ScrollView> myScrollRect;
  bool stopScrolling = false;
  bool reachedTheEnd = false;
};

}  // namespace pelluna
