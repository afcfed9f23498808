#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Button;

/// A button that opens a web page, and then rests for a moment.
class OpenUrl : public Component {
 public:
  static void Describe(Type<OpenUrl>& type);
  void OnClick();

 private:
  void EnableButton();

  String url;
  Weak<Button> button;
  float waitTime = 3;
};

}  // namespace pelluna
