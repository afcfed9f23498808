#pragma once

#include "engine/scene/Component.h"

namespace pelluna::RainHop {

/// The three pages of how to play: one shows at a time, and the first leads to the second, which leads back or on to
/// the third.
class Instruction : public Component {
 public:
  static void Describe(Type<Instruction>& type);
  void OnEnable() override { ShowFirstPage(); }

  void ShowFirstPage() { Show(first); }
  void ShowSecondPage() { Show(second); }
  void ShowThirdPage() { Show(third); }

 private:
  void Show(const Weak<SceneObject>& page);

  Weak<SceneObject> first, second, third;
};

}  // namespace pelluna::RainHop
