#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Control;

/// Offers a part of the interface only to accounts that are linked to the older edition, or only to the others.
class LinkedAccount : public BaseController {
 public:
  static void Describe(Type<LinkedAccount>& type);
  void Start() override;

 private:
  /// Is disabled when not offered. Without one, the component's own object is hidden.
  Weak<Control> button;
  bool oppositeBehaviour = false;
};

}  // namespace pelluna
