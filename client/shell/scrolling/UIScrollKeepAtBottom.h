#pragma once

#include "core/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class ScrollView;
struct PointerEvent;

/// Keeps a growing list at its end, except while the player has scrolled away from there.
class UIScrollKeepAtBottom : public BaseController, public PointerDragHandler {
 public:
  static void Describe(Type<UIScrollKeepAtBottom>& type);

  /// For the list's owner, after adding entries.
  void Execute();
  void Stop();
  /// The scroll position of the end.
  float AtEnd() const { return atBottom ? 0 : 1; }

  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Routine Keep();
  Routine JumpToEnd();
  void OnScrolled(Vector2 position);

  bool atBottom = true;
  bool pauseExecutionOnDrag = true;
  bool execute = true;
  bool dragging = false;
  Weak<ScrollView> scroll;
  RoutineHandle execution;
  Tween slide;
};

}  // namespace pelluna
