#pragma once

#include "engine/scene/Component.h"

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
  Weak<SceneObject> page1, page2;
  /// The menu that the back button shows.
  String back = "Start";
};

}  // namespace pelluna::Mahjong
