#pragma once

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelluna {

class Label;

/// A small "+N" label that flies from where it sits to a destination and hides.
class HEHAwardController : public Component {
 public:
  static void Describe(Type<HEHAwardController>& type);

  void SetData(float delay, int value, Vector3 destination, const CallbackDelegate<>& onAnimationEnd = {},
               const CallbackDelegate<>& onAnimationStart = {});
  void OnMoveEnd();

  void OnCreate() override;
  void OnDisable() override;

 private:
  void RememberPlace();

  Weak<Label> textField;
  Vector3 initialPosition;
  bool placeKnown = false;
  CallbackDelegate<> onAnimationStart;
  CallbackDelegate<> onAnimationEnd;
};

/// A line of text with a score.
class FamilyScoreReason : public Component {
 public:
  static void Describe(Type<FamilyScoreReason>& type);
  void SetData(int score, const String& reasonText);

 private:
  Weak<Label> reason;
  Weak<Label> score;
};

}  // namespace pelluna
