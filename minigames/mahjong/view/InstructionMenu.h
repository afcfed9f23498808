#pragma once

#include "engine/scene/Component.h"

namespace pelluna {
class OneShown;
}  // namespace pelluna

namespace pelluna::Mahjong {

/// The two pages of how to play. Leaving them turns back to the first page for the next visit and shows the start
/// menu.
class InstructionMenu : public Component {
 public:
  static void Describe(Type<InstructionMenu>& type);

  void Page1ButtonAction();
  void Page2ButtonAction();
  void BackButtonAction();

 private:
  /// The first page, and the second.
  Weak<OneShown> pages;
  /// The menu that the back button shows.
  String back = "Start";
};

}  // namespace pelluna::Mahjong
