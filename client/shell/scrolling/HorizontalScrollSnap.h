#pragma once

#include "client/shell/scrolling/ScrollSnap.h"

namespace pelluna {

/// Pages side by side. Every child of the content is one, active or not.
class HorizontalScrollSnap : public ScrollSnap {
 public:
  HorizontalScrollSnap() : ScrollSnap(false) {}

  float HorizontalNormalizedStep() const { return NormalizedStep(); }
  void Start() override { Recount(); }

 private:
  void Recount() override;
};

}  // namespace pelluna
