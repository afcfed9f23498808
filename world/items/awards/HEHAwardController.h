#pragma once

#include "core/math/Vector3.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;

/// A label of something just gained that flies up from where it sits and goes.
class HEHAwardController : public BaseController {
 public:
  static constexpr float kFlySeconds = 1;

  static void Describe(Type<HEHAwardController>& type);

  /// After `delay`, shows "+amount", moves to `destination` and hides; then it is back in its place for the next.
  void SetData(float delay, int amount, Vector3 destination);

  void OnCreate() override;

 private:
  void Fly();

  Weak<Label> text;
  Vector3 home;
  Vector3 destination;
};

}  // namespace pelluna
