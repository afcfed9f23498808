#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class Label;

/// The amount of cash just earned, which pops up beside the top bar's cash and fades away.
class TopBarAddCash : public Component {
 public:
  static constexpr float kShownSeconds = 3;

  static void Describe(Type<TopBarAddCash>& type);

  /// The one in the current scenes, if any.
  static Weak<TopBarAddCash> Find();

  void AddCashPopUpUI(int value);

 private:
  Routine FadeOutText();

  Weak<Label> addCashUiTxt;
  /// Alpha lost each second of the fade.
  float fadeTextSpeed = 1;
  RoutineHandle fadeOutTextCoroutine;
};

}  // namespace pelluna
