#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace pelluna {

struct PointerEvent;

/// A scroll view inside another, which is given the drags that go across this one.
class UIScrollRect : public ScrollView {
 public:
  static void Describe(Type<UIScrollRect>& type);

  /// None unless it scrolls along another axis than this view.
  Weak<ScrollView> OtherScrollRect() const;
  void SetOtherScrollRect(const Weak<ScrollView>& value) { otherScrollRect = value; }

  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;

 private:
  Weak<ScrollView> otherScrollRect;
  bool scrollingOther = false;
};

}  // namespace pelluna
