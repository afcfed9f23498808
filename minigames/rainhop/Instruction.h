#pragma once

#include "engine/scene/Component.h"

namespace pelluna {
class OneShown;
}  // namespace pelluna

namespace pelluna::RainHop {

/// The three pages of how to play: one shows at a time, and the first leads to the second, which leads back or on to
/// the third.
class Instruction : public Component {
 public:
  static void Describe(Type<Instruction>& type);
  /// Opened from play, the pages hold the pond until they close, so that no frog drowns while its player reads.
  void OnEnable() override;
  void OnDisable() override;

  void ShowFirstPage();
  void ShowSecondPage();
  void ShowThirdPage();

 private:
  /// The first page, the second and the third.
  Weak<OneShown> pages;
};

}  // namespace pelluna::RainHop
